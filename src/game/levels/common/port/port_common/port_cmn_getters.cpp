/*
 * Fills the getters on cmn with closures that ask the native bridge or the configuration anew at
 * each call. Nothing is cached, so an answer can change between calls.
 */
#include "game/levels/common/port/port_common/port_cmn_getters.h"

#include "game/levels/common/port/port_common/port_layout.h"
#include "platform/platform.h"

namespace game {

namespace {

// Strings are taken as they are, because dump would put quotes round them; a number 12 becomes
// "12" and null becomes empty text.
std::string AsText(const platform::Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

// The native side's account user id.
std::string UserId(platform::Platform& p) {
  const std::string id = AsText(p.bridge().Call("getUserId", platform::Value::object()));
  return id.empty() ? "UNKNOWN" : id;
}

// The version service's answer for one component: {"game": "1.2", ...}.
std::string ComponentVersion(platform::Platform& p, const char* component) {
  const platform::Value versions =
      p.bridge().Call("getComponentVersion", platform::Value{{"component", component}});
  if (versions.is_object() && versions.contains(component)) return AsText(versions[component]);
  return {};
}

}  // namespace

void PublishCmnPort(Cmn& cmn, platform::Platform& platform) {
  // The closures keep this pointer, so the platform must outlive cmn's use of them.
  platform::Platform* p = &platform;
  cmn.GetUserId = [p] { return UserId(*p); };
  cmn.GetUrlServer = [p] {
    const platform::DeviceInfo& d = p->device();
    // Outside editor and cheat builds the server address is withheld as empty text, though
    // GetTypeServer below still derives its label from it.
    return d.EditorBuild() || d.CheatBuild() ? p->config().Text("server.host", "") : std::string();
  };
  cmn.GetTypeServer = [p] { return port_layout::ServerType(p->config().Text("server.host", "")); };
  cmn.GetVersionGame = [p] { return ComponentVersion(*p, "game"); };
  cmn.GetVersionServer = [p] { return ComponentVersion(*p, "server"); };
  cmn.GetVersionContent = [p] { return ComponentVersion(*p, "content"); };
  cmn.GetUrlContent = [p] { return p->config().Text("content.contentHost", ""); };
}

}  // namespace game
