/*
 * Runs the black bar as a small state machine driven by the look's animation reports. Show starts
 * the slide in, the "show" report turns input on, and a click or Hide starts the slide out, whose
 * "hide" report clears up. isalreadyshow_ tells whether a line holds the bar, and pending_ keeps
 * the text of a Show that came while it did. Input is off during both slides.
 */
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_widget.h"

#include <array>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_look_calls.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kText = "txt_int_blackbartext";
// Both the clearing after a slide out and the declared content use this list, so a new speaker
// object is added only here.
constexpr std::array<std::string_view, 5> kSpeakers{
    "anm_blackbartext_lipsing_cyclical", "anm_blackbartext_lipsing_thought",
    "anm_blackbartext_lipsing_book", "anm_blackbartext_lipsing_grandma",
    "spr_blackbartext_lipsing_ho"};

}  // namespace

BlackBarTextWidget::BlackBarTextWidget() : HudWidget(std::string(kName)) {}

void BlackBarTextWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  world().hubs().interface.LoadImplementation("blackbartext", std::nullopt);
  isalreadyshow_ = false;
  pending_.reset();
  SetRootInput(false);
  // Parked above the screen until a line comes: not drawn there.
  platform.scene().SetNum(kName, Num::visible, 0.0);
  // A repeated Init would otherwise leave the earlier handler subscribed beside the new one.
  if (reload_ != platform::kNoSubscription) platform.bus().Unsubscribe(reload_);
  World* w = &world();
  reload_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                     [w](const Value&) {
                                       w->hubs().interface.WideScreenUpdate("blackbartext");
                                     });
}

bool BlackBarTextWidget::Destroy() {
  if (reload_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(reload_);
  reload_ = platform::kNoSubscription;
  return true;
}

BlackBarTextLookCalls* BlackBarTextWidget::Look() const {
  return world().FindAs<BlackBarTextLookCalls>(BlackBarTextLookCalls::kName);
}

// A parent's input switch does not reach its children in the hit test, so
// the click area follows the root: a line that slides or has gone takes no
// click meant for what lies under it (a close-up's close button, the HUD).
void BlackBarTextWidget::SetRootInput(bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::input, on ? 1.0 : 0.0);
  scene.SetNum(BlackBarTextLookCalls::kClickArea, Num::input, on ? 1.0 : 0.0);
}

void BlackBarTextWidget::Show(const std::string& text, const std::optional<Value>& extended) {
  if (isalreadyshow_) {
    // The bar is taken, so the line on it has to slide out first and the new one waits in
    // pending_.
    StartHide(Line{text, extended});
    return;
  }
  ShowNow(text);
}

void BlackBarTextWidget::ShowNow(const std::string& text) {
  isalreadyshow_ = true;
  SetRootInput(false);
  // Init and a finished slide out leave the root invisible, so it is switched on before the slide
  // in starts.
  world().platform().scene().SetNum(kName, Num::visible, 1.0);
  world().platform().scene().SetParam(kText, "text", text);
  if (auto* look = Look()) look->ShowAnim("show");
}

bool BlackBarTextWidget::Hide() {
  if (isalreadyshow_) StartHide(std::nullopt);
  return true;
}

void BlackBarTextWidget::StartHide(std::optional<Line> pending) {
  // With a line waiting the flag stays set, so another Show during the slide comes back here and
  // replaces the waiting line. A plain Hide passes none, which also discards a waiting line.
  if (!pending) isalreadyshow_ = false;
  SetRootInput(false);
  pending_ = std::move(pending);
  if (auto* look = Look()) look->HideAnim("hide");
}

// The root's input is the widget's own switch: the click area dismisses the
// line only once it has arrived.
bool BlackBarTextWidget::MouseDown() {
  if (world().platform().scene().GetNum(kName, Num::input) > 0.5) Hide();
  return true;
}

void BlackBarTextWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show") {
    SetRootInput(true);
    return;
  }
  if (event_id != "hide") return;
  // A speaker may be missing from the scene, hence the check for each.
  for (std::string_view speaker : kSpeakers)
    if (scene.Exists(speaker)) scene.SetNum(speaker, Num::visible, 0);
  std::optional<Line> next = std::move(pending_);
  // A moved-from optional still counts as holding a value, so it is emptied explicitly.
  pending_.reset();
  if (next && next->extended) return ShowNow(next->text);
  // A Show during the slide out has set the flag again and made the root visible; this late report
  // must then leave it so.
  if (!isalreadyshow_) scene.SetNum(kName, Num::visible, 0.0);
}

ContentDeclaration BlackBarTextWidget::DeclaredContent() const {
  ContentDeclaration declared{.objects = DeclaredNames({kName, kText})};
  declared.objects.insert(declared.objects.end(), kSpeakers.begin(), kSpeakers.end());
  return declared;
}

}  // namespace game
