#pragma once
// What the checks over every chapter (its walkthrough file, the bot's run,
// the benchmarks) know of a chapter beyond its modules, declared in the
// chapter's own test folder (`<chapter>_facts.cpp`) and found by its table.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"

namespace testing_support {

// A walkthrough row's event and the place that owns it.
struct PlacedEvent {
  std::string event = {};
  std::string place = {};
};

// Rows that stand at one place whatever their order, told by that place.
struct PlaceRows {
  const char* place;
  std::vector<const char*> events;
};

inline std::vector<PlacedEvent> PlacedEvents(const std::vector<PlaceRows>& groups) {
  std::vector<PlacedEvent> places;
  for (const PlaceRows& group : groups)
    for (const char* event : group.events) places.push_back({event, group.place});
  return places;
}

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

// The facts of every chapter that declared them, by its table.
inline std::map<const game::ChapterSpec*, ChapterFacts>& ChapterFactsTable() {
  static std::map<const game::ChapterSpec*, ChapterFacts> table;
  return table;
}

// A chapter's facts; none known when its tests declared none.
inline const ChapterFacts& FactsOf(const game::ChapterSpec& spec) {
  static const ChapterFacts none;
  const auto it = ChapterFactsTable().find(&spec);
  return it == ChapterFactsTable().end() ? none : it->second;
}

// A chapter's test folder declares its facts with one of these at namespace
// scope; the test and benchmark programs hold them all before they run.
struct ChapterFactsEntry {
  ChapterFactsEntry(const game::ChapterSpec& spec, ChapterFacts facts) {
    ChapterFactsTable()[&spec] = std::move(facts);
  }
};

}  // namespace testing_support
