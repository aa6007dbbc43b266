#pragma once
// The inscription on the game's own assets: the chapter that holds it
// started from its table, with stand-ins for the rooms not built yet (the
// village square's scene data holds the scene's gate), and the steps a
// player takes in it.
#include <string>
#include <vector>

#include "game/levels/level2/ho_hoancientinscription/hoancientinscription.h"
#include "game/levels/level2/ho_hoancientinscription/inscription_stages.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/saved_game.h"

namespace testing_support {

class InscriptionRig : public ChapterRig {
 public:
  static constexpr const char* kScene = "ho_hoancientinscription";
  static constexpr const char* kWin = "win_hoancientinscription";
  static constexpr const char* kSquare = "rm_villagesquare";
  static constexpr const char* kGate = "gho_villagesquare_hoancientinscription";
  static constexpr const char* kExit = "grm_hoancientinscription_villagesquare";
  static constexpr const char* kRiddle = game::level2::HoHoancientinscription::kRiddle;

  InscriptionRig() : ChapterRig(GameChapterHolding(kScene)) {}

  // A saved game in the square, the scene not entered, or started with the
  // finds of `tasks` (each by its own sprite) and the given extra fields.
  static game::ProfileRecord InSquare() {
    game::ProfileRecord record = SavedGameOf(GameChapterHolding(kScene), kSquare, {});
    // Past the guard's zoom, whose video would stand over the scene.
    for (const char* event : {"beg_level2", "opn_villagesquare", "see_zoomguard"}) {
      game::ProgressEntry& done = record.progress["std"].events[event];
      done.done = 1;
      done.start = 1;
    }
    return record;
  }
  static game::ProfileRecord Started(const std::vector<std::string>& tasks,
                                     const platform::Value& extra = platform::Value::object()) {
    game::ProfileRecord record = InSquare();
    game::ProgressEntry& entry = record.progress["std"].events[kWin];
    entry.start = 1;
    entry.found = platform::Value::array();
    for (const std::string& task : tasks)
      entry.found->push_back(
          platform::Value{{"task", task}, {"object", game::level2::InscriptionSprite(task)}});
    entry.extra = extra;
    return record;
  }
  // The game continued from the record, in the square.
  void LaunchFrom(const game::ProfileRecord& record) {
    NewProfile();
    Save(record);
    Start();
    Wait(2.0);
  }
  // Into the scene, the fade-in over (the square's stand-in gate takes no
  // click).
  void Enter() {
    GotoRoom(kScene);
    Wait(2.0);
  }
  bool EnterThrough(const std::string& gate) {
    const bool clicked = platform().Click(gate);
    Wait(2.0);
    return clicked;
  }
  bool Click(const std::string& object) { return platform().Click(object); }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, -1.0);
  }
  std::string Param(const std::string& param) {
    const platform::Value v = scene().GetParam(kRiddle, param);
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // The colour of the riddle's word at `index` (from 1).
  std::string Word(int index) { return Param("text_p" + std::to_string(index)); }
  game::level2::HoHoancientinscription* Module() {
    return world().FindAs<game::level2::HoHoancientinscription>(kScene);
  }
};

}  // namespace testing_support
