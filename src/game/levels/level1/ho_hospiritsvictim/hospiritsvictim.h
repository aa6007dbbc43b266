#pragma once
// The riddle `ho_hospiritsvictim`: twelve objects in four stages, each stage
// a riddle on the panel whose words turn white as their objects are found,
// with Martha's voice line. After the twelfth find the skeleton raises its
// arm, and taking its hand completes the scene.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::level1 {

class HoHospiritsvictim : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/ho_hospiritsvictim/mod_hospiritsvictim";
  static constexpr int kStageCount = 4;
  // The hand phase as a load restores it.
  static constexpr int kHandPhase = 5;
  // Entry i: the number of finds that ends stage i.
  static constexpr std::array<int, kStageCount> kTasksCount = {2, 5, 9, 12};
  static constexpr const char* kArmTimer = "tmr_hospiritsvictim_arm";
  static constexpr const char* kRaiseHand = "raise_hand";
  static constexpr const char* kRiddle = "txt_hospiritsvictim_taskpanel";
  static constexpr const char* kHand = "spr_hospiritsvictim_hand_l";

  HoHospiritsvictim();
  ContentDeclaration DeclaredContent() const override;

  int CurrentStage() const { return cur_page_; }
  // The colour parameter "r='%s' g='%s' b='%s'" filled with whole numbers.
  static std::string ColourParam(bool found);

 private:
  void BindClicks() override;
  void RegisterSteps() override;
  void Restore(const std::vector<HoFind>& finds) override;
  void OpenAfterTutorial() override;
  void LeaveNow() override;
  void Closed() override;
  void Completed() override;

  void TaskComplete(const std::string& task, int position);
  void NextTasks();
  void WinAnim();
  void HandRaised();
  void GetWinObject();
  void StartVoice();
  void StopVoice();
  void SetWordColour(int position, bool found);

  int cur_page_ = 1;
};

}  // namespace game::level1
