#pragma once
// The nest box `ho_honest` in the tree house: twelve listed objects, then a
// locked casket opens by itself, the scene's own panel takes the list's
// place, and the bracelet inside the casket is the last find.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::level2 {

class HoHonest : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/ho_honest/mod_honest";
  static constexpr int kObjectCount = 12;
  static constexpr double kOpenWait = 0.7;
  static constexpr const char* kOpenTimer = "tmr_honest_open_box";
  static constexpr const char* kOpenBox = "open_box";
  static constexpr const char* kBox = "obj_honest_box";
  static constexpr const char* kShake = "anm_honest_box_hh";
  static constexpr const char* kOpening = "anm_honest_open_box";
  static constexpr const char* kBracelet = "spr_honest_bracelet";
  static constexpr const char* kOwnPanel = "obj_honest_taskpanel";
  static constexpr const char* kOwnText = "txt_honest_taskpanel";
  static constexpr const char* kLastTask = "tsk_honest_obj13";

  HoHonest();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void RegisterSteps() override;
  void Restore(const std::vector<HoFind>& finds) override;
  void LeaveNow() override;
  void Closed() override;

  void TaskComplete(const std::string& task);
  void WinAnim();
  void BoxOpened();
  void ShowOpenCasket();
  void ShowOwnPanel();
  void box_hh();
  void GetWinObject();
  void RepairObjects();
  bool IsListed(const std::string& task) const;
  // Twelve object finds among the valid ones.
  bool AllObjectsFound() const;
};

}  // namespace game::level2
