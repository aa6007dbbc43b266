/*
 * Fills, places and moves the panel that offers the player's choices. Prepare hides old rows,
 * fills the new ones, sizes the frame to them and parks the panel at its hidden x without input.
 * The caller then runs Wait, SlideIn and SlideOut, which share the panel's x track, and turns
 * input on itself once the panel is in place. Scene changes made directly here are skipped while
 * the panel object doesn't exist, but the moves still report their end through DialogueMotion.
 */
#include "game/levels/common/services/dialogue/choice_panel.h"

#include <algorithm>
#include <array>

#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/levels/common/services/dialogue/dialogue_motion.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::InputEvent;
using platform::Num;

namespace {

// Row places (y) and the frame's height by the number of rows; with three
// the height follows the texts.
struct RowLayout {
  std::array<double, ChoicePanel::kMaxRows> y;
  std::optional<double> height;
};
// Indexed by row count less one: two rows use the second entry, at y -60 and 60 in a frame 308
// high. Unused places are 0 and aren't read.
constexpr std::array<RowLayout, ChoicePanel::kMaxRows> kLayouts{{
    {{0, 0, 0}, 206},
    {{-60, 60, 0}, 308},
    {{-98, 0, 98}, std::nullopt},
}};
// Added to the summed text heights for three rows: texts of 40, 40 and 60 give a frame 440 high.
constexpr double kTextHeightsMargin = 300;

// Where the look has no constant (its module not loaded).
constexpr double kFallbackHiddenX = 1400;
constexpr double kFallbackShownX = 780;

std::string Text(int i) { return "txt_int_dialog_character_choise_" + std::to_string(i); }
std::string Picture(int i) { return ChoicePanel::Row(i) + "_picture"; }
std::string Focus(int i) { return ChoicePanel::Row(i) + "_picture_focus"; }

}  // namespace

std::string ChoicePanel::Row(int i) {
  return "spr_int_dialog_character_choise_" + std::to_string(i);
}

// The look is searched for on each call, so its values are used as soon as its module is there.
double ChoicePanel::Constant(std::string_view key, double fallback) const {
  const auto* look = world_.FindAs<DialogCharacterLook>(DialogCharacterLook::kName);
  return look ? look->ConstantOr(key, fallback) : fallback;
}

bool ChoicePanel::Loaded() const { return world_.platform().scene().Exists(kPanel); }

double ChoicePanel::HiddenX() const { return Constant("HIDE_CHOISE_POS_X", kFallbackHiddenX); }
double ChoicePanel::ShownX() const { return Constant("SHOW_CHOISE_POS_X", kFallbackShownX); }

void ChoicePanel::Prepare(const std::vector<ChoiceRow>& rows) {
  if (!Loaded()) return;
  // Clears rows left by a longer list: going from three choices to two, the third would otherwise
  // stay visible and clickable.
  HideRows();
  // Choices past the third are left out; with none, the layout is skipped, as it has no entry for
  // zero rows.
  const int count = std::min<int>(static_cast<int>(rows.size()), kMaxRows);
  double text_heights = 0;
  for (int i = 1; i <= count; ++i) text_heights += FillRow(i, rows[i - 1]);
  if (count > 0) Layout(count, text_heights);
  platform::SceneGraph& scene = world_.platform().scene();
  // Rows take input as soon as they are filled, so the panel itself is shut until the caller opens
  // it after the slide.
  scene.SetNum(kPanel, Num::input, 0.0);
  scene.SetNum(kPanel, Num::pos_x, HiddenX());
}

// Answers the drawn height of the row's text.
double ChoicePanel::FillRow(int i, const ChoiceRow& row) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  scene.SetParam(Text(i), "text", row.text_id);
  if (row.icon) {
    scene.SetParam(Picture(i), "res", std::string(kIconFolder) + *row.icon);
    scene.SetParam(Focus(i), "res", std::string(kIconFolder) + *row.icon + "_focus");
    scene.SetNum(Picture(i), Num::alp, 1.0);
  } else {
    // The picture keeps its old resource, so it is made transparent instead of showing an earlier
    // choice's icon.
    scene.SetNum(Picture(i), Num::alp, 0.0);
  }
  scene.SetHandler(
      Row(i), InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(), [click = row.click](const platform::Value&) {
                          if (click) click();
                        }});
  scene.SetNum(Row(i), Num::visible, 1.0);
  scene.SetNum(Row(i), Num::alp, 1.0);
  scene.SetNum(Row(i), Num::input, 1.0);
  // Measured after the new text is set, as the height of a three-row frame depends on it.
  const platform::Object* text = scene.Find(Text(i));
  return text ? scene.DrawnSize(*text).y : 0.0;
}

// Needs a count from 1 to 3, which Prepare ensures.
void ChoicePanel::Layout(int count, double text_heights) {
  const RowLayout& layout = kLayouts[count - 1];
  platform::SceneGraph& scene = world_.platform().scene();
  for (int i = 1; i <= count; ++i) scene.SetNum(Row(i), Num::pos_y, layout.y[i - 1]);
  GridParams grid;
  grid.grid_w = Constant("GRID_FIXED_W", 0);
  grid.grid_h = layout.height.value_or(text_heights + kTextHeightsMargin);
  grid.corner_w = Constant("GRID_CORNER_W", 0);
  grid.corner_h = Constant("GRID_CORNER_H", 0);
  grid.mid_w = Constant("GRID_MID_W", 0);
  grid.mid_h = Constant("GRID_MID_H", 0);
  world_.hubs().interface.FrameGridSet(std::string(kFrame), grid);
}

void ChoicePanel::Wait(double seconds, std::function<void()> then) {
  // The wait is a track on x that doesn't move, so a slide on the same track takes its place and
  // its end isn't called as well.
  motion_.Hold(std::string(kPanel), HiddenX(), seconds, std::move(then));
}

void ChoicePanel::SlideIn(std::function<void()> end) {
  motion_.Slide(std::string(kPanel), HiddenX(), ShownX(), std::move(end));
}

void ChoicePanel::SlideOut(std::function<void()> end) {
  motion_.Slide(std::string(kPanel), ShownX(), HiddenX(), std::move(end));
}

void ChoicePanel::SetInput(bool on) {
  if (!Loaded()) return;
  world_.platform().scene().SetNum(kPanel, Num::input, on ? 1.0 : 0.0);
}

void ChoicePanel::HideRows() {
  if (!Loaded()) return;
  platform::SceneGraph& scene = world_.platform().scene();
  for (int i = 1; i <= kMaxRows; ++i) {
    scene.SetNum(Row(i), Num::alp, 0.0);
    scene.SetNum(Row(i), Num::input, 0.0);
  }
}

void ChoicePanel::Reset() {
  if (!Loaded()) return;
  platform::Platform& p = world_.platform();
  // Stopped before x is set, or a wait or slide under way would go on moving the panel.
  p.tracks().Stop(kPanel, platform::TrackTarget::Of(Num::pos_x));
  HideRows();
  SetInput(false);
  p.scene().SetNum(kPanel, Num::pos_x, HiddenX());
}

}  // namespace game
