#pragma once
// Chapter 2 as far as chapter 1's end needs it: its start, noted in the
// journal with the chapter and room the record holds.
#include <memory>
#include <optional>
#include <string>

#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"
#include "support/chapter_rig.h"

namespace testing_support {

class Level2StandIn : public game::ChapterModule {
 public:
  explicit Level2StandIn(ChapterJournal& journal) : ChapterModule("level2"), journal_(journal) {}
  void Start(const std::optional<std::string>&) override {
    game::ProfileRecord& record = world().record();
    const game::ProgressCommon& common = record.progress[record.currentprogress].common;
    journal_.Add("level2.Start " + common.chapter + " " + common.currentroom.value_or(""),
                 world().platform().Now());
  }

 private:
  ChapterJournal& journal_;
};

inline void RegisterLevel2StandIn(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  registry.Register("assets/levels/level2/mod_level2",
                    [j] { return std::make_unique<Level2StandIn>(*j); });
}

}  // namespace testing_support
