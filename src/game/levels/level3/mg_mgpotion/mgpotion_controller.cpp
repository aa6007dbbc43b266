/*
 * Turns clicks and drops on the potion into steps that run one at a time. A step takes the lock in
 * BeginStep, changes the model, hands it to the view to animate, and comes back through EndStep.
 * EndStep alone decides between the win, the loss and an ordinary save that frees the lock. A new
 * action should follow the same path, since one that skips EndStep would keep the lock and leave
 * its change unsaved.
 */
#include "game/levels/level3/mg_mgpotion/mgpotion_controller.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/content/menu_actions.h"
#include "game/shared/hubs/common_dialogs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::InputEvent;
using View = PotionView;

namespace {

constexpr const char* kGame = "mg_mgpotion";
constexpr const char* kPotionTaken = "get_materialitypotion";
constexpr const char* kBerries = "audio/level3/aud_clk_berries";
constexpr const char* kScales = "audio/level3/aud_xx_scales";
constexpr const char* kPickWeight = "audio/level3/aud_get_met_tin";

}  // namespace

void PotionController::Bind() {
  // The handles have to be made before BindWeight attaches the drag events to them.
  view().MakeHandles();
  BindControls();
  for (int k = 1; k <= PotionModel::kWeights; ++k) BindWeight(k);
  const MenuActions menu(stage().world());
  // A module loaded again replaces its row: the registry keys it by name.
  menu.AddMessageBox(kLoseBox, {.left = std::nullopt,
                                .center = MessageBoxSlot{.text = "ok", .func = kLoseBox},
                                .right = std::nullopt});
  // The handler has the same name as the box's middle button's func. It makes its own MenuActions,
  // because `menu` ends with this method.
  menu.AddMessageHandler(kLoseBox, [this] {
    MenuActions(stage().world()).HideMessage();
    Reset();
  });
  ContentActions(stage().world(), kGame).Subscribe(
      kPotionTaken, [this] { view().ShowRings(); }, std::string(kGame));
  view().Lay(model());
}

void PotionController::BindControls() {
  for (int i = 1; i <= PotionModel::kItems; ++i)
    stage().Bind(View::Item(i), InputEvent::MouseDown, [this, i] { ClickItem(i); });
  stage().Bind(View::kBranch, InputEvent::MouseDown, [this] { ClickBranch(); });
  stage().Bind(View::kPour, InputEvent::MouseDown, [this] { ClickPour(); });
  stage().Bind(View::kClear, InputEvent::MouseDown, [this] { ClickClear(); });
  // The clear button is left out of this list because its hover also switches a light.
  std::vector<std::string> hovered = {View::kBranch, View::kPour};
  for (int i = 1; i <= PotionModel::kItems; ++i) hovered.push_back(View::Item(i));
  for (int k = 1; k <= PotionModel::kWeights; ++k) hovered.push_back(View::WeightPicture(k));
  for (const std::string& name : hovered) {
    stage().Bind(name, InputEvent::MouseEnter, [this] { Hover(true); });
    stage().Bind(name, InputEvent::MouseLeave, [this] { Hover(false); });
  }
  stage().Bind(View::kClear, InputEvent::MouseEnter, [this] { Hover(true, true); });
  stage().Bind(View::kClear, InputEvent::MouseLeave, [this] { Hover(false, true); });
}

void PotionController::BindWeight(int k) {
  const std::string handle = View::Handle(k);
  // The press lands on the weight's picture, but the handle is what gets dragged, so the drag
  // events are bound to the handle.
  stage().Bind(View::WeightPicture(k), InputEvent::MouseDown, [this, handle] {
    stage().world().platform().input().StartDrag(handle);
  });
  stage().Bind(handle, InputEvent::DragStart, [this, k] { StartDrag(k); });
  stage().Bind(handle, InputEvent::Drag, [this, k] { view().Drag(k); });
  stage().Bind(handle, InputEvent::Drop, [this, k] { Drop(k); });
}

void PotionController::Hover(bool entered, bool clear) {
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  if (clear) view().ClearLight(entered);
}

// Lays out a fresh start directly, with no lock, animation or save, unlike Reset, which runs as a
// step.
void PotionController::StartLayout() {
  model().Reset();
  view().Lay(model());
}

std::optional<std::string> PotionController::Busy() const {
  if (step_) return "a step";
  return std::nullopt;
}

bool PotionController::BeginStep(std::string_view what) {
  // `winning_` is tested first, so once the win has begun a step is refused without touching the
  // lock.
  if (winning_ || !stage().TakeLock()) {
    stage().Trace(fmt::format("{} during a step is ignored", what));
    return false;
  }
  step_ = true;
  return true;
}

void PotionController::ClickItem(int item) {
  if (!BeginStep(fmt::format("ingredient {}", item))) return;
  // The model changes before the animation starts. A click that does not count still runs as a
  // step, so the view can show the refusal.
  const bool counted = model().Click(item);
  view().Ingredient(item, counted, model(), [this] { EndStep(); });
}

void PotionController::ClickBranch() {
  if (!BeginStep("the branch")) return;
  stage().Sound(kBerries);
  model().SplitBranch();
  view().Branch([this] { EndStep(); });
}

void PotionController::ClickPour() {
  if (!BeginStep("the pour")) return;
  const std::optional<int> item = model().Pour();
  // With an empty pan there is nothing to animate, but the lock is already held, so the step still
  // has to end properly.
  if (!item) return EndStep();
  // The ingredient is handed over separately because the pour has emptied the pan in the model.
  view().Pour(*item, model(), [this] { EndStep(); });
}

void PotionController::ClickClear() {
  if (!BeginStep("the clear")) return;
  stage().Sound(kScales);
  model().Clear();
  view().Clear(model(), [this] { EndStep(); });
}

// A drag takes no lock: the lock keeps the pointer off the weights anyway.
void PotionController::StartDrag(int weight) {
  stage().Sound(kPickWeight);
  view().StartDrag(weight);
}

void PotionController::Drop(int weight) {
  // The drop is taken over before the lock is tried. If the lock is refused, Lay puts the weight
  // where the model now has it, and this drop brings no save of its own.
  model().Drop(weight, view().WeightAt(weight), view().PanCentre());
  if (!BeginStep(fmt::format("the drop of weight {}", weight))) {
    view().Lay(model());
    return;
  }
  view().DragDrop(weight, model(), [this] { EndStep(); });
}

void PotionController::SkipToSolved(EndFn) {
  if (!BeginStep("skip")) return;
  model().Skip();
  view().Skip(model(), [this] { EndStep(); });
}

void PotionController::PlayerReset() { Reset(); }

void PotionController::Reset() {
  if (!BeginStep("reset")) return;
  model().Reset();
  view().Reset(model(), [this] { EndStep(); });
}

void PotionController::EndStep() {
  view().UpdateChecks(model(), false);
  // Win and loss exclude each other: a win has each amount equal to its target, a loss has one
  // above it. The won state is saved before the animation, so the win is already in the entry
  // while it plays.
  if (model().IsWin()) {
    Save();
    return WinStep();
  }
  if (model().IsLost()) return Lost();
  Save();
  step_ = false;
  stage().FreeLock();
}

void PotionController::WinStep() {
  if (winning_) return;
  // From here BeginStep refuses all steps, while `step_` stays set until the animation is over.
  winning_ = true;
  view().Win([this] {
    step_ = false;
    Win();
  });
}

// The losing state is not saved: the entry keeps the step before it.
void PotionController::Lost() {
  view().Lose([this] {
    step_ = false;
    MenuActions(stage().world())
        .ShowDialog({.dialog = "common", .param = kLoseBox, .from_pointer = true});
  });
}

}  // namespace game::level3
