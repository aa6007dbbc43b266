#pragma once
// The memory pairs `ho_hosubmission` in Theresa's room: twenty-four drifting
// clouds over twelve pairs of pictures, opened two at a time. A pair
// vanishes as one find; after the twelfth the monster takes its win pose
// and the last object becomes the thirteenth find.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/level2/ho_hosubmission/submission_clouds.h"

namespace game::level2 {

class HoHosubmission : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level2/ho_hosubmission/mod_hosubmission";
  static constexpr const char* kFinalTask = "mmm";
  static constexpr const char* kFinalObject = "spr_hosubmission_mmm";
  static constexpr const char* kMonster = "anm_hosubmission_monster";
  static constexpr const char* kPanelText = "txt_hosubmission_taskpanel";
  static constexpr const char* kFirstVisit = "opn_hosubmission";
  static constexpr double kShowTime = 3.0;

  HoHosubmission();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  // The open cloud, in memory only.
  const std::optional<CloudHalf>& OpenCloud() const { return last_opened_; }
  // The saved pair finds that name their own object, in save order.
  std::vector<std::string> FoundPairs(bool traced) const;

 private:
  void BindClicks() override;
  void RegisterSteps() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool OwnsFind(const HoFind& find) const override;
  void OpenBeforeTutorial() override;

  void InitTasks();
  void BindArea(const CloudHalf& half);
  void MDownTaskObj(const CloudHalf& half);
  void Opened(const CloudHalf& half);
  void PairFound(const CloudHalf& half);
  void WrongPair(const CloudHalf& half, const CloudHalf& other);
  void CheckLastTask(bool with_animation);
  void PlayMonster(const std::string& function, const std::string& then) const;
  void FirstPreOpenAnim();
  void FirstOpenAnim();
  bool FirstVisit() const;
  SubmissionClouds Clouds() const { return SubmissionClouds(world()); }

  std::optional<CloudHalf> last_opened_;
  std::string opened_in_;
  std::map<std::string, SubmissionClouds::Base> bases_;
};

}  // namespace game::level2
