#include "game/shared/common/chapter_refusal.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr const char* kMenuLevel = "menu";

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

}  // namespace game
