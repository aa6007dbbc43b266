/*
 * Shows the model's board and counters through named scene objects and plays the moves as timed
 * animations. view_build clones a zone for each cell, with one picture per chip type stacked in
 * it, and later updates only choose which picture is visible. The animated steps read the model
 * and never change its board, so the caller must run each one at the right point around the
 * model's own step. Their `end` callback hands control back once the pictures have settled.
 */
#include "game/levels/level2/mg_mgrestriction/mgrestriction_view.h"

#include <string>

#include <fmt/format.h>

#include "game/levels/level2/mg_mgrestriction/mgrestriction_frame.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::InputEvent;
using platform::Num;
using Model = RestrictionModel;

namespace {

constexpr double kPlayerWindowWidth = 20.0;
constexpr double kPlayerWindowHeight = 500.0;
constexpr double kEnemyWindowHeight = 20.0;
constexpr double kDimmed = 0.5;
// New chips start 5 * 59 = 295 above their place.
constexpr int kDropInCells = 5;
constexpr int kExplodeSounds = 3;
constexpr int kFallSounds = 6;
constexpr int kChipDepth = 10;
constexpr int kLightDepth = 20;

// Clone names a copy with this suffix, so it has to match the endings that the model's name
// functions produce.
std::string CellSuffix(int row, int col) { return fmt::format("_{}_{}", row, col); }

template <class Fn>
void ViewEachCell(Fn fn) {
  for (int row = 1; row <= Model::N; ++row)
    for (int col = 1; col <= Model::M; ++col) fn(row, col);
}

// `k` counts from 1 to 3, as in the bar names.
double BarLength(int k) { return Model::bar_length[static_cast<std::size_t>(k - 1)]; }

}  // namespace

ContentDeclaration RestrictionView::Content() {
  ContentDeclaration declared;
  // Lists the templates and fixed objects that must be there before the build; the per-cell copies
  // are made later and are not declared.
  for (const char* name : {Model::root, kTheresa, kZoneTemplate, kLightTemplate})
    declared.objects.push_back(name);
  declared.objects.push_back(Model::model_get_drag_obj());
  for (int type = 1; type <= Model::items_type_count; ++type)
    declared.objects.push_back(kItemTemplate + std::to_string(type));
  for (int k = 1; k <= 3; ++k)
    for (std::string name : {Model::model_get_point_icon_player(k), Model::model_get_point_bar_player(k),
                             Model::model_get_point_icon_enemy(k), Model::model_get_point_bar_enemy(k)})
      declared.objects.push_back(std::move(name));
  ContentDeclaration frame = RestrictionFrame::Content();
  declared.objects.insert(declared.objects.end(), frame.objects.begin(), frame.objects.end());
  // The view has no events or texts of its own, so the frame's lists are taken over whole, while
  // its objects are added to those above.
  declared.events = std::move(frame.events);
  declared.texts = std::move(frame.texts);
  return declared;
}

int RestrictionView::Draw(int lo, int hi) const {
  return static_cast<int>(stage_.Random().Int(lo, hi));
}

void RestrictionView::view_build(RestrictionModel& model, const RestrictionCellInput& input) {
  stage_.Bind(Model::model_get_drag_obj(), InputEvent::Drop, input.dragdrop);
  ViewEachCell([&](int row, int col) { BuildCell(row, col, input); });
  // The templates go only after the last cell is cloned. BuildCell needs them, so a second build
  // on the same scene would find nothing to copy.
  stage_.Delete(kZoneTemplate);
  stage_.Delete(kLightTemplate);
  for (int type = 1; type <= Model::items_type_count; ++type)
    stage_.Delete(kItemTemplate + std::to_string(type));
  // Emptied first, because the loop below appends and view_update_levels reads these lists by
  // index.
  model.points_icon_start_pos_player.clear();
  model.points_icon_start_pos_enemy.clear();
  for (int k = 1; k <= 3; ++k) {
    // Records where the icons stand before anything moves them; later positions are offsets from
    // these and not from the last one.
    for (auto [icon, list] : {std::pair{Model::model_get_point_icon_player(k),
                                        &model.points_icon_start_pos_player},
                              std::pair{Model::model_get_point_icon_enemy(k),
                                        &model.points_icon_start_pos_enemy}})
      list->push_back({stage_.Get(icon, Num::pos_x), stage_.Get(icon, Num::pos_y)});
    const std::string player = Model::model_get_point_bar_player(k);
    const std::string enemy = Model::model_get_point_bar_enemy(k);
    // The player's window keeps its size and is slid vertically by view_update_levels, whereas the
    // opponent's window stays in place and grows in width from 0.
    for (auto [n, v] : {std::pair{Num::croprect_init, 1.0}, {Num::croprect_x, -kPlayerWindowWidth / 2},
                        {Num::croprect_y, 0.0}, {Num::croprect_w, kPlayerWindowWidth},
                        {Num::croprect_h, kPlayerWindowHeight}})
      stage_.Set(player, n, v);
    // The opponent's bar lies across, centred: its left part shows.
    for (auto [n, v] : {std::pair{Num::croprect_init, 1.0}, {Num::croprect_x, -BarLength(k) / 2},
                        {Num::croprect_y, -kEnemyWindowHeight / 2}, {Num::croprect_w, 0.0},
                        {Num::croprect_h, kEnemyWindowHeight}})
      stage_.Set(enemy, n, v);
  }
  // Must precede the two updates, which return at once while it is false.
  built_ = true;
  view_update_field(model);
  view_update_levels(model);
}

void RestrictionView::BuildCell(int row, int col, const RestrictionCellInput& input) {
  platform::SceneGraph& scene = stage_.world().platform().scene();
  const std::string zone = Model::model_get_cell(row, col);
  const std::string suffix = CellSuffix(row, col);
  // A cell that cannot be cloned is traced and left out, and the build goes on with the next one.
  if (!stage_.Exists(kZoneTemplate) || !scene.Clone(kZoneTemplate, suffix, Model::root)) {
    stage_.Trace(fmt::format("cell {},{} not built", row, col));
    return;
  }
  // Cell (3, 5) lands at x = 157 + 59 * 4 = 393 and y = -225 + 59 * 2 = -107.
  stage_.PlaceIn(zone, Model::root,
                 {Model::start_pos.x + Model::cell_size * (col - 1),
                  Model::start_pos.y + Model::cell_size * (row - 1)});
  scene.Create(platform::ObjectKind::Obj, Model::model_get_cell_obj(row, col), zone);
  BindCell(row, col, input);
  // Every type gets its picture in every cell, so a change of chip later needs no new object, only
  // a change of alpha.
  for (int type = 1; type <= Model::items_type_count; ++type) {
    const std::string item = kItemTemplate + std::to_string(type);
    if (!stage_.Exists(item) || !scene.Clone(item, suffix, zone)) continue;
    const std::string made = Model::model_get_item(row, col, type);
    // The origin of the zone is the resting place that the fall and drop-in animations return to.
    stage_.PlaceIn(made, zone, {0.0, 0.0});
    stage_.Set(made, Num::pos_z, kChipDepth);
  }
  if (stage_.Exists(kLightTemplate) && scene.Clone(kLightTemplate, suffix, zone)) {
    const std::string light = Model::model_get_item_light(row, col);
    stage_.PlaceIn(light, zone, {0.0, 0.0});
    stage_.Set(light, Num::pos_z, kLightDepth);
    stage_.Set(light, Num::alp, 0.0);
  }
}

void RestrictionView::BindCell(int row, int col, const RestrictionCellInput& input) {
  const std::string zone = Model::model_get_cell(row, col);
  stage_.SetInput(zone, true);
  // The handler holds its own copy of the callback and of the cell numbers, so it does not depend
  // on `input` outliving the build.
  stage_.Bind(zone, InputEvent::MouseDown, [fn = input.mdown, row, col] { fn(row, col); });
  stage_.Bind(zone, InputEvent::DragEnter, [fn = input.menter_drag, row, col] { fn(row, col); });
  stage_.Bind(zone, InputEvent::DragLeave, [] {});
  // Hover reports carry no cell, unlike the press and drag reports above.
  stage_.Bind(zone, InputEvent::MouseEnter, input.menter);
  stage_.Bind(zone, InputEvent::MouseLeave, input.mleave);
}

// At most one picture per cell matches. A removed or empty cell has a value below 1, matches none
// and shows nothing.
void RestrictionView::view_update_field(const RestrictionModel& model) {
  if (!built_) return;
  ViewEachCell([&](int row, int col) {
    const int value = model.At(row, col);
    for (int type = 1; type <= Model::items_type_count; ++type)
      stage_.Set(Model::model_get_item(row, col, type), Num::alp, type == value ? 1.0 : 0.0);
  });
}

void RestrictionView::view_update_lights(const RestrictionModel& model) {
  if (!built_) return;
  // All lights go out first, since a drag that went back has dropped cells that were lit before.
  ViewEachCell([&](int row, int col) {
    stage_.Set(Model::model_get_item_light(row, col), Num::alp, 0.0);
  });
  for (const RestrictionCell& cell : model.current_selected_items())
    stage_.Set(Model::model_get_item_light(cell.row, cell.col), Num::alp, 1.0);
}

void RestrictionView::view_update_levels(const RestrictionModel& model) {
  if (!built_) return;
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const double length = BarLength(k);
    if (i < model.points_icon_start_pos_player.size()) {
      // At 6 of 12 points on the first bar, d is 6 / 12 * 212 = 106: the icon rises by 106 and the
      // window's top moves from 106 to 0. The cast matters, as a whole-number division would give
      // 0 until the cap.
      const double d = model.state.points_player[i] / double(Model::kPlayerCap) * length;
      const platform::Vec2 start = model.points_icon_start_pos_player[i];
      stage_.Set(Model::model_get_point_icon_player(k), Num::pos_y, start.y - d);
      stage_.Set(Model::model_get_point_bar_player(k), Num::croprect_y, length / 2 - d);
    }
    if (i < model.points_icon_start_pos_enemy.size()) {
      // The opponent's bar runs sideways: 5 of 15 points on the first bar give about 70.7, which
      // is both the icon's shift to the right and the visible width.
      const double d = model.state.points_enemy[i] / double(Model::kEnemyCap) * length;
      const platform::Vec2 start = model.points_icon_start_pos_enemy[i];
      stage_.Set(Model::model_get_point_icon_enemy(k), Num::pos_x, start.x + d);
      stage_.Set(Model::model_get_point_bar_enemy(k), Num::croprect_w, d);
    }
  }
}

void RestrictionView::view_mdown(const RestrictionModel& model) {
  if (!built_) return;
  ViewEachCell([&](int row, int col) {
    const int value = model.At(row, col);
    // Leaves chips of the pressed type at full colour and skips empty cells, which have no picture
    // to dim.
    if (value == model.current_type() || value < 1) return;
    const std::string chip = Model::model_get_item(row, col, value);
    for (Num n : {Num::color_r, Num::color_g, Num::color_b}) stage_.Set(chip, n, kDimmed);
  });
  view_update_lights(model);
}

// Restores the colour of all four pictures in each cell, because nothing records which ones were
// dimmed. The lights follow the model's selection, so they go out only if the model has already
// cleared it.
void RestrictionView::view_dragdrop(const RestrictionModel& model) {
  if (!built_) return;
  ViewEachCell([&](int row, int col) {
    for (int type = 1; type <= Model::items_type_count; ++type)
      for (Num n : {Num::color_r, Num::color_g, Num::color_b})
        stage_.Set(Model::model_get_item(row, col, type), n, 1.0);
  });
  view_update_lights(model);
}

// Belongs after model_try_remove_line and before model_drop_old_items: the negative value still
// tells which picture to fade, and the fall overwrites it with -1 or another chip.
void RestrictionView::view_remove_line(const RestrictionModel& model, EndFn end) {
  ViewEachCell([&](int row, int col) {
    const int value = model.At(row, col);
    if (value >= 0) return;
    stage_.Animate(Model::model_get_item(row, col, -value), Num::alp, 1.0, 0.0, kRemoveSeconds,
                   MiniGameStage::kFade);
  });
  stage_.Sound(fmt::format("audio/level2/aud_exp_chips_{}", Draw(1, kExplodeSounds)));
  stage_.Timer(kRemoveSeconds, std::move(end));
}

void RestrictionView::view_drop_old_items(const RestrictionModel& model, EndFn end) {
  falling_.clear();
  // Has to be called while the model still holds the board from before its own fall; afterwards
  // FallMoves would find nothing to move.
  for (const RestrictionFall& fall : model.FallMoves()) {
    const std::string chip = Model::model_get_item(fall.from.row, fall.from.col,
                                                   model.At(fall.from.row, fall.from.col));
    // A chip going from row 3 to row 5 travels 59 * 2 = 118 from its own cell. The picture stays a
    // child of the old cell, so it is put back to 0 when it arrives.
    const double drop = Model::cell_size * (fall.to_row - fall.from.row);
    stage_.Animate(chip, Num::pos_y, 0.0, drop, kFallSeconds, MiniGameStage::kMove,
                   [this, chip] { stage_.Set(chip, Num::pos_y, 0.0); });
    falling_.push_back(chip);
  }
  stage_.Sound(fmt::format("audio/level2/aud_chips_fall_{}", Draw(1, kFallSounds)));
  // Each picture is back at its cell's origin before the model's fall shows.
  stage_.Timer(kFallSeconds, [this, end = std::move(end)] {
    // Stops each move before resetting it, so that one still running at this moment cannot shift
    // the picture again after `end`.
    for (const std::string& chip : falling_) {
      stage_.Stop(chip, Num::pos_y);
      stage_.Set(chip, Num::pos_y, 0.0);
    }
    falling_.clear();
    if (end) end();
  });
}

void RestrictionView::view_drop_new_items(const RestrictionModel& model,
                                          const RestrictionField& old_field, EndFn end) {
  std::vector<std::string> dropping;
  ViewEachCell([&](int row, int col) {
    const int value = model.At(row, col);
    // `old_field` must be the board after the fall and before the fill. There the gaps are -1, so
    // each filled cell differs; against an earlier board, a cell that drew its former type again
    // would be missed.
    if (value == old_field[row - 1][col - 1] || value < 1) return;
    const std::string chip = Model::model_get_item(row, col, value);
    stage_.Animate(chip, Num::alp, 0.0, 1.0, kDropInSeconds, MiniGameStage::kFade);
    stage_.Animate(chip, Num::pos_y, -double(Model::cell_size * kDropInCells), 0.0, kDropInSeconds,
                   MiniGameStage::kMove);
    dropping.push_back(chip);
  });
  stage_.Sound(fmt::format("audio/level2/aud_chips_fall_{}", Draw(1, kFallSounds)));
  stage_.Timer(kDropInSeconds, [this, dropping = std::move(dropping), end = std::move(end)] {
    // Forces the final position and alpha, so the pictures are exact even if an animation has not
    // reached its last step.
    for (const std::string& chip : dropping) {
      stage_.Stop(chip, Num::pos_y);
      stage_.Stop(chip, Num::alp);
      stage_.Set(chip, Num::pos_y, 0.0);
      stage_.Set(chip, Num::alp, 1.0);
    }
    if (end) end();
  });
}

// Fades the cell zones and not the pictures in them, so the alphas that view_update_field set are
// kept.
void RestrictionView::FadeZones(double from, double to) {
  ViewEachCell([&](int row, int col) {
    stage_.Animate(Model::model_get_cell(row, col), Num::alp, from, to, kResetHalf,
                   MiniGameStage::kFade);
  });
}

void RestrictionView::view_reset(EndFn refresh, EndFn end) {
  FadeZones(1.0, 0.0);
  // The board is swapped at the midpoint, between fading out and fading in, so the change is not
  // seen. The lambda is mutable because it moves `end` on into the second timer.
  stage_.Timer(kResetHalf, [this, refresh = std::move(refresh), end = std::move(end)]() mutable {
    if (refresh) refresh();
    FadeZones(0.0, 1.0);
    stage_.Timer(kResetHalf, std::move(end));
  });
}

// Nothing is animated here, so `end` runs before the function returns.
void RestrictionView::view_skip(const RestrictionModel& model, EndFn end) {
  view_update_levels(model);
  if (end) end();
}

void RestrictionView::view_win(EndFn end) {
  stage_.PlayFunction(kTheresa, "agata_attack", [this, end = std::move(end)]() mutable {
    // The cells fade first; the root and the figure follow in the second half of kWinFade. Both
    // timers start together, so `end` comes as that second fade finishes.
    FadeZones(1.0, 0.0);
    stage_.Timer(kWinFade / 2, [this] {
      for (const char* name : {Model::root, kTheresa})
        stage_.Animate(name, Num::alp, 1.0, 0.0, kWinFade / 2, MiniGameStage::kFade);
    });
    stage_.Timer(kWinFade, std::move(end));
  }, "aud_magic_spell");
}

void RestrictionView::view_lose(EndFn end) {
  stage_.PlayFunction(kTheresa, "teresa_attack", [this, end = std::move(end)] {
    // Back to the idle pose before `end`, so whatever the caller starts from there is not
    // overridden by it.
    TheresaIdle();
    if (end) end();
  });
}

void RestrictionView::TheresaIdle() {
  // view_win fades the figure to 0, so its alpha is restored here before the idle animation
  // starts.
  stage_.Set(kTheresa, Num::alp, 1.0);
  stage_.world().platform().anims().SetFrame(kTheresa, 0);
  stage_.PlayFunction(kTheresa, "teresa_static", {});
}

}  // namespace game::level2
