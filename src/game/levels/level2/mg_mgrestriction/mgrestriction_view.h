#pragma once
// The line duel on screen: the 48 cells cloned from the scene's templates,
// the chips, lights, counter icons and bars refreshed from the model, the
// selection's feedback and the timed stages of a move, the reset, the win
// and the loss. Each stage ends on a toolkit timer of its own length.
#include <functional>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"
#include "game/shared/content_declaration.h"

namespace game::level2 {

// What a cell's input reaches in the controller.
struct RestrictionCellInput {
  std::function<void(int row, int col)> mdown;
  std::function<void(int row, int col)> menter_drag;
  std::function<void()> menter;
  std::function<void()> mleave;
  std::function<void()> dragdrop;
};

class RestrictionView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kTheresa = "anm_mgrestriction_theresa_static";
  static constexpr const char* kZoneTemplate = "obj_mgrestriction_cell_zone";
  static constexpr const char* kLightTemplate = "spr_mgrestriction_item_light";
  static constexpr const char* kItemTemplate = "spr_mgrestriction_item_";
  static constexpr double kRemoveSeconds = 0.2;
  static constexpr double kFallSeconds = 0.3;
  static constexpr double kDropInSeconds = 0.4;
  static constexpr double kResetHalf = 0.25;
  static constexpr double kWinFade = 0.5;

  explicit RestrictionView(MiniGameStage& stage) : stage_(stage) {}

  // The templates, the drag object, Theresa, the counters and the frame's.
  static ContentDeclaration Content();

  void view_init(RestrictionModel& model, const RestrictionCellInput& input) {
    view_build(model, input);
  }
  void view_build(RestrictionModel& model, const RestrictionCellInput& input);
  bool Built() const { return built_; }

  void view_update_field(const RestrictionModel& model);
  void view_update_lights(const RestrictionModel& model);
  void view_update_levels(const RestrictionModel& model);

  void view_mdown(const RestrictionModel& model);
  void view_menter_drag(const RestrictionModel& model) { view_update_lights(model); }
  // Chips back to full colour and the lights out; the cursor is the caller's.
  void view_dragdrop(const RestrictionModel& model);

  void view_remove_line(const RestrictionModel& model, EndFn end);
  void view_drop_old_items(const RestrictionModel& model, EndFn end);
  void view_drop_new_items(const RestrictionModel& model, const RestrictionField& old_field,
                           EndFn end);

  // The board fades out, `refresh` shows the new state, the board fades in.
  void view_reset(EndFn refresh, EndFn end);
  void view_skip(const RestrictionModel& model, EndFn end);
  // Theresa's blow, then board, root and Theresa fade; `end` after 0.5 s.
  void view_win(EndFn end);
  // Theresa's attack, then her idle loop; `end` when the attack is over.
  void view_lose(EndFn end);
  // Theresa's idle loop from its first frame, shown.
  void TheresaIdle();

 private:
  void BuildCell(int row, int col, const RestrictionCellInput& input);
  void BindCell(int row, int col, const RestrictionCellInput& input);
  void FadeZones(double from, double to);
  int Draw(int lo, int hi) const;

  MiniGameStage& stage_;
  std::vector<std::string> falling_;
  bool built_ = false;
};

}  // namespace game::level2
