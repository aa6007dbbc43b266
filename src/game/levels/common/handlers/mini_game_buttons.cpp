/*
 * Carries out the skip, reset and difficulty buttons of a mini game. Each handler derives the
 * event key "win_" plus the game's name, which links the progress record and the module that runs
 * the game. Skip and reset go to the room on screen or, while an inventory is open, to the
 * chapter's inventory module; difficulty has its own choice of receiver. The profile record is
 * shared state: skip marks it before the module is called, and difficulty restores it if the
 * module refuses.
 */
#include "game/levels/common/handlers/mini_game_buttons.h"

#include <fmt/format.h>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/look_protocols.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr double kDialogX = 512.0;
constexpr double kDialogY = 384.0;
constexpr std::string_view kSkipLook = "int_button_skip_impl";

std::string RoomOnScreen(const World& world) {
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

}  // namespace

bool MiniGameButtons::SkipAllowed() const { return ModeAllows(world_.record(), ModeHelp::skip); }

std::string MiniGameButtons::CurrentMiniGame() const {
  // The hub's answer wins. When it is missing or empty, the object name of the room on screen
  // serves instead, and an empty string is left if that fails too.
  const std::optional<std::string> current = world_.hubs().common_impl.CurrentMiniGame();
  if (current && !current->empty()) return *current;
  return world_.hubs().common.GetObjectName(RoomOnScreen(world_)).value_or(std::string());
}

std::string MiniGameButtons::TargetModule() const {
  Hubs& hubs = world_.hubs();
  // An empty inventory name means none is open, so the room is the target. Otherwise the target is
  // named after the chapter of the current progress: chapter "forest" gives "forest_inv".
  if (hubs.interface.GetCurrentInv().empty()) return RoomOnScreen(world_);
  const ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  const std::string chapter = set == record.progress.end() ? "" : set->second.common.chapter;
  return chapter + "_inv";
}

void MiniGameButtons::ButtonSkip_Click(std::optional<bool> skip_ready) {
  Hubs& hubs = world_.hubs();
  // The mode is checked before readiness, so a mode that forbids skipping shows its own text even
  // when the button is charged.
  if (!SkipAllowed()) {
    hubs.interface.DialogShow(std::string(kSkipHardcoreText), {.x = kDialogX, .y = kDialogY});
    return;
  }
  // Both false and a missing value count as not ready.
  if (skip_ready != true) {
    hubs.interface.DialogShow(std::string(kNotReadyText), {.x = kDialogX, .y = kDialogY});
    return;
  }
  hubs.common_impl.PlayAudio("sfx", "audio/aud_skip_mg", {});
  // Built once, before the module acts, so the mark and the Skip call are sure to use the same
  // key.
  const std::string event = "win_" + CurrentMiniGame();
  MarkSkipped(event);
  SkipTarget(event);
  NeighbourCalls calls(world_, "ButtonSkip_Click");
  // The look is optional; the recharge below starts with or without its animation.
  if (auto* look = calls.Reach<RechargeLookCalls>(kSkipLook)) look->StartAnimReload();
  hubs.interface.ButtonSkipReload(1.0, std::nullopt);
}

void MiniGameButtons::MarkSkipped(const std::string& event) {
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return;
  if (auto entry = set->second.events.find(event); entry != set->second.events.end())
    entry->second.skip_clk = true;
  else
    world_.log().Write(fmt::format("ButtonSkip_Click: no progress entry '{}'", event));
  // Outside the entry check on purpose of order: in "scr" progress the hint mark is set even when
  // the event has no entry.
  if (record.currentprogress == "scr") set->second.hint_clk = true;
}

// A module without its own Skip gets the sound, the counters and the recharge only.
void MiniGameButtons::SkipTarget(const std::string& event) {
  const std::string target = TargetModule();
  GameModule* module = world_.Find(target);
  // Rooms and inventories have separate interfaces. A scene module is done after its Skip, while
  // an inventory can answer false, which is traced like a missing module.
  if (auto* scene = dynamic_cast<SceneModule*>(module)) {
    scene->Skip(event);
    return;
  }
  auto* inventory = dynamic_cast<LevelInventoryModule*>(module);
  if (!inventory || !inventory->Skip(event))
    world_.log().Write(fmt::format("ButtonSkip_Click: '{}' offers no Skip", target));
}

void MiniGameButtons::ButtonReset_Click() {
  world_.hubs().common_impl.PlayAudio("sfx", "audio/aud_reset_mg", {});
  // Unlike a skip, a reset checks neither mode nor readiness and leaves no mark in the record.
  ResetTarget("win_" + CurrentMiniGame());
}

void MiniGameButtons::ResetTarget(const std::string& event) {
  const std::string target = TargetModule();
  GameModule* module = world_.Find(target);
  if (auto* scene = dynamic_cast<SceneModule*>(module)) {
    scene->Reset(event);
    return;
  }
  auto* inventory = dynamic_cast<LevelInventoryModule*>(module);
  if (!inventory || !inventory->Reset(event))
    world_.log().Write(fmt::format("ButtonReset_Click: '{}' offers no Reset", target));
}

// The nearest place wins: an open zone, then the current room, then the mini game's own room, so
// "clock" with neither gives "mg_clock".
std::string MiniGameButtons::DifficultyReceiver(const std::string& mini_game) const {
  CommonCore& common = world_.hubs().common;
  if (auto zone = common.GetCurrentSubRoom(); zone && !zone->empty()) return *zone;
  if (auto room = common.GetCurrentRoom(); room && !room->empty()) return *room;
  return "mg_" + mini_game;
}

void MiniGameButtons::ButtonChangeDifficulty_Click() {
  // Asks the hub directly, without the fallback to the room's name that skip and reset use: with
  // no mini game reported, the button does nothing.
  const std::optional<std::string> mini_game = world_.hubs().common_impl.CurrentMiniGame();
  if (!mini_game || mini_game->empty()) return;
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return;
  auto entry = set->second.events.find("win_" + *mini_game);
  // An event without a stored difficulty has no levels to switch between.
  if (entry == set->second.events.end() || !entry->second.difficulty) return;
  auto* receiver = world_.FindAs<SceneModule>(DifficultyReceiver(*mini_game));
  if (!receiver) return;
  const int before = *entry->second.difficulty;
  // Toggles between two levels: 0 becomes 1, and any other value becomes 0.
  const int level = before == 0 ? 1 : 0;
  // Written before the call, so a receiver that reads the record sees the new level. The old one
  // is kept in before, because this line overwrites it.
  entry->second.difficulty = level;
  // A module without ChangeDifficulty keeps its level.
  if (!receiver->ChangeDifficulty(level)) {
    entry->second.difficulty = before;
    return;
  }
  // The button is updated only after the receiver has accepted, so it does not show a level that
  // was rolled back.
  world_.hubs().interface.ButtonChangeDifficultyUpdate(level);
}

}  // namespace game
