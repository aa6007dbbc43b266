#pragma once
// The potion on screen: the vessels and their pours, the branch, the scale
// whose beam shows the heavier side and whose pour control stands only while
// it balances, the portions on the ingredient pan, the weights dragged onto
// their pan, the check marks, the win and the loss, and the prizes. Every
// position is taken in the game root's coordinates.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_model.h"
#include "game/shared/content_declaration.h"
#include "platform/geometry.h"
#include "platform/scene_graph.h"

namespace game::level3 {

// How the scale follows a change.
struct ScaleUpdate {
  // At once, without a sound.
  bool fast = false;
  // A level beam twitches.
  bool twitch = false;
};

class PotionView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgpotion_mg_root";
  static constexpr const char* kBranch = "obj_mgpotion_clk_branch";
  static constexpr const char* kBranchAnim = "anm_mgpotion_use_branch";
  static constexpr const char* kPour = "obj_mgpotion_clk_to_cauldron";
  static constexpr const char* kClear = "obj_mgpotion_clk_clear";
  static constexpr const char* kClearLight = "spr_mgpotion_clk_clear_light";
  static constexpr const char* kPanCentre = "obj_mgpotion_scales_weight_root";
  static constexpr const char* kBeam = "obj_mgpotion_scales";
  static constexpr const char* kLeftPan = "obj_mgpotion_scales_left";
  static constexpr const char* kRightPan = "obj_mgpotion_scales_right";
  static constexpr const char* kItemsPan = "obj_mgpotion_scales_items_root";
  static constexpr const char* kCauldron = "obj_mgpotion_cauldron_fly_target";
  static constexpr const char* kWinAnim = "anm_mgpotion_win";
  static constexpr const char* kLoseAnim = "anm_mgpotion_lose";
  static constexpr const char* kStar = "spr_mgpotion_star";
  static constexpr const char* kPotion = "obj_mgpotion_materialitypotion";
  static constexpr const char* kPotionGlow = "gfx_mgpotion_materialitypotion";
  static constexpr const char* kRings = "obj_mgpotion_connectingrings";
  static constexpr const char* kRingsGlow = "gfx_mgpotion_connectingrings";
  static constexpr const char* kChain = "anm_mgpotion_chain";
  static constexpr const char* kWater = "spr_mgpotion_water_tr";
  static constexpr const char* kExitFocus = "grm_mgpotion_rheasroom_focus";
  static constexpr const char* kLoseText = "str_dialog_common_mgpotion_reset";
  static constexpr const char* kAmountText = "str_mgpotion_cauldron_amount";
  static constexpr int kPortions = 5;
  static constexpr double kTilt = 0.2;

  explicit PotionView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Item(int item);
  static std::string Vessel(int item);
  static std::string PourAnim(int item);
  static std::string WeightRoot(int weight);
  static std::string WeightPicture(int weight);
  static std::string Handle(int weight);
  static std::string WeightPlace(int weight);
  static std::string Portion(int item, int portion);
  static std::string Check(int item);
  // The line on the cauldron that says how much of ingredient i is in.
  static std::string Amount(int item);
  // The beam's angle for the model's sides.
  static double BeamAngle(const PotionModel& model);
  // Every object of the game that the tables name.
  static ContentDeclaration Content();

  // Once: the weights' drag handles made and their start places kept.
  void MakeHandles();
  // Every object from the state at once, without a sound.
  void Lay(const PotionModel& model);
  void UpdateScales(const PotionModel& model, EndFn end, ScaleUpdate how);
  // The check marks and the cauldron's lines, after every move.
  void UpdateChecks(const PotionModel& model, bool fast);
  void Ingredient(int item, bool counted, const PotionModel& model, EndFn end);
  void Branch(EndFn end);
  void Pour(int item, const PotionModel& model, EndFn end);
  void Clear(const PotionModel& model, EndFn end);
  void ClearLight(bool on);
  void StartDrag(int weight);
  void Drag(int weight);
  // Where the weight stands and the pan's centre, in the root's coordinates.
  platform::Vec2 WeightAt(int weight) const;
  platform::Vec2 PanCentre() const;
  void DragDrop(int weight, const PotionModel& model, EndFn end);
  void Reset(const PotionModel& model, EndFn end);
  void Skip(const PotionModel& model, EndFn end);
  void Win(EndFn end);
  void Lose(EndFn end);
  // The solved game: the potion out, every control deaf, the clear control gone.
  void ShowWon();
  // The rings out once the potion is taken.
  void ShowRings();

 private:
  platform::Vec2 InRoot(std::string_view object) const;
  void Show(std::string_view object, bool shown, bool input);
  void SetBranch(bool split);
  void SetPortions(const PotionModel& model);
  void SetAmounts(const PotionModel& model);
  void FadePortions(double seconds);
  void PutOnPlace(int weight);
  void TakeOffPlace(int weight);
  void Twitch(EndFn end);
  // A flying copy under `name`, an earlier one of that name gone first.
  void Fly(const std::string& name, EndFn end);
  platform::SceneGraph& Scene() const;

  MiniGameStage& stage_;
  std::array<platform::Vec2, PotionModel::kWeights> start_ = {};
  platform::Vec2 drag_delta_ = {};
};

}  // namespace game::level3
