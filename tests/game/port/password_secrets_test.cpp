// The password field keeps no typed character: after typing into it and
// signing in, the typed text is nowhere: not in the scene, the native
// side's journal, the log, the saved profile or the settings.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/port/port_dialogs_rig.h"

namespace {

using platform::Value;
using testing_support::PortDialogsRig;

constexpr const char* kSecret = "Qz7wKxV9mP";

// Every piece of three characters of the secret.
bool HoldsAPiece(const std::string& text) {
  const std::string secret = kSecret;
  for (std::size_t i = 0; i + 3 <= secret.size(); ++i)
    if (text.find(secret.substr(i, 3)) != std::string::npos) return true;
  return false;
}

void CollectScene(const platform::SceneGraph& scene, const std::string& name, std::string& out) {
  out += scene.GetParams(name).dump() + "\n";
  for (const std::string& child : scene.ChildNames(name)) CollectScene(scene, child, out);
}

std::string FilesUnder(const std::filesystem::path& dir) {
  std::string out;
  if (!std::filesystem::exists(dir)) return out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    out += s.str();
  }
  return out;
}

TEST(PasswordSecrets, TypedPasswordCharactersAreKeptNowhere) {
  PortDialogsRig r;
  r.Answer("signIn", Value{{"result", "canceled"}});
  r.Show("signin");
  r.platform().Click("ted_dialog_signin_password");
  r.platform().Type(kSecret);
  EXPECT_EQ(r.scene().GetParam("ted_dialog_signin_password", "text"),
            std::string(8 + std::string(kSecret).size(), '*'));
  r.platform().Key(8);  // Backspace takes a star off
  r.platform().Type("x");
  r.Press("but_dialog_signin_button_signin");
  r.Wait(0.5);

  std::string scene_text;
  CollectScene(r.scene(), std::string(platform::roots::kApp), scene_text);
  CollectScene(r.scene(), std::string(platform::roots::kStorage), scene_text);
  EXPECT_FALSE(HoldsAPiece(scene_text)) << "scene";
  std::string journal;
  for (const Value& call : r.platform().bridge().Journal()) journal += call.dump();
  EXPECT_FALSE(HoldsAPiece(journal)) << "journal";
  std::string log;
  for (const std::string& line : r.platform().log().Lines()) log += line + "\n";
  EXPECT_FALSE(HoldsAPiece(log)) << "log";

  r.Run([&] { r.platform().profiles().SaveAll(); });
  r.platform().settings().Save();
  const std::string stored = FilesUnder(r.platform().Options().data_dir);
  EXPECT_FALSE(stored.empty());
  EXPECT_FALSE(HoldsAPiece(stored)) << "saved profile, settings or log file";
}

}  // namespace
