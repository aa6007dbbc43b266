/*
 * Shows a pile of screenshots that zoom to the centre on a click, can be leafed through with
 * arrows and zoom back to their place in the pile. ScreenDown decides between ZoomIn and ZoomOut
 * by the screenshot's scale, and ArrowDown swaps the zoomed one for its neighbour. They share
 * screen_curr_, screen_ and start_, the resting place the zoomed screenshot must return to.
 * slide_animation_ turns further clicks away until the last track of a move has ended. The same
 * actions can be reached through buttons and through named operations, and the rate, feedback and
 * back buttons leave the room.
 */
#include "game/levels/menu/rm_sequel/sequel_room.h"

#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::sequel {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kBlack = "spr_sequel_screen_black";
constexpr std::string_view kButtons = "obj_sequel_btn_screen_hub";
constexpr std::string_view kCircles = "spr_sequel_circles";
constexpr std::string_view kCircle = "spr_sequel_circle";
constexpr std::string_view kText = "txt_sequel_text";
constexpr std::string_view kSneakPeak = "txt_sequel_sneakpeak";
constexpr double kCentreX = 512, kCentreY = 384, kZoomZ = 11, kPileScale = 0.3;
constexpr double kShade = 0.6;
// x, y, z and angle of screenshots 1 to 3 at rest, read with n - 1. ArrowDown takes the resting
// place from here and ZoomIn from the scene, so these numbers must agree with the scene's own
// layout.
constexpr std::array<Resting, 3> kPile = {{{230, 640, 3, 0}, {230, 400, 2, 0}, {230, 160, 1, 0}}};
constexpr std::array<double, 3> kCircleX = {-48, 0, 47};
// Seconds. Neither may be shorter than the tracks it covers: a zoom's last one ends at 0.4, a
// leaf's at 1.3.
constexpr double kZoomTapBlock = 0.7, kLeafTapBlock = 1.3;

constexpr std::string_view kArrowLeft = "btn_sequel_arrow_left";
constexpr std::string_view kArrowRight = "btn_sequel_arrow_right";
constexpr std::string_view kRateButton = "btn_sequel_rate";
constexpr std::string_view kFeedbackButton = "btn_sequel_feedback";
constexpr std::string_view kBackButton = "btn_sequel_back";

std::string Screen(int n) { return "spr_sequel_screen_" + std::to_string(n); }

// Builds one track key as a flat array: Key(0.3, 3, {512, 384}) gives [0.3, 3, 512, 384].
Value Key(double t, int kind, std::initializer_list<double> v) {
  Value key = Value::array({t, kind});
  for (double x : v) key.push_back(x);
  return key;
}

}  // namespace

void SequelRoom::Loaded() {
  DefineOperation("ScreenDown", [this](const Value& args) {
    // The argument may come bare or as the first item of an array, so 2 and [2] mean the same;
    // anything that is not a number becomes 0, which stands for the current screenshot.
    const Value first = args.is_array() && !args.empty() ? args[0] : args;
    ScreenDown(first.is_number() ? first.get<int>() : 0);
  });
  DefineOperation("ArrowDown", [this](const Value& args) {
    const Value first = args.is_array() && !args.empty() ? args[0] : args;
    // Only a negative number leafs backwards; a missing or odd argument goes forwards.
    ArrowDown(first.is_number() && first.get<int>() < 0 ? -1 : 1);
  });
  DefineOperation("BackDown", [this](const Value&) { BackDown(); });
  DefineOperation("SequelDown", [this](const Value&) { SequelDown(); });
  DefineOperation("SequelFeedbackDown", [this](const Value&) { SequelFeedbackDown(); });
}

bool SequelRoom::Init() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(Name())) scene.Attach(Name(), RoomModule::kHub);
  const platform::StringTables& strings = world().platform().strings();
  const std::string text =
      strings.Text("str_sequel_text_1") + "\"" + strings.Text("window_title_ce") + "\"?";
  scene.SetParam(kText, "text", Value(text));
  scene.SetNum(kSneakPeak, Num::alp, 0);
  BindControls();
  return true;
}

// The operations' buttons; a click on the backdrop zooms the screenshot out.
void SequelRoom::BindControls() {
  World& w = world();
  for (int n = 1; n <= kScreens; ++n)
    SetObjectHandler(w, Screen(n), InputEvent::MouseDown, [this, n] { ScreenDown(n); });
  SetObjectHandler(w, kBlack, InputEvent::MouseDown, [this] { ScreenDown(0); });
  SetObjectHandler(w, kArrowLeft, InputEvent::MouseDown, [this] { ArrowDown(-1); });
  SetObjectHandler(w, kArrowRight, InputEvent::MouseDown, [this] { ArrowDown(1); });
  SetObjectHandler(w, kRateButton, InputEvent::MouseDown, [this] { SequelDown(); });
  SetObjectHandler(w, kFeedbackButton, InputEvent::MouseDown, [this] { SequelFeedbackDown(); });
  SetObjectHandler(w, kBackButton, InputEvent::MouseDown, [this] { BackDown(); });
}

void SequelRoom::Click() { world().hubs().common.button_click_sound(); }

void SequelRoom::Play(const std::string& object, std::string_view what, Value keys,
                      std::function<void()> end) {
  world().platform().tracks().Play(object, what, keys, false, std::move(end));
}

void SequelRoom::ShowButtons(bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  // Alpha is not touched here: ZoomIn fades the buttons in with a track of its own, while ZoomOut
  // makes them vanish at once.
  for (Num n : {Num::visible, Num::active, Num::input}) scene.SetNum(kButtons, n, on ? 1 : 0);
}

void SequelRoom::ScreenDown(int number) {
  if (slide_animation_) return;
  // The backdrop passes 0, meaning the screenshot that is zoomed. The range check below also keeps
  // the n - 1 look-ups in the arrays valid.
  const int n = number > 0 ? number : screen_curr_;
  if (n < 1 || n > kScreens) return;
  Click();
  world().hubs().port.TapDown(kZoomTapBlock);
  const std::string target = Screen(n);
  // A scale of exactly 1 marks the zoomed screenshot. This works because ZoomIn and ArrowDown both
  // end their scale track on 1, while one in the pile rests at kPileScale, 0.3.
  if (world().platform().scene().GetNum(target, Num::scale_x) == 1.0)
    ZoomOut(target);
  else
    ZoomIn(target, n);
  // Set after the tracks are started and cleared by the end callback of the circles' track, so
  // that callback must not run inside Play itself.
  slide_animation_ = true;
}

void SequelRoom::ZoomOut(const std::string& target) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kBlack, Num::input, 0);
  ShowButtons(false);
  const Resting r = start_;
  Play(std::string(kBlack), "alp", Value::array({Key(0, 0, {kShade}), Key(0.2, 0, {0})}));
  Play(target, "pos", Value::array({Key(0, 0, {kCentreX, kCentreY}), Key(0.3, 3, {r.x, r.y})}));
  Play(target, "pos_z", Value::array({Key(0, 0, {kZoomZ}), Key(0.1, 0, {r.z})}));
  Play(target, "ang", Value::array({Key(0, 0, {0}), Key(0.3, 3, {r.ang})}));
  Play(target, "scale", Value::array({Key(0, 0, {1, 1}), Key(0.3, 3, {kPileScale, kPileScale})}));
  Play(std::string(kCircles), "alp", Value::array({Key(0, 0, {1}), Key(0.3, 0, {0})}),
       [this] { slide_animation_ = false; });
  // Cleared only now, as the tracks above were built from the copy in r. With screen_ empty
  // ArrowDown does nothing, though screen_curr_ keeps its number.
  start_ = {};
  screen_.clear();
}

void SequelRoom::ZoomIn(const std::string& target, int number) {
  platform::SceneGraph& scene = world().platform().scene();
  screen_curr_ = number;
  screen_ = target;
  // Must be read before any track starts, or the place stored would be one on the way to the
  // centre.
  start_ = {scene.GetNum(target, Num::pos_x), scene.GetNum(target, Num::pos_y),
            scene.GetNum(target, Num::pos_z), scene.GetNum(target, Num::ang)};
  const Resting r = start_;
  scene.SetNum(kBlack, Num::input, 1);
  ShowButtons(true);
  Play(std::string(kBlack), "alp", Value::array({Key(0, 0, {0}), Key(0.2, 0, {kShade})}));
  // The buttons stay clear until 0.1 and are full at 0.4, slightly after the 0.3 at which
  // slide_animation_ is cleared; the tap block of 0.7 lasts longer than both.
  Play(std::string(kButtons), "alp",
       Value::array({Key(0, 0, {0}), Key(0.1, 0, {0}), Key(0.4, 0, {1})}));
  Play(target, "pos", Value::array({Key(0, 0, {r.x, r.y}), Key(0.3, 3, {kCentreX, kCentreY})}));
  Play(target, "pos_z", Value::array({Key(0, 0, {r.z}), Key(0.1, 0, {kZoomZ})}));
  Play(target, "ang", Value::array({Key(0, 0, {r.ang}), Key(0.3, 3, {0})}));
  Play(target, "scale", Value::array({Key(0, 0, {kPileScale, kPileScale}), Key(0.3, 3, {1, 1})}));
  Play(std::string(kCircles), "alp", Value::array({Key(0, 0, {0}), Key(0.3, 0, {1})}),
       [this] { slide_animation_ = false; });
  scene.SetNum(kCircle, Num::pos_x, kCircleX[number - 1]);
}

void SequelRoom::ArrowDown(int way) {
  if (slide_animation_ || screen_curr_ < 1 || screen_.empty()) return;
  Click();
  world().hubs().port.TapDown(kLeafTapBlock);
  const std::string old = Screen(screen_curr_);
  const Resting r = start_;
  // The old screenshot slides out to x 1612 for way 1 or -588 for way -1. Two keys share time 1,
  // so it then jumps to its place in the pile instead of sliding back across the screen.
  Play(old, "pos",
       Value::array({Key(0, 0, {kCentreX, kCentreY}), Key(1, 3, {kCentreX + 1100 * way, kCentreY}),
                     Key(1, 0, {r.x, r.y})}));
  // Keeps the old one in front until 0.8 and lowers it by 0.9, before the jump at 1.
  Play(old, "pos_z",
       Value::array({Key(0, 0, {kZoomZ}), Key(0.8, 0, {kZoomZ}), Key(0.9, 0, {r.z})}));
  Play(old, "ang", Value::array({Key(0, 0, {0}), Key(1, 3, {r.ang})}));
  Play(old, "scale", Value::array({Key(0, 0, {1, 1}), Key(1, 3, {kPileScale, kPileScale})}));
  const double old_x = kCircleX[screen_curr_ - 1];
  int next = screen_curr_ + way;
  // Leafing goes round: forwards from the last screenshot gives kScreens + 1 and becomes 1,
  // backwards from 1 gives 0 and becomes kScreens.
  if (next > kScreens) next = 1;
  if (next < 1) next = kScreens;
  screen_curr_ = next;
  screen_ = Screen(next);
  // From here on start_ belongs to the new screenshot, so that ZoomOut sends it to its own place;
  // the old one's tracks use the copy in r.
  start_ = kPile[next - 1];
  const Resting n = start_;
  Play(std::string(kCircle), "pos_x",
       Value::array({Key(0, 0, {old_x}), Key(0.3, 0, {old_x}), Key(0.3, 0, {kCircleX[next - 1]})}));
  // The circle fades out by 0.3, changes its place at that moment while it can't be seen, and
  // fades in again by 1.
  Play(std::string(kCircle), "alp",
       Value::array({Key(0, 0, {1}), Key(0.3, 3, {0}), Key(0.3, 3, {0}), Key(1, 3, {1})}));
  Play(std::string(kButtons), "alp",
       Value::array({Key(0, 0, {1}), Key(0.3, 0, {0}), Key(1, 0, {0}), Key(1.3, 0, {1})}));
  Play(screen_, "pos", Value::array({Key(0, 0, {n.x, n.y}), Key(0.3, 3, {kCentreX, kCentreY})}));
  Play(screen_, "pos_z", Value::array({Key(0, 0, {kZoomZ}), Key(1, 0, {kZoomZ})}));
  Play(screen_, "ang", Value::array({Key(0, 0, {0}), Key(1, 3, {n.ang})}));
  // At 1.3 this is the last of the screenshot's tracks to end, so it is the one that clears
  // slide_animation_.
  Play(screen_, "scale", Value::array({Key(0, 0, {0.4, 0.4}), Key(1.3, 3, {1, 1})}),
       [this] { slide_animation_ = false; });
  slide_animation_ = true;
}

void SequelRoom::BackDown() {
  Click();
  Hubs& hubs = world().hubs();
  // An is_inmenunow that was never set counts as false and takes the level switch.
  if (hubs.cmn.is_inmenunow.value_or(false))
    hubs.common.GotoRoom("rm_menu", {});
  else
    hubs.common.LevelSwitch("menu", std::string("game"));
}

void SequelRoom::SequelDown() {
  Click();
  // The answer is not looked at: the room goes to the menu whatever the native side returns.
  world().platform().bridge().Call(kRate, Value::object());
  ContentActions(world(), "menu").Travel("rm_menu");
}

void SequelRoom::SequelFeedbackDown() {
  Click();
  world().platform().bridge().Call(kFeedback, Value::object());
  ContentActions(world(), "menu").Travel("rm_menu");
}

ContentDeclaration SequelRoom::DeclaredContent() const {
  std::vector<std::string> objects = {
      std::string(kArrowLeft),      std::string(kArrowRight), std::string(kRateButton),
      std::string(kFeedbackButton), std::string(kBackButton), std::string(kBlack),
      std::string(kButtons),        std::string(kCircles),    std::string(kCircle),
      std::string(kText),           std::string(kSneakPeak)};
  // The screenshots' names are built by number, so a change of kScreens reaches this list by
  // itself, but kPile and kCircleX must be resized by hand.
  for (int n = 1; n <= kScreens; ++n) objects.push_back(Screen(n));
  return {.objects = std::move(objects), .texts = {"str_sequel_text_1", "str_sequel_text_2"}};
}

}  // namespace game::sequel
