#pragma once
// The inscription `ho_hoancientinscription`: its own panel shows a riddle,
// and the objects the riddle names are found in stages hidden behind boards
// that break one after another. After the fifth board the guard speaks, and
// the end of his words is the last find.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/level2/ho_hoancientinscription/inscription_stages.h"

namespace game::level2 {

class HoHoancientinscription : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level2/ho_hoancientinscription/mod_hoancientinscription";
  static constexpr const char* kRiddle = "txt_hoancientinscription_taskpanel";
  static constexpr const char* kRiddleLine2 = "txt_hoancientinscription_taskpanel_1";
  static constexpr const char* kBoardTimer = "tmr_hoancientinscription_board";
  static constexpr const char* kNote = "spr_hoancientinscription_note";
  static constexpr const char* kGuard = "guard";
  static constexpr double kBoardWait = 1.0;

  HoHoancientinscription();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  int CurrentStage() const { return stage_; }
  int FindsOnCurrentStage() const { return found_on_stage_; }
  // The colour parameter "r='%s' g='%s' b='%s'" filled with whole numbers.
  static std::string ColourParam(bool found);

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void LeaveNow() override;

  void TaskComplete(const std::string& task, int index);
  void BreakBoard(int done);
  void BoardBroken(int done);
  void GuardStep();
  void FindGuard();
  void Save();
  // Rebuilds the stage from the save at every opening (the scene's own
  // restore; the framework's Load at chapter load is not it).
  void RestoreStage();
  void ShowStage(const std::vector<HoFind>& finds);
  void SetStageSprites(int n);
  void SetWordColour(int index, bool found);
  void SetRiddle(int stage);
  void RecordLooks();
  // The valid finds whose object is the task's own sprite.
  std::vector<HoFind> OwnFinds() const;
  SpriteLook LookOf(const std::string& task) const;

  int stage_ = 1;
  int found_on_stage_ = 0;
  // The sprites' looks as the scene data had them at Init.
  SpriteLooks looks_;
  DialogueSpec guard_;
};

}  // namespace game::level2
