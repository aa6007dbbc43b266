#pragma once
// The death funnel `ho_hodeathfunnel` in the timelessness room: twelve
// tasks, three of them behind stages. The carpet's close-up uncovers the
// fourth, the six ground finds bring Agatha with the board of the seventh,
// and the key, the cap and the lightning free the twelfth while an eye
// follows the pointer until the lightning strikes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/levelext/ho_hodeathfunnel/funnel_eye.h"
#include "game/levels/levelext/ho_hodeathfunnel/funnel_stages.h"

namespace game::levelext {

class HoHodeathfunnel : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/ho_hodeathfunnel/mod_hodeathfunnel";
  static constexpr int kTasks = 12;
  static constexpr int kGround = 6;
  static constexpr double kDimmed = 0.4;
  // The tasks whose lines wait on a stage.
  static constexpr int kCarpetTask = 4;
  static constexpr int kAgathaTask = 7;
  static constexpr int kStrikeTask = 12;
  static constexpr const char* kAgatha = "anm_hodeathfunnel_agata";
  static constexpr const char* kBoard = "anm_hodeathfunnel_board_ho_water";
  static constexpr const char* kAgathaText = "obj_hodeathfunnel_agatha_bbt";
  static constexpr const char* kNote = "spr_hodeathfunnel_note";
  static constexpr const char* kSpiritVoice = "audio/levelext/aud_evil_gloamveil_spirit_2_voc";
  static constexpr const char* kSpiritVoice3 = "audio/levelext/aud_evil_gloamveil_spirit_3_voc";
  static constexpr const char* kAgathaVoice = "audio/levelext/aud_agatha_1_voc";

  HoHodeathfunnel();
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;
  bool PreOpen() override;

  // Task n ("obj_4"), its scene object and its line on the task panel.
  static std::string Task(int n);
  static std::string Object(int n);
  static std::string Line(int n);
  // 0 for a name that is no task of the scene.
  static int TaskIndex(const std::string& task);

  bool GroundDone() const { return ground_done_; }
  const FunnelEye& eye() const { return eye_; }

 private:
  friend class FunnelStages;
  friend class FunnelEye;

  void BindClicks() override;
  void FirstLooks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool OwnsFind(const HoFind& find) const override;
  void OpenBeforeTutorial() override;
  void LeaveNow() override;
  void Closed() override;

  void TaskComplete(int n);
  void AgathaArrives();
  void ShowAgatha();
  void UseBoard();
  void FirstFind();
  // The valid finds that name their task's own object, each skip traced.
  std::vector<HoFind> OwnFinds(bool traced) const;
  static int GroundFinds(const std::vector<HoFind>& finds);
  void LineLit(int n, bool lit) const;
  bool Has(const std::string& object) const;

  FunnelStages stages_;
  FunnelEye eye_;
  bool ground_done_ = false;
};

}  // namespace game::levelext
