#pragma once
// Chapter 2 where chapter 1's end leads. For a room's test of the switch:
// the fixture second chapter's table run by StoryChapter, on its assets laid
// beside the chapter's, its start noted in the journal with the chapter and
// room the record holds when its inventory comes up (before its load, as
// the record is left by chapter 1). For a play of the whole chapter: the
// real chapter 2 from the catalogue, with chapter 3's stand-in after it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "fixtures/second_chapter/second_chapter.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"
#include "support/chapter_rig.h"
#include "support/chapter_stand_in.h"
#include "support/fixture_chapter.h"

namespace testing_support {

// The second chapter's inventory, which notes the start first.
class NextChapterInventory : public SecondChapterInventory {
 public:
  explicit NextChapterInventory(ChapterJournal& journal) : journal_(journal) {}
  void Init() override {
    game::ProfileRecord& record = world().record();
    const game::ProgressCommon& common = record.progress[record.currentprogress].common;
    journal_.Add("level2.Start " + common.chapter + " " + common.currentroom.value_or(""),
                 world().platform().Now());
    SecondChapterInventory::Init();
  }

 private:
  ChapterJournal& journal_;
};

// The folder the next chapter brings, to lay over a rig's assets.
inline std::filesystem::path NextChapterAssets() {
  return std::filesystem::path(HOG_TEST_FIXTURES) / "second_chapter" / "assets";
}

// Registers the next chapter's modules, noting into the journal of the rig
// that registers them. The table lives as long as the returned function.
inline std::function<void(platform::ModuleRegistry&, ChapterJournal&)> NextChapterRegistration() {
  auto spec = std::make_shared<game::ChapterSpec>(SecondChapterSpec());
  return [spec](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    ChapterJournal* j = &journal;
    spec->inventory.factory = [j] { return std::make_unique<NextChapterInventory>(*j); };
    game::RegisterChapterModules(registry, *spec);
  };
}

// `content` with the real chapter 2 registered after it, and chapter 3's
// stand-in so that nothing runs past chapter 2's end.
inline std::function<void(platform::ModuleRegistry&, ChapterJournal&)> WithChapterTwo(
    std::function<void(platform::ModuleRegistry&, ChapterJournal&)> content) {
  return
      [content = std::move(content)](platform::ModuleRegistry& registry, ChapterJournal& journal) {
        content(registry, journal);
        game::RegisterChapterModules(registry, game::level2::Level2Spec());
        RegisterChapterStandIn(registry, journal, "level3");
      };
}

// Chapter 1's end met by the real chapter 2: one switch into it, the record
// at its first room, its world current and the village square entered. A
// line for each that does not hold.
inline std::vector<std::string> ChapterTwoEntryFaults(ChapterRig& rig) {
  std::vector<std::string> faults;
  if (const int switches = rig.LogCount("-> common.Start('level2'"); switches != 1)
    faults.push_back(fmt::format("{} switches to level2", switches));
  game::ProfileRecord& record = rig.world().record();
  const game::ProgressCommon& common = record.progress[record.currentprogress].common;
  if (common.chapter != "level2" || common.currentroom.value_or("") != "rm_villagesquare")
    faults.push_back("the record is at " + common.chapter + " " + common.currentroom.value_or(""));
  if (!rig.world().Has("level2") || rig.world().Has("level1"))
    faults.push_back("chapter 2's world is not the current one");
  if (rig.hubs().common.GetCurrentRoom().value_or("") != "rm_villagesquare" ||
      !rig.IsDone("opn_villagesquare"))
    faults.push_back("the village square is not entered");
  return faults;
}

}  // namespace testing_support
