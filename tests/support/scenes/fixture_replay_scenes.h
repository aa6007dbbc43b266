#pragma once
// The fixture chapter's mini-game and hidden-object scene as the mystery
// room replays them: the fixture's journaling scenes taught the replay
// hooks that every real scene calls under "scr", with their win hint record
// and exit gates ("grm_lock_study", "grm_desk_study"). The mini-game is won
// by its Skip or a click on its dial; the scene by a click on its pen, the
// last find, which ends the search as the HUD does.
#include <memory>
#include <string>

#include "game/shared/hubs.h"
#include "game/shared/interface/object_handlers.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

inline bool FixtureInReplay(game::World& w) {
  return w.hubs().prg.current == std::optional<std::string>("scr");
}
inline void CallMysteryRoom(game::World& w, const char* hook) {
  if (const game::GameModule* room = w.Find("rm_mysteryroom")) room->CallOperation(hook);
}

class FixtureReplayGame : public FixtureScene {
 public:
  static constexpr const char* kPath = "assets/levels/level1/mg_lock/mod_lock";
  explicit FixtureReplayGame(ChapterJournal& journal) : FixtureScene("mg_lock", {}, journal) {}

  bool Init() override {
    FixtureScene::Init();
    game::World& w = world();
    game::HintRecord win;
    win.type = "win";
    win.room = "rm_study";
    win.zz = "mg_lock";
    win.zz_gate = "gmg_study_lock";
    w.hubs().common_impl.AddHintRecord("win_lock", win);
    game::SetObjectHandler(w, "spr_lock_dial", platform::InputEvent::MouseDown, [this] { Win(); });
    return true;
  }
  bool PreOpen() override {
    game::World& w = world();
    if (FixtureInReplay(w)) CallMysteryRoom(w, "LoadHandlerMg");
    w.hubs().cmn.SetEventStart("win_lock");
    return FixtureScene::PreOpen();
  }
  bool Open() override {
    if (!world().hubs().cmn.IsEventDone("win_lock"))
      world().hubs().cmn.MiniGameShow(std::nullopt, {});
    return FixtureScene::Open();
  }
  bool PreClose() override {
    if (!world().hubs().cmn.IsEventDone("win_lock")) world().hubs().cmn.MiniGameHide(std::nullopt);
    return FixtureScene::PreClose();
  }
  bool Skip(const std::string&) override {
    Win();
    return true;
  }

 private:
  void Win() {
    game::World& w = world();
    if (w.hubs().cmn.IsEventDone("win_lock")) return;
    w.hubs().cmn.SetEventDone("win_lock");
    w.hubs().cmn.CallEventHandler("win_lock", {});
    if (!FixtureInReplay(w)) return;
    CallMysteryRoom(w, "ResetMg");
    w.hubs().common_impl.PassingSecretWin();
  }
};

class FixtureReplayDesk : public FixtureScene {
 public:
  static constexpr const char* kPath = "assets/levels/level1/ho_desk/mod_desk";
  explicit FixtureReplayDesk(ChapterJournal& journal) : FixtureScene("ho_desk", {}, journal) {}

  bool Init() override {
    FixtureScene::Init();
    game::World& w = world();
    auto& relations = w.game().relations;
    if (!relations) relations.emplace();
    (*relations)["ho_desk"] = platform::Value{{"exitroom", "rm_study"}};
    game::SetObjectHandler(w, "spr_desk_pen", platform::InputEvent::MouseDown, [this] { Win(); });
    return true;
  }
  bool PreOpen() override {
    game::World& w = world();
    if (FixtureInReplay(w)) CallMysteryRoom(w, "ChangeGateHo");
    w.hubs().cmn.SetEventStart("win_desk");
    return FixtureScene::PreOpen();
  }
  bool HoComplete() override {
    if (FixtureInReplay(world())) world().hubs().common_impl.PassingSecretWin();
    return true;
  }

 private:
  // As the task panel does with the last find, then its completion message.
  void Win() {
    game::World& w = world();
    if (w.hubs().cmn.IsEventDone("win_desk")) return;
    w.hubs().cmn.SetEventDone("win_desk");
    HoComplete();
    w.hubs().common_impl.DialogHo_Show(std::string("ho_desk"));
  }
};

inline void RegisterFixtureReplayScenes(platform::ModuleRegistry& registry,
                                        ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  registry.Register(FixtureReplayGame::kPath,
                    [j] { return std::make_unique<FixtureReplayGame>(*j); });
  registry.Register(FixtureReplayDesk::kPath,
                    [j] { return std::make_unique<FixtureReplayDesk>(*j); });
}

}  // namespace testing_support
