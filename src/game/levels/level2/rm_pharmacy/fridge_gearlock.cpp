#include "game/levels/level2/rm_pharmacy/fridge_gearlock.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level2 {

namespace {

constexpr const char* kPressSound = "audio/level2/aud_clk_controller";

ContentActions LockActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

FridgeGearLock::FridgeGearLock(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      view_(owner),
      state_(view_),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = kSavedField,
                         .skip = [this] { Skip(); },
                         .reset = [this] { Reset(); }},
              state_) {}

World& FridgeGearLock::world() const { return owner_.world(); }

bool FridgeGearLock::Expedition() const { return world().record().currentprogress == "exp"; }

bool FridgeGearLock::Due() const {
  const ContentActions act = LockActs(owner_);
  return !act.Done(kWinEvent) && act.ParentsDone(kWinEvent);
}

ZoneHooks FridgeGearLock::Hooks() {
  return {.PreOpen =
              [this] {
                if (!Expedition() && Due()) Init();
              },
          .Open =
              [this] {
                if (!Expedition() && Due()) ShowFrame();
              },
          .Close =
              [this] {
                if (!Expedition() && Due()) LockActs(owner_).HideMiniGame(kName);
              }};
}

void FridgeGearLock::ShowFrame() const { LockActs(owner_).ShowMiniGame(kName); }

void FridgeGearLock::Init() {
  if (built_) return;
  LoadSaved();
  view_.Build({.down = [this](int button) { Press(button); },
               .enter = [this](int) { LockActs(owner_).Cursor("CURSOR_HAND"); },
               .leave = [this](int) { LockActs(owner_).Cursor("CURSOR_DEFAULT"); }},
              state_.gears);
  built_ = true;
}

// A saved state is outside input: anything the buttons cannot reach starts
// the lock over, and the start is saved in its place.
void FridgeGearLock::LoadSaved() {
  state_.Reset();
  const platform::Value* saved = puzzle_.Saved(world());
  if (!saved) return;
  if (state_.Load(*saved)) return;
  world().log().Write("room puzzle 'fridge2': bad saved state, starts over: " + saved->dump() +
                      " is no reachable state; starts from {0, 0, 0}");
  state_.Reset();
  puzzle_.Save(world());
}

bool FridgeGearLock::TakesMove() {
  if (!built_ || ending_ || moving_ || LockActs(owner_).Done(kWinEvent)) return false;
  moving_ = true;
  LockActs(owner_).Lock(true);
  return true;
}

void FridgeGearLock::Press(int button) {
  if (!TakesMove()) return;
  Move(GearLockModel::Pressed(state_.gears, button), false);
  LockActs(owner_).Sound(kPressSound);
}

// A move under way refuses the next, which keeps skip and reset out of it.
void FridgeGearLock::Skip() {
  if (!TakesMove()) return;
  Move(GearLockModel::kWin, false);
}

void FridgeGearLock::Reset() {
  if (!TakesMove()) return;
  Move(GearLockModel::kStart, true);
}

void FridgeGearLock::Move(GearLockModel::State to, bool is_reset) {
  state_.gears = to;
  view_.Turn({.to = to, .is_reset = is_reset, .end = [this] { MoveEnd(); }});
}

void FridgeGearLock::MoveEnd() {
  if (state_.gears == GearLockModel::kWin) return Won();
  puzzle_.Save(world());
  moving_ = false;
  LockActs(owner_).Lock(false);
}

// The winning state is not saved; a second arrival grants nothing twice.
void FridgeGearLock::Won() {
  ending_ = true;
  view_.RootInput(false);
  LockActs(owner_).After(kWinWait, [this] {
    moving_ = false;
    if (LockActs(owner_).Done(kWinEvent)) return;
    // The win sequence takes the lock again in the same step.
    LockActs(owner_).Lock(false);
    if (win_) win_();
  });
}

std::vector<std::string> FridgeGearLock::Objects() {
  std::vector<std::string> out = {GearLockView::kRoot};
  for (int i = 1; i <= GearLockModel::kGears; ++i) {
    out.push_back(GearLockView::Button(i));
    out.push_back(GearLockView::Gear(i));
  }
  return out;
}

}  // namespace game::level2
