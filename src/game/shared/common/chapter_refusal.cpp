#include "game/shared/common/chapter_refusal.h"

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr const char* kMenuLevel = "menu";
constexpr const char* kMainMenu = "rm_menu";

// The first load yields what the level switch carried over from the menu
// world, if it has not been taken yet; the second is the stored record.
bool ReloadStored(World& world) {
  platform::ProfileStore& store = world.platform().profiles();
  store.LoadCurrent();
  if (!store.LoadCurrent()) return false;
  world.PullRecord();
  return true;
}

}  // namespace

void RefuseChapter(World& world, const std::string& level, const std::string& why) {
  world.log().Write(fmt::format("{}: {}; back to the menu", platform::ForTrace(level), why));
  if (!ReloadStored(world))
    world.log().Write(fmt::format("{}: no stored record to go back to; the record is kept",
                                  platform::ForTrace(level)));
  // As at a launch: the menu loads the record again before anything of it
  // may be saved, so what the menu's own start writes into the record in
  // memory is not saved over the player's record either.
  platform::ProfileStore& store = world.platform().profiles();
  if (store.GetCurrent().state == platform::ProfileStore::CurrentState::Ok)
    store.SetCurrent(store.GetCurrent().name);
  world.hubs().common.LevelSwitch(kMenuLevel, std::nullopt);
}

bool HasCurrentProfile(const World& world) {
  return world.platform().profiles().GetCurrent().state == platform::ProfileStore::CurrentState::Ok;
}

void AskForProfileInstead(World& world, const std::string& level) {
  world.log().Write(
      fmt::format("common.LevelSwitch: no current profile for '{}'; the menu asks "
                  "for a player",
                  platform::ForTrace(level)));
  Hubs& hubs = world.hubs();
  if (!world.Find(kMainMenu)) {
    hubs.common.LevelSwitch(kMenuLevel, std::nullopt);
    return;
  }
  // The dialog that started the chapter has already left the menu behind.
  hubs.cmn.is_inmenunow = true;
  dialogs::SetCursor(world, "CURSOR_DEFAULT");
  hubs.common.ProfileCheck();
}

}  // namespace game
