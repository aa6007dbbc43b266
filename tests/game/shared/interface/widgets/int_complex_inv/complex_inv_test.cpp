// The complex inventory window's states, the object it lends, the back
// key, and the loading shell.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/hud_extras_modules.h"
#include "support/framework/overlays_rig.h"

namespace game {
namespace {

using platform::Num;
using State = ComplexInvWidget::State;

constexpr const char* kCloseUp = "obj_complex_amulet";

// Registers the window and the loading shell with their looks, launches, then adds the window and
// one close-up object for it to lend. Registration comes before the launch and the scene work
// after it.
class ComplexRig : public testing_support::OverlaysRig {
 public:
  ComplexRig() {
    Register<ComplexInvWidget>(ComplexInvWidget::kPath);
    Register<ComplexInvLook>(ComplexInvLook::kPath);
    Register<LoadingWidget>(LoadingWidget::kPath);
    Register<LoadingLook>(LoadingLook::kPath);
    // A fatal assertion returns from its function and cannot be used in a constructor, so a failed
    // launch is only recorded here.
    EXPECT_TRUE(Launch());
    platform().Dispatch([&] {
      hud().CustomWidgetAdd("InterfaceWidget_ComplexInv", std::string(ComplexInvWidget::kPath),
                            std::string(ComplexInvWidget::kName), 9);
      scene().Create(platform::ObjectKind::Spr, kCloseUp, platform::roots::kLevel);
      // The position is deliberately not zero, so the later check for 0, 0 proves that the window
      // moved the object.
      scene().SetParams(kCloseUp, {{"pos_x", 300}, {"pos_y", 200}, {"width", 50}});
    });
  }
  ComplexInvWidget& window() { return *world().FindAs<ComplexInvWidget>(ComplexInvWidget::kName); }
  void Show(const std::string& object = kCloseUp) {
    platform().Dispatch([&] { window().Show(object); });
  }
  void Hide() {
    platform().Dispatch([&] { window().Hide(); });
  }
  // Half a tick is added so that a wait never ends right on a tick boundary, where rounding could
  // decide whether the last step ran.
  void Wait(double seconds) { platform().Advance(seconds + platform::Platform::kTick / 2); }
  double Root(platform::Num n) { return scene().GetNum(ComplexInvWidget::kName, n); }
};

// A new rig is already hidden, so there is nothing to do. The function exists to fill the same
// slot in the table as the others.
void Hidden(ComplexRig&) {}
// The fade takes between 0.25 and 0.35 s, as the lending test shows, so 0.1 s stops inside it.
void Showing(ComplexRig& r) {
  r.Show();
  r.Wait(0.1);
}
void Shown(ComplexRig& r) {
  r.Show();
  r.Wait(0.35);
}
// Goes through the shown state first, because a hide is ignored while the window is still showing.
void Hiding(ComplexRig& r) {
  Shown(r);
  r.Hide();
  r.Wait(0.1);
}

// Tries both calls in each of the four states. Only two pairs change anything, Show when hidden
// and Hide when shown; a call during a fade is dropped, not queued.
TEST(ComplexInvWidget, StateTable) {
  struct Case {
    const char* name;
    void (*reach)(ComplexRig&);
    State before;
    bool show;  // else Hide
    State after;
  };
  const std::vector<Case> cases = {
      {"hidden, Show: showing", Hidden, State::hidden, true, State::showing},
      {"hidden, Hide: nothing", Hidden, State::hidden, false, State::hidden},
      {"showing, Show: nothing", Showing, State::showing, true, State::showing},
      {"showing, Hide: nothing", Showing, State::showing, false, State::showing},
      {"shown, Show: nothing", Shown, State::shown, true, State::shown},
      {"shown, Hide: hiding", Shown, State::shown, false, State::hiding},
      {"hiding, Show: nothing", Hiding, State::hiding, true, State::hiding},
      {"hiding, Hide: nothing", Hiding, State::hiding, false, State::hiding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComplexRig rig;
    c.reach(rig);
    // Makes sure the helper reached the state named in the row, or the result after the call would
    // mean nothing.
    ASSERT_EQ(rig.window().GetState(), c.before);
    // Being on screen means fully shown, so it is false during both fades although the window is
    // visible then.
    EXPECT_EQ(rig.window().IsOnScreen(), c.before == State::shown);
    if (c.show)
      rig.Show();
    else
      rig.Hide();
    EXPECT_EQ(rig.window().GetState(), c.after);
  }
}

// The window borrows the object: it takes it under its own look at the origin, and after the fade
// out puts it into storage, not back under the level it came from.
TEST(ComplexInvWidget, LendsTheObjectForTheShowAndParksItAfter) {
  ComplexRig rig;
  rig.Show();
  EXPECT_EQ(rig.scene().ParentName(kCloseUp), ComplexInvWidget::kLookRoot);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(kCloseUp, Num::pos_x), 0.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(kCloseUp, Num::pos_y), 0.0);
  // At the first moment the window is visible but fully transparent and takes no input. Input
  // comes with the end of the fade.
  EXPECT_DOUBLE_EQ(rig.Root(Num::alp), 0.0);
  EXPECT_DOUBLE_EQ(rig.Root(Num::visible), 1.0);
  EXPECT_DOUBLE_EQ(rig.Root(Num::input), 0.0);
  rig.Wait(0.25);
  EXPECT_FALSE(rig.window().IsOnScreen());
  rig.Wait(0.1);
  EXPECT_TRUE(rig.window().IsOnScreen());
  EXPECT_DOUBLE_EQ(rig.Root(Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(rig.Root(Num::input), 1.0);
  EXPECT_EQ(rig.window().GetCurrentName(), kCloseUp);

  rig.Hide();
  // Input goes off at once, before the fade out has run.
  EXPECT_DOUBLE_EQ(rig.Root(Num::input), 0.0);
  rig.Wait(0.35);
  EXPECT_EQ(rig.window().GetState(), State::hidden);
  EXPECT_DOUBLE_EQ(rig.Root(Num::active), 0.0);
  EXPECT_DOUBLE_EQ(rig.Root(Num::visible), 0.0);
  EXPECT_EQ(rig.scene().ParentName(kCloseUp), platform::roots::kStorage);
  // The name is kept after hiding, so it tells the last object shown, not whether one is on
  // screen.
  EXPECT_EQ(rig.window().GetCurrentName(), kCloseUp);
  // A missing object opens nothing.
  rig.Show("obj_complex_nowhere");
  // The failed show must leave the state and the remembered name as they were.
  EXPECT_EQ(rig.window().GetState(), State::hidden);
  EXPECT_EQ(rig.window().GetCurrentName(), kCloseUp);
}

// The query used here also acts: on a fully shown window it returns true and starts the hiding, so
// the order of the calls matters.
TEST(ComplexInvWidget, TheBackKeyClosesOnlyAFullyShownWindow) {
  ComplexRig rig;
  rig.Add(InterfaceWidget_Window);
  rig.world().game().room_names = {"rm_hall"};
  auto* back = rig.Widget<WindowWidget>("int_window");
  ASSERT_NE(back, nullptr);
  rig.Show();
  rig.Wait(0.1);
  // Only 0.1 s into the fade in, the query must return false and leave the window showing.
  EXPECT_EQ(back->GetIntShown(std::nullopt), std::optional<bool>(false));
  EXPECT_EQ(rig.window().GetState(), State::showing);
  rig.Wait(0.25);
  // 0.1 + 0.25 = 0.35 s have passed, so the window is fully shown and this call closes it.
  EXPECT_EQ(back->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_EQ(rig.window().GetState(), State::hiding);
  // The window is now hiding, so a second query finds nothing to close.
  EXPECT_EQ(back->GetIntShown(std::nullopt), std::optional<bool>(false));
  rig.Wait(0.35);
  EXPECT_EQ(rig.window().GetState(), State::hidden);
}

// The loading module only sets up its nodes: the look hangs under the widget's root, the root
// waits in storage, and the look has no children to draw.
TEST(LoadingWidget, KeepsItsLookUnderItsRootAndShowsNothing) {
  ComplexRig rig;
  rig.platform().Dispatch([&] {
    // Init is called by hand on the loaded module, and only if it really is a service module.
    if (auto* shell = dynamic_cast<ServiceModule*>(rig.world().LoadModule(LoadingWidget::kPath)))
      shell->Init();
  });
  EXPECT_EQ(rig.scene().ParentName(LoadingWidget::kLookRoot), LoadingWidget::kName);
  EXPECT_EQ(rig.scene().ParentName(LoadingWidget::kName), platform::roots::kStorage);
  EXPECT_TRUE(rig.scene().ChildNames(LoadingWidget::kLookRoot).empty());
}

}  // namespace
}  // namespace game
