/*
 * Binds the entries of kEntries and the back button to their scene objects when the room is
 * initialised, and keeps no state of its own afterwards. Every object name is built from an entry
 * key by the same three helpers, which the handlers and the declared content share. A press on an
 * entry looks its address up in the configuration at that moment and passes it to the bridge;
 * hovering only changes the cursor and fades a highlight.
 */
#include "game/levels/menu/rm_moregames/moregames_room.h"

#include <vector>

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_files.h"
#include "platform/platform.h"

namespace game::moregames {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kBack = "btn_moregames_button_main_menu";
constexpr std::string_view kBackFocus = "spr_moregames_button_main_menu_focus";
constexpr std::string_view kAnims = "obj_moregames_anims";
constexpr std::string_view kPerformanceEvent = "update_performance_mode_moregames";

// For the key "gl1" the three names are "obj_moregames_game_gl1", "spr_moregames_game_gl1_focus"
// and "spr_moregames_game_gl1_ce".
std::string Area(const std::string& key) { return "obj_moregames_game_" + key; }
std::string Focus(const std::string& key) { return "spr_moregames_game_" + key + "_focus"; }
std::string Badge(const std::string& key) { return "spr_moregames_game_" + key + "_ce"; }

void FadeTo(World& world, const std::string& focus, double target) {
  HoverFade(world, focus, {.alpha = target, .kind = 0});
}

}  // namespace

bool MoreGamesRoom::Init() {
  for (std::string_view key : kEntries) BindEntry(std::string(key));
  BindBack();
  MenuActions(world()).SubscribePerformanceAnims(
      {.event = std::string(kPerformanceEvent), .objects = {std::string(kAnims)}, .owner = Name()});
  return true;
}

// The handlers own a copy of the key, since Init passes a temporary string that is gone once the
// call returns.
void MoreGamesRoom::BindEntry(const std::string& key) {
  World& w = world();
  World* pw = &w;
  SetObjectHandler(w, Area(key), InputEvent::MouseDown, [this, key] { OpenStore(key); });
  SetObjectHandler(w, Area(key), InputEvent::MouseEnter, [pw, key] {
    ShowCursor(*pw, "CURSOR_LOUPE");
    FadeTo(*pw, Focus(key), 1.0);
  });
  SetObjectHandler(w, Area(key), InputEvent::MouseLeave, [pw, key] {
    ShowCursor(*pw, "CURSOR_DEFAULT");
    FadeTo(*pw, Focus(key), 0.0);
  });
  w.platform().scene().SetNum(Badge(key), Num::visible, 1);
}

void MoreGamesRoom::BindBack() {
  World& w = world();
  World* pw = &w;
  SetObjectHandler(w, kBack, InputEvent::MouseDown, [pw] {
    MenuActions(*pw).Travel("rm_menu");
    ClickSound(*pw);
  });
  SetObjectHandler(w, kBack, InputEvent::MouseEnter, [pw] {
    ShowCursor(*pw, "CURSOR_HAND");
    FadeTo(*pw, std::string(kBackFocus), 1.0);
  });
  SetObjectHandler(w, kBack, InputEvent::MouseLeave, [pw] {
    ShowCursor(*pw, "CURSOR_DEFAULT");
    FadeTo(*pw, std::string(kBackFocus), 0.0);
  });
}

void MoreGamesRoom::OpenStore(const std::string& key) {
  platform::Platform& platform = world().platform();
  // Any platform name other than "mac" takes the "pc" address.
  const std::string kind = platform.device().PlatformName() == "mac" ? "mac" : "pc";
  const Value* table = platform.config().Table(kConfigKey);
  // The key is tested with contains first, because reading a missing key from a const JSON object
  // with operator[] is undefined.
  const Value* entry =
      table && table->is_object() && table->contains(key) ? &(*table)[key] : nullptr;
  // Each test guards the one after it, so a missing entry, a missing platform key and a non-string
  // address all end in the same trace line with nothing opened.
  if (!entry || !entry->is_object() || !entry->contains(kind) || !(*entry)[kind].is_string()) {
    world().log().Write(fmt::format("rm_moregames: no {} store address for '{}'", kind, key));
    return;
  }
  platform.bridge().Call(platform::stand_in_files::kOpenUrl, Value{{"url", (*entry)[kind]}});
}

// Lists the names this room addresses: three fixed ones and three per entry, 18 for five entries.
// A new object used by a handler belongs here too.
ContentDeclaration MoreGamesRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kBack), std::string(kBackFocus),
                                      std::string(kAnims)};
  for (std::string_view k : kEntries) {
    const std::string key(k);
    objects.push_back(Area(key));
    objects.push_back(Focus(key));
    objects.push_back(Badge(key));
  }
  return {.objects = std::move(objects)};
}

}  // namespace game::moregames
