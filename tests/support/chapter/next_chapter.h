#pragma once
// The chapter where a room's end of its chapter leads, for a room's test of
// the switch: the fixture second chapter's table run by StoryChapter, on its
// assets laid beside the chapter's, its start noted in the journal with the
// chapter and room the record holds when its inventory comes up (before its
// load, as the record is left by the chapter before). A play of a whole
// chapter meets the real next one (chapter_play.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "fixtures/second_chapter/second_chapter.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

// The second chapter's inventory, which notes the start first.
class NextChapterInventory : public SecondChapterInventory {
 public:
  explicit NextChapterInventory(ChapterJournal& journal) : journal_(journal) {}
  void Init() override {
    game::ProfileRecord& record = world().record();
    const game::ProgressCommon& common = record.progress[record.currentprogress].common;
    journal_.Add(SecondChapterSpec().name + ".Start " + common.chapter + " " +
                     common.currentroom.value_or(""),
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

}  // namespace testing_support
