/*
 * Starts a chapter as one fixed sequence: load and initialise the modules, check their content,
 * load the player's record, seed the progress, run the modules' Load, enter the start room.
 * LevelLoad drives the private steps and leaves early through RefuseChapter when no profile is
 * current or the content check finds a fault. The steps pass nothing to each other directly; they
 * share state through the World, reading the chapter's room_names and progress_names and writing
 * the current record and the hubs. Publish puts the entry points on the hub structs for other
 * modules to call.
 */
#include "game/shared/common/chapter_load.h"

#include <charconv>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/common/chapter_content.h"
#include "game/shared/common/chapter_refusal.h"
#include "game/shared/common/cheater_keys.h"
#include "game/shared/common/navigation.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"

namespace game {

using platform::Value;

namespace {

// Used when the hub's cursor table has no "CURSOR_DEFAULT" entry.
constexpr int kCursorDefault = 1;

// The whole text has to be a number: "5" gives 5, while "", "5a", "+5", " 5" and a value too large
// for int give nullopt.
std::optional<int> KeyNumber(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return n;
}

}  // namespace

ChapterLoad::ChapterLoad(World& world, Navigation& navigation, const CheaterKeys& cheater_keys,
                         std::function<void()> cheater_reset)
    : world_(world),
      navigation_(navigation),
      cheater_keys_(cheater_keys),
      cheater_reset_(std::move(cheater_reset)) {}

// The lambdas hold this object's address, so the entries can be called only while it lives.
void ChapterLoad::Publish(CommonCore& core, CommonProfiles& profiles) {
  core.LevelLoad = [this](const std::string& level, const std::string& prg_type,
                          const std::string& start_room, const LevelLoadOptions& options) {
    LevelLoad(level, prg_type, start_room, options);
  };
  core.GetGameMode = [this] { return GetGameMode(); };
  profiles.UpdateGameMode = [this](int gamemode) { UpdateGameMode(gamemode); };
  profiles.UpdatePerformanceMode = [this] { UpdatePerformanceMode(); };
}

void ChapterLoad::LevelLoad(const std::string& level, const std::string& prg_type,
                            const std::string& start_room, const LevelLoadOptions& options) {
  const std::optional<std::string>& key_f_id = options.cheater_key;
  const std::optional<std::vector<std::string>>& menu_moduls = options.menu_modules;
  Hubs& hubs = world_.hubs();
  // However the chapter was reached, it has nobody to save for.
  if (!HasCurrentProfile(world_)) {
    RefuseChapter(world_, level, "no profile is current");
    return;
  }
  InitLevelModules(level);
  // The test matters: without a list InitLevelModules falls back to room_names and would look for
  // the chapter's own rooms in the menu folder.
  if (menu_moduls) InitLevelModules(std::string(kMenuFolder), menu_moduls);
  if (!ContentHolds(level)) {
    RefuseChapter(world_, level, "its scene data misses what its modules need");
    return;
  }
  // A failed load does not stop the chapter. The progress steps are skipped, and the record
  // already in memory supplies the game mode below.
  if (!hubs.common.LoadCurrent()) {
    world_.log().Write(std::string(kNoSave));
  } else {
    MakeProgressCurrent(level, prg_type);
    RestoreHud(prg_type);
    // Has to run before QueueWalkthrough, which queues handlers by the done and start flags the
    // jump has just rewritten.
    if (key_f_id) JumpByKeyF(prg_type, *key_f_id);
    QueueWalkthrough(prg_type);
  }
  UpdateGameMode(world_.record().gamemode);
  LoadLevelModules();
  SetDefaultCursor();
  if (auto* room = world_.FindAs<RoomModule>(RoomModule::kName)) room->SetAutosave(true);
  navigation_.GotoStartRoom(start_room);
  // An empty std::function throws when called, hence the test.
  if (cheater_reset_) cheater_reset_();
}

bool ChapterLoad::ContentHolds(const std::string& level) {
  const std::vector<ContentFault> faults = CheckChapterWorld(world_, level);
  for (const ContentFault& fault : faults)
    world_.log().Write(fmt::format("common.LevelLoad: {}", Describe(fault)));
  return faults.empty();
}

// Only a missing list means room_names; a list that is present but empty loads nothing.
void ChapterLoad::InitLevelModules(const std::string& level,
                                   const std::optional<std::vector<std::string>>& modules) {
  // A copy: an Init may add to the chapter's list.
  const std::vector<std::string> names = modules.value_or(world_.game().room_names);
  for (const std::string& name : names) InitModule(level, name);
}

void ChapterLoad::InitModule(const std::string& level, const std::string& name) {
  const std::optional<std::string> short_name = GetObjectName(name);
  if (!short_name) {
    world_.log().Write(
        fmt::format("common.InitLevelModules: '{}' has no kind prefix; not loaded", name));
    return;
  }
  GameModule* module =
      world_.LoadModule(fmt::sprintf(paths::kChapterModuleFormat, level, name, *short_name));
  if (!module) return;  // the world traced it
  if (world_.platform().scene().Exists(name)) {
    if (auto* room = world_.FindAs<RoomModule>(RoomModule::kName)) room->Define(name);
  }
  // Set before Init runs, so relations that Init adds under this name are kept. An entry left from
  // an earlier load is replaced by an empty object.
  if (auto& relations = world_.game().relations) relations->insert_or_assign(name, Value::object());
  // A module that is no SceneModule and one whose Init returns false get the same trace line; both
  // stay loaded.
  auto* scene_module = dynamic_cast<SceneModule*>(module);
  if (!scene_module || !scene_module->Init())
    world_.log().Write(fmt::format("common.InitLevelModules: '{}' has no Init", name));
}

void ChapterLoad::LoadLevelModules(const std::optional<std::vector<std::string>>& modules) {
  // Reads room_names afresh, so names added during Init are looked up too. A name with no loaded
  // SceneModule is skipped silently.
  const std::vector<std::string> names = modules.value_or(world_.game().room_names);
  for (const std::string& name : names) {
    if (auto* module = world_.FindAs<SceneModule>(name)) module->Load();
  }
}

// Writes the progress type to both the record and the prg hub, so that readers of either see the
// same one.
void ChapterLoad::MakeProgressCurrent(const std::string& level, const std::string& prg_type) {
  ProfileRecord& record = world_.record();
  record.currentprogress = prg_type;
  world_.hubs().prg.current = prg_type;
  record.progress[prg_type].common.chapter = level;
}

void ChapterLoad::RestoreHud(const std::string& prg_type) {
  Interface& hud = world_.hubs().interface;
  hud.InventoryAutoHideLoad();
  hud.ButtonHintReload(world_.record().progress[prg_type].common.hinttimer);
}

// Every event before the stop event counts as done and started; the rest,
// and every event when there is no stop event, start afresh.
void ChapterLoad::JumpByKeyF(const std::string& prg_type, const std::string& key_f_id) {
  const std::optional<int> key = KeyNumber(key_f_id);
  // Text that is no number and a number without a jump both end as null, and the progress is left
  // untouched.
  const CheaterKeyF* jump = key ? cheater_keys_.Find(*key) : nullptr;
  if (!jump) {
    world_.log().Write(
        fmt::format("common.LevelLoad: no developer jump 'F{}'; progress kept", key_f_id));
    return;
  }
  ProgressSet& set = world_.record().progress[prg_type];
  // Assigned even when the jump names no start room, so the room saved earlier does not survive a
  // jump.
  set.common.currentroom = jump->startroom;
  // With events a, b, c and stop event b, the flag starts at 1, so a gets done = 1 and start = 1;
  // at b it drops to 0, and b and c get 0. A stop event that is not in progress_names never clears
  // the flag, so all events count as done.
  int flag = jump->prg_elem ? 1 : 0;
  for (const std::string& event : world_.game().progress_names) {
    if (jump->prg_elem && event == *jump->prg_elem) flag = 0;
    ProgressEntry fresh;
    fresh.done = flag;
    fresh.start = flag;
    set.events.insert_or_assign(event, std::move(fresh));
  }
}

// Walks progress_names rather than the stored map, so handlers are queued in the chapter's event
// order, and stored events the chapter does not list are ignored.
void ChapterLoad::QueueWalkthrough(const std::string& prg_type) {
  ProgressSet& set = world_.record().progress[prg_type];
  CommonCore& common = world_.hubs().common;
  for (const std::string& event : world_.game().progress_names) {
    auto it = set.events.find(event);
    if (it == set.events.end()) {
      // An event new to this record gets a default entry and is not queued in this pass.
      set.events.emplace(event, ProgressEntry{});
      continue;
    }
    if (it->second.done == 1 || it->second.start == 1) common.AddSubscribersToQueue(event);
  }
}

void ChapterLoad::SetDefaultCursor() {
  const auto& cursors = world_.hubs().cmn.cursors;
  auto it = cursors.find("CURSOR_DEFAULT");
  world_.platform().cursors().Set(it == cursors.end() ? kCursorDefault : it->second);
}

// The record is only read here; the mapping affects what is passed on. If argument and record are
// both custom and sparkles are allowed, the rules layer and the notice both get casual. If
// sparkles are not allowed, the rules layer gets custom and only the notice gets casual.
void ChapterLoad::UpdateGameMode(int gamemode) {
  const ProfileRecord& record = world_.record();
  int mode = gamemode;
  // Custom mode with the sparkles shown plays as casual.
  const bool custom = GameModeOf(mode) == GameMode::custom;
  if (custom && GameModeOf(record) == GameMode::custom && ModeAllows(record, ModeHelp::sparkles))
    mode = static_cast<int>(GameMode::casual);
  world_.hubs().common_impl.UpdateGameMode(mode);
  // The platform notice never carries custom, whatever the rules layer was given.
  if (GameModeOf(mode) == GameMode::custom) mode = static_cast<int>(GameMode::casual);
  world_.platform().bus().Send(platform::notices::kGameMode, Value{{"mode", mode}});
}

// Returns the stored mode, so custom stays custom here even while UpdateGameMode plays it as
// casual.
int ChapterLoad::GetGameMode() const { return world_.record().gamemode; }

void ChapterLoad::UpdatePerformanceMode() { world_.hubs().common_impl.UpdatePerformanceMode(); }

}  // namespace game
