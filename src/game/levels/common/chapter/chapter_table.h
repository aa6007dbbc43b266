#pragma once
// A story chapter as a table: what StoryChapter runs at its start and what
// RegisterChapter registers. The walkthrough file (levels/<name>/
// walkthrough.json) and the module paths follow from the name.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/story_hud.h"
#include "platform/module_registry.h"

namespace game {

enum class SceneKind { Room, HiddenObject, MiniGame };

// A scene module of the chapter: `name` without its kind prefix
// ("mediumsstudy" of kind Room is the module "rm_mediumsstudy").
struct SceneModuleRow {
  SceneKind kind = SceneKind::Room;
  std::string name = {};
  platform::ModuleRegistry::Factory factory = {};
};

// The chapter's inventory module, "<chapter>_inv"; no name: the chapter has none.
struct InventoryModuleRow {
  std::string name = {};
  platform::ModuleRegistry::Factory factory = {};
};

// The collectibles found in a story room: the item (empty when none) and
// the jigsaw pieces. The rooms' rows give them (chapter_collectibles.h).
struct CollectibleRow {
  std::string room = {};
  std::string item_event = {};
  std::vector<std::string> piece_events = {};
};

// What the checks over every chapter (its walkthrough file, the bot's run,
// the benchmarks) know of the chapter beyond its modules.

// A walkthrough row's event and the place that owns it.
struct PlacedEvent {
  std::string event = {};
  std::string place = {};
};

// A walkthrough row's prerequisites, by its place in the file (0 for the first row).
struct RowPrerequisites {
  std::size_t row = 0;
  std::vector<std::string> prerequisites = {};
};

// What the chapter's walkthrough file holds, told from the story's side.
struct WalkthroughFacts {
  // The rows the file opens with, in story order.
  std::vector<PlacedEvent> story = {};
  std::vector<RowPrerequisites> prerequisites = {};
  // Rows that stand at a place whatever their order: composite steps and
  // results in their item's window (the collectibles stand in their rooms).
  std::vector<PlacedEvent> places = {};
  // The story rows, the places and the collectibles are every row of the file.
  bool exact = false;
  // Bus events that are not progress events: no row is named so.
  std::vector<std::string> bus_events = {};
  std::vector<std::string> bus_event_prefixes = {};
  std::vector<std::string> bus_event_suffixes = {};
  // Items the inventory module gives at the start: no get row, no use
  // waits for one.
  std::vector<std::string> start_items = {};
  // Items a room's hook hands over on a step that no record names as its
  // reward: item -> that step.
  std::map<std::string, std::string> handed_over = {};
  // The rows whose steps have no hint record: the hint never points at them
  // (scenes, dialogues that start by themselves, collectibles, steps done
  // along with another). Every other row has its record.
  std::vector<std::string> unhinted = {};
};

// A run of the auto-play bot beside the plain one, with settings of its own.
struct BotRunVariant {
  std::string name = {};
  std::map<std::string, std::string> settings = {};
};

// How the auto-play bot plays the chapter through.
struct BotPlayFacts {
  // "bot." settings of every run.
  std::map<std::string, std::string> settings = {};
  std::vector<BotRunVariant> variants = {};
  // The room of the next chapter where the chapter's end leaves the player;
  // empty: the end switches to no chapter.
  std::string next_room = {};
  // Where the bot cannot play on yet, while the chapter is being built;
  // empty: it plays the chapter through.
  std::string unfinished = {};
};

// A saved game the start benchmark loads beside the new profile and the
// one with every event but the last done: these events done.
struct SavedProgressFacts {
  std::vector<std::string> composites_built = {};
};

// What a new start of the chapter shows beside its table's rows; no saved
// room: the chapter's start is proven by a test of its own.
struct StartFacts {
  // A counted item whose counter the bar shows at 0 of its parts; empty: none.
  std::string counter = {};
  int parts = 0;
  // A composite item the bar shows at the start, and the rows that finish
  // it; empty: none.
  std::string composite = {};
  std::vector<std::string> composite_rows = {};
  // A room other than the start room, entered from a saved game.
  std::string saved_room = {};
  // What the start room sets at its first opening.
  std::vector<std::string> start_room_sets = {};
};

struct ChapterFacts {
  WalkthroughFacts walkthrough = {};
  BotPlayFacts bot = {};
  SavedProgressFacts saved = {};
  StartFacts start = {};
};

struct ChapterSpec {
  std::string name = {};           // its folder under levels/, and its start point
  std::string progress_type = {};  // "std"; the bonus chapter "ext"
  std::string start_room = {};
  InventoryModuleRow inventory = {};
  std::vector<SceneModuleRow> scenes = {};  // in load order
  std::vector<std::string> menu_modules = {};
  // The rooms the expedition lists as cards, in their order; none: every
  // room of `scenes`.
  std::optional<std::vector<std::string>> expedition_rooms = std::nullopt;
  // None: the whole story HUD. A small chapter names the rows it needs.
  std::optional<ChapterHudRows> hud = std::nullopt;
  // The checks' knowledge of the chapter.
  ChapterFacts facts = {};
};

// The factory of a module class, for a chapter table's rows.
template <typename T>
std::unique_ptr<platform::Module> MakeModule() {
  return std::make_unique<T>();
}

// "rm_mediumsstudy" of {Room, "mediumsstudy"}.
std::string SceneModuleName(const SceneModuleRow& row);
// "assets/levels/<chapter>/<module>/mod_<name>".
std::string SceneModulePath(const ChapterSpec& spec, const SceneModuleRow& row);
// "assets/levels/<chapter>/mod_<chapter>".
std::string ChapterModulePath(const ChapterSpec& spec);
// "assets/levels/<chapter>/mod_<inventory>".
std::string InventoryModulePath(const ChapterSpec& spec);

}  // namespace game
