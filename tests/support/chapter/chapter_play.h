#pragma once
// A chapter of the game's catalogue played through on the game's own
// assets: its modules, the next chapter of the catalogue after it (its real
// modules when it is built, so that the end's switch meets it) and a
// stand-in for the chapter after that, or for the next one when it is not
// built, so that nothing runs past. The next chapter's start notes the
// record the chapter's end left; the parts of it a chapter's start reads
// are kept beside the chapter's play-through, and the next chapter's
// play-through starts from them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/chapter/story_chapter.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/chapter_stand_in.h"

namespace testing_support {

// What of a record a chapter's start reads: the mode, the tutorial, the
// task, the finds, the story's place and the events done (with the map's
// clouds played).
inline platform::Value StartRecordParts(const game::ProfileRecord& record) {
  platform::Value parts = {{"gamemode", record.gamemode},
                           {"task_current", record.task_current},
                           {"currentprogress", record.currentprogress}};
  parts["tutorial"] = record.tutorial.value_or(platform::Value());
  parts["collectibles2"] = record.collectibles2.value_or(platform::Value());
  parts["collect"] = record.collect.value_or(platform::Value());
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return parts;
  parts["chapter"] = set->second.common.chapter;
  parts["currentroom"] = set->second.common.currentroom.value_or("");
  platform::Value done = platform::Value::array();
  platform::Value clouds = platform::Value::array();
  for (const auto& [event, entry] : set->second.events) {
    if (entry.done == 1) done.push_back(event);
    if (entry.anm_map && entry.anm_map->is_boolean() && entry.anm_map->get<bool>())
      clouds.push_back(event);
  }
  parts["done"] = done;
  parts["anm_map"] = clouds;
  return parts;
}

// A record of those parts alone.
inline game::ProfileRecord RecordOfParts(const platform::Value& parts) {
  game::ProfileRecord record;
  if (!parts.is_object()) return record;
  record.gamemode = parts.value("gamemode", 0);
  record.task_current = parts.value("task_current", std::string("none"));
  record.currentprogress = parts.value("currentprogress", std::string("std"));
  for (const char* key : {"tutorial", "collectibles2", "collect"})
    if (parts.contains(key) && !parts[key].is_null()) {
      const platform::Value& v = parts[key];
      if (std::string_view(key) == "tutorial") record.tutorial = v;
      if (std::string_view(key) == "collectibles2") record.collectibles2 = v;
      if (std::string_view(key) == "collect") record.collect = v;
    }
  game::ProgressSet& set = record.progress[record.currentprogress];
  set.common.chapter = parts.value("chapter", std::string());
  set.common.currentroom = parts.value("currentroom", std::string());
  if (parts.contains("done") && parts["done"].is_array())
    for (const platform::Value& e : parts["done"])
      if (e.is_string()) set.events[e.get<std::string>()].done = 1;
  if (parts.contains("anm_map") && parts["anm_map"].is_array())
    for (const platform::Value& e : parts["anm_map"])
      if (e.is_string()) set.events[e.get<std::string>()].anm_map = true;
  return record;
}

// Where a chapter's end record lies: beside its play-through.
inline std::filesystem::path EndRecordFile(const game::ChapterSpec& spec) {
  return std::filesystem::path(HOG_TEST_FIXTURES).parent_path() / "game" / "levels" / spec.name /
         "play" / "end_record.json";
}

// The parts of the record the chapter's end leaves, as its play-through
// keeps them; null when there is no such file.
inline platform::Value EndRecordOf(const game::ChapterSpec& spec) {
  std::ifstream in(EndRecordFile(spec));
  if (!in) return platform::Value();
  return platform::Value::parse(in, nullptr, false);
}

// The record the chapter's start takes in a play-through: the one the
// previous chapter's end leaves; none for the first chapter.
inline std::optional<game::ProfileRecord> ChapterStartRecord(const game::ChapterSpec& spec) {
  const game::ChapterSpec* previous = PreviousChapterOf(spec);
  if (!previous) return std::nullopt;
  return RecordOfParts(EndRecordOf(*previous));
}

// The journal line of the record a chapter's start found.
inline std::string StartRecordLine(std::string_view chapter) {
  return fmt::format("{}.StartRecord ", chapter);
}

// A chapter run from its table that first notes the record its start finds.
class RecordNotingChapter : public game::StoryChapter {
 public:
  RecordNotingChapter(const game::ChapterSpec& spec, ChapterJournal& journal)
      : StoryChapter(spec), journal_(journal), name_(spec.name) {}
  void Start(const std::optional<std::string>& param) override {
    journal_.Add(StartRecordLine(name_) + StartRecordParts(world().record()).dump(),
                 world().platform().Now());
    StoryChapter::Start(param);
  }

 private:
  ChapterJournal& journal_;
  std::string name_;
};

// The chapter's modules as the install registers them, its chapter module
// noting the record its start finds.
inline void RegisterRecordNotingChapter(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                        const game::ChapterSpec& spec) {
  ChapterJournal* j = &journal;
  const game::ChapterSpec* table = &spec;
  registry.Register(game::ChapterModulePath(spec),
                    [table, j] { return std::make_unique<RecordNotingChapter>(*table, *j); });
  registry.Register(game::InventoryModulePath(spec), spec.inventory.factory);
  for (const game::SceneModuleRow& row : spec.scenes)
    if (row.factory) registry.Register(game::SceneModulePath(spec, row), row.factory);
}

// The chapter, the next one after it and the stand-in that ends the run.
// The table outlives the function: it is the catalogue's.
inline std::function<void(platform::ModuleRegistry&, ChapterJournal&)> ChapterPlayContent(
    const game::ChapterSpec& spec) {
  return [table = &spec](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    game::RegisterChapterModules(registry, *table);
    const game::ChapterEntry* next = NextChapterOf(*table);
    if (next && next->spec && WholeChapter(*next->spec)) {
      RegisterRecordNotingChapter(registry, journal, *next->spec);
      next = NextChapterOf(*next->spec);
    }
    if (next) RegisterChapterStandIn(registry, journal, next->name);
  };
}

// The chapter played on the game's own assets, as ChapterPlayContent says.
inline ChapterRigSetup ChapterPlaySetup(const game::ChapterSpec& spec) {
  ChapterRigSetup setup = GameAssetsSetup(spec);
  setup.content = ChapterPlayContent(spec);
  return setup;
}

// The parts of the record the next chapter's start found, as its journal
// line has them; null when it did not start.
inline platform::Value NotedStartRecord(const ChapterJournal& journal, std::string_view chapter) {
  const std::string prefix = StartRecordLine(chapter);
  for (const std::string& line : journal.Texts())
    if (line.starts_with(prefix))
      return platform::Value::parse(line.substr(prefix.size()), nullptr, false);
  return platform::Value();
}

// The chapter's end met by the next chapter: one switch into it, the record
// at its start room, its world current and the room entered. A line for
// each that does not hold.
inline std::vector<std::string> NextChapterEntryFaults(ChapterRig& rig,
                                                       const game::ChapterSpec& next) {
  std::vector<std::string> faults;
  const std::string& name = next.name;
  if (const int switches = rig.LogCount("-> common.Start('" + name + "'"); switches != 1)
    faults.push_back(fmt::format("{} switches to {}", switches, name));
  game::ProfileRecord& record = rig.world().record();
  const game::ProgressCommon& common = record.progress[record.currentprogress].common;
  if (common.chapter != name || common.currentroom.value_or("") != next.start_room)
    faults.push_back("the record is at " + common.chapter + " " + common.currentroom.value_or(""));
  if (!rig.world().Has(name) || rig.world().Has(rig.Table().name))
    faults.push_back("the next chapter's world is not the current one");
  const std::string opened = "opn_" + next.start_room.substr(next.start_room.find('_') + 1);
  if (rig.hubs().common.GetCurrentRoom().value_or("") != next.start_room || !rig.IsDone(opened))
    faults.push_back("the next chapter's start room is not entered");
  return faults;
}

}  // namespace testing_support
