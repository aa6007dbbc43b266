#pragma once
// A chapter as far as the end of the one before needs it: its start, noted
// in the journal as "<chapter>.Start <chapter> <room>" with the chapter and
// room the record holds.
#include <memory>
#include <optional>
#include <string>

#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

class ChapterStandIn : public game::ChapterModule {
 public:
  ChapterStandIn(ChapterJournal& journal, std::string chapter)
      : ChapterModule(chapter), journal_(journal), chapter_(std::move(chapter)) {}
  void Start(const std::optional<std::string>&) override {
    game::ProfileRecord& record = world().record();
    const game::ProgressCommon& common = record.progress[record.currentprogress].common;
    journal_.Add(chapter_ + ".Start " + common.chapter + " " + common.currentroom.value_or(""),
                 world().platform().Now());
  }

 private:
  ChapterJournal& journal_;
  std::string chapter_;
};

// Registers the stand-in under the chapter's module path.
inline void RegisterChapterStandIn(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                   const std::string& chapter) {
  ChapterJournal* j = &journal;
  registry.Register("assets/levels/" + chapter + "/mod_" + chapter,
                    [j, chapter] { return std::make_unique<ChapterStandIn>(*j, chapter); });
}

}  // namespace testing_support
