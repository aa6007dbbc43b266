#pragma once
// The death funnel `ho_hodeathfunnel` in the timelessness room: twelve
// tasks, three behind stages: the carpet's close-up uncovers the fourth, the
// six ground finds bring Agatha with the board of the seventh, and the key,
// the cap and the lightning free the twelfth, while an eye follows the
// pointer until the lightning strikes it.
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
  static constexpr const char* kNote = "spr_hodeathfunnel_note";
  static constexpr const char* kSpiritVoice = "audio/levelext/aud_evil_gloamveil_spirit_2_voc";
  static constexpr const char* kSpiritVoice3 = "audio/levelext/aud_evil_gloamveil_spirit_3_voc";

  HoHodeathfunnel();
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;

  static std::string Task(int n);
  static std::string Object(int n);
  // The panel's line of task n.
  static std::string Line(int n);
  const FunnelEye& eye() const { return eye_; }

  // The stages reach the scene through these.
  void LineLit(int n, bool lit) const;
  bool GroundDone() const { return ground_done_; }

 private:
  void BindClicks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  void OpenBeforeTutorial() override;
  void LeaveNow() override;
  void Closed() override;

  void TaskComplete(int n);
  int GroundFinds(const std::vector<HoFind>& finds) const;
  bool Has(const std::string& object) const;

  friend class FunnelStages;
  FunnelStages stages_;
  FunnelEye eye_;
  bool ground_done_ = false;
};

}  // namespace game::levelext
