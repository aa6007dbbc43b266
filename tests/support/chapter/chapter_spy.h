#pragma once
// A chapter's module, run from the table it is given, with a journal of its set-up
// calls: each hub entry the start calls is wrapped for the length of the
// world, so the journal shows the order of the steps and what the world held
// at each of them. Rooms' get handlers stand in for the rooms' own: each get
// of a room adds its item.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/chapter/story_chapter.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "support/chapter/room_gets.h"

namespace testing_support {

struct ChapterSpyJournal {
  std::vector<std::string> steps;
  // Called at a step with its name; may add lines of its own.
  std::function<void(const std::string&, game::World&)> at_step;
};

// Replaces a void entry by one that notes the call and then runs what stood
// there; the entry is looked up at every call, so the wrap reaches every
// caller.
template <typename... Args>
void WrapEntry(game::HubFn<void(Args...)>& entry,
               std::type_identity_t<std::function<void(Args...)>> note) {
  using Entry = game::HubFn<void(Args...)>;
  auto kept = std::make_shared<typename Entry::Standing>(entry.Keep());
  entry = [&entry, kept, note](Args... args) {
    note(args...);
    typename Entry::Standing mine = entry.Keep();
    entry.PutBack(*kept);
    entry(args...);
    entry.PutBack(std::move(mine));
  };
}

class ChapterSpy : public game::StoryChapter {
 public:
  // The table outlives the module: it is a catalogue's.
  ChapterSpy(ChapterSpyJournal& journal, const game::ChapterSpec& spec)
      : StoryChapter(spec), journal_(journal) {}

  void Start(const std::optional<std::string>& param) override {
    Wrap();
    StoryChapter::Start(param);
  }

 private:
  void Note(const std::string& step) {
    journal_.steps.push_back(step);
    if (journal_.at_step) journal_.at_step(step, world());
  }
  template <typename... Args>
  void Wrap(game::HubFn<void(Args...)>& entry, std::string step) {
    WrapEntry(entry, [this, step](Args...) { Note(step); });
  }

  void Wrap() {
    game::Hubs& h = world().hubs();
    game::Interface& hud = h.interface;
    WrapEntry(hud.WidgetAdd, [this](std::string_view id, const game::WidgetAddOptions& o) {
      Note(fmt::format("WidgetAdd {} {}", id, o.z ? std::to_string(*o.z) : "-"));
    });
    Wrap(hud.ButtonLockAdd, "ButtonLockAdd");
    Wrap(hud.ButtonTaskAdd, "ButtonTaskAdd");
    Wrap(hud.ButtonResetAdd, "ButtonResetAdd");
    Wrap(hud.ButtonChangeDifficultyAdd, "ButtonChangeDifficultyAdd");
    Wrap(hud.LockAdd, "LockAdd");
    Wrap(hud.DialogHintAdd, "DialogHintAdd");
    Wrap(hud.DialogTaskAdd, "DialogTaskAdd");
    Wrap(hud.DeployInvAdd, "DeployInvAdd");
    Wrap(hud.WidgetTaskMiniPanelAdd, "WidgetTaskMiniPanelAdd");
    Wrap(hud.CluePopupAdd, "CluePopupAdd");
    Wrap(hud.BtnCollectibles2Add, "BtnCollectibles2Add");
    Wrap(hud.BtnCollectiblesAdd, "BtnCollectiblesAdd");
    Wrap(hud.AchievementsAdd, "AchievementsAdd");
    WrapEntry(h.common.LevelLoad, [this](const std::string& level, const std::string& type,
                                         const std::string& room, const game::LevelLoadOptions& o) {
      SubscribeRoomGets();
      Note(fmt::format("LevelLoad {} {} {} {} {}", level, type, room, o.cheater_key.value_or("-"),
                       o.menu_modules ? fmt::format("{}", fmt::join(*o.menu_modules, ",")) : "-"));
    });
    Wrap(h.common_impl.DeployInvRelationsCreate, "DeployInvRelationsCreate");
    Wrap(h.common_impl.UpdatePerformanceMode, "UpdatePerformanceMode");
    Wrap(h.common_impl.Collectibles2Load, "Collectibles2Load");
    Wrap(h.common_impl.SetCollectEventDone, "SetCollectEventDone");
    Wrap(h.common_impl.TutorialSetParams, "TutorialSetParams");
    Wrap(hud.KeyUpdate, "KeyUpdate");
    Wrap(h.cmn.PlayMusEnv, "PlayMusEnv");
  }

  // As the rooms' Init does before the load replays: a room's "get_" row
  // adds its item.
  void SubscribeRoomGets() {
    game::World& w = world();
    for (const game::ProgressRow& row : w.game().progress_names_room) {
      if (!row.place.starts_with("rm_") || !row.event.starts_with("get_")) continue;
      SubscribeRoomGet(w, row.event, {"thorns44", "stainedglasspart66"});
    }
  }

  ChapterSpyJournal& journal_;
};

}  // namespace testing_support
