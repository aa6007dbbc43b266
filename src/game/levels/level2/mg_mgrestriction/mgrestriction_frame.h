#pragma once
// The duel's scene in the forest: Theresa's entrance on the first visit,
// the map button greyed while the duel is open, the win's handler and
// Theresa's talk after it, the sign plate and the key task, and the
// replay's shortcuts. The mini-game base runs the common flow around it.
#include <string>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/mini_game/mini_game_frame.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/common/room_pattern/step_runner.h"
#include "game/levels/common/room_pattern/steps.h"
#include "game/shared/content_declaration.h"

namespace game::level2 {

class RestrictionController;

class RestrictionFrame final : public MiniGameFrame, public StepOwner {
 public:
  static constexpr const char* kRoom = "mg_mgrestriction";
  static constexpr const char* kForest = "rm_forest2";
  static constexpr const char* kOpenEvent = "opn_mgrestriction";
  static constexpr const char* kWinEvent = "win_mgrestriction";
  static constexpr const char* kTalkEvent = "dlg_theresa1";
  static constexpr const char* kPlateEvent = "get_signplate";
  static constexpr const char* kPlate = "spr_mgrestriction_signplate";
  static constexpr const char* kPlateItem = "inv_signplate";
  static constexpr const char* kTalkZone = "obj_mgrestriction_dlg_theresa1";
  static constexpr const char* kTalkPlace = "obj_mgrestriction_dlg_theresa1_talk";
  static constexpr const char* kGetFigure = "obj_mgrestriction_theresa1_get";
  static constexpr const char* kSmoke1 = "anm_mgrestriction_theresa1_static_1";
  static constexpr const char* kSmoke2 = "anm_mgrestriction_theresa1_static_2";
  static constexpr const char* kMapButton = ContentActions::kMapButton;
  static constexpr const char* kKeyTask = "task2_9";
  static constexpr const char* kAfterTalk = "bbt_mgrestriction_after_dlg_theresa1";

  RestrictionFrame(MiniGameStage& stage, RestrictionController& controller);

  static MiniGameRecord Record();
  // Its objects, events and texts, besides the base's and the view's.
  static ContentDeclaration Content();

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void Close() override;
  void Skip() override;
  void Reset() override;
  void AfterWin() override;
  // The win event's handler once it is done: board and Theresa gone, the
  // talk's zone waiting.
  void ShowWon();

  World& StepWorld() const override { return stage_.world(); }
  std::string StepOwnerName() const override { return kRoom; }

 private:
  static Steps Appearance();
  DialogueSpec Talk();
  void RegisterHints() const;
  void Subscribe();
  void StartTalk();
  void TakeSignPlate();
  bool Done(const std::string& event) const;

  MiniGameStage& stage_;
  RestrictionController& controller_;
  StepRunner steps_{*this};
  // Read by the dialogue's end: it lives as long as the frame.
  DialogueSpec talk_;
};

}  // namespace game::level2
