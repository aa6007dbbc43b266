/*
 * Runs a character dialogue: a portrait scene attached under the look, a phrase with an optional
 * name plate, and a continue area. Show, ChangePhrase and Hide each start an animation, and
 * EventAnimEnd carries on from the id the look reports. A phrase change takes two animations, with
 * the text swapped between them. The portrait's name is held from Show until EndHide, which
 * detaches the portrait, and the hub's skip_click flag carries a skip through to the closing
 * report.
 */
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"

#include <fmt/format.h>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/operation_args.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr double kBehind = -1000;
constexpr double kCaptionMargin = 10;

}  // namespace

DialogCharacterWidget::DialogCharacterWidget() : HudWidget(std::string(kName)) {
  // Missing arguments get defaults: an empty object name here, and for ChangePhrase an empty text
  // id, phrase number 1 and no character name.
  DefineOperation("Show", [this](const Value& args) { Show(TextArg(args, 0).value_or("")); });
  DefineOperation("ChangePhrase", [this](const Value& args) {
    ChangePhrase(TextArg(args, 0).value_or(""), IntArg(args, 1).value_or(1), TextArg(args, 2));
  });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("SkipClick", [this](const Value&) { SkipClick(); });
}

void DialogCharacterWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("dialog_character", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  // Init may run again, so the old subscription is dropped before a new one is taken; otherwise
  // each reload would update the look once per Init.
  if (reload_ != platform::kNoSubscription) platform.bus().Unsubscribe(reload_);
  World* w = &world();
  reload_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("dialog_character"); });
  object_current_.reset();
  text_id_.clear();
  char_name_.reset();
  // A skip left over from an earlier dialogue must not count for the next one.
  world().hubs().interface.skip_click = false;
}

bool DialogCharacterWidget::Destroy() {
  if (reload_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(reload_);
  reload_ = platform::kNoSubscription;
  return true;
}

DialogCharacterLookCalls* DialogCharacterWidget::Look() const {
  return world().FindAs<DialogCharacterLookCalls>(DialogCharacterLookCalls::kName);
}

// "dlg_" + the room's short name + "_" + the dialogue's object.
std::string DialogCharacterWidget::PortraitName(const std::string& object_name) const {
  // For a room whose short name is "attic" and the object "guard" the result is "dlg_attic_guard".
  // When no short name can be derived, the room's full name is used.
  const auto* room = world().FindAs<RoomModule>(RoomModule::kName);
  const std::string current = room ? room->GetCurrent() : std::string();
  return "dlg_" + GetObjectName(current).value_or(current) + "_" + object_name;
}

void DialogCharacterWidget::Show(const std::string& object_name) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  DialogCharacterLookCalls* look = Look();
  if (!look) {
    world().log().Write("int_dialog_character: its look is not loaded; nothing shown");
    return;
  }
  // Input stays off until the look reports the end of "show", so the opening animation cannot be
  // clicked through.
  overlays::SetInput(scene, DialogCharacterLookCalls::kName, false);
  object_current_ = PortraitName(object_name);
  if (overlays::OnDevice(world())) {
    // With an empty object name the report carries the portrait's name, so the event is not left
    // nameless.
    const std::string reported = object_name.empty() ? *object_current_ : object_name;
    overlays::Report(world(), Value{{"event", "cutscene_start"}, {"name", reported}});
  }
  overlays::SetSwitches(scene, kName, true);
  SizeContinueArea();
  look->ShowAnim("show");
  // The portrait is optional: without its scene the dialogue still opens, and only the log tells
  // of it. Its depth is set to -1000 to put it behind the look's other parts.
  if (scene.Exists(*object_current_)) {
    scene.SetNum(*object_current_, Num::pos_z, kBehind);
    scene.Attach(*object_current_, DialogCharacterLookCalls::kName);
  } else {
    world().log().Write(fmt::format("int_dialog_character: no portrait scene '{}'",
                                    *object_current_));
  }
}

// The caption is anchored at its right edge.
void DialogCharacterWidget::SizeContinueArea() {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* caption = scene.Find(DialogCharacterLookCalls::kContinueText);
  const std::string_view area = DialogCharacterLookCalls::kContinue;
  // Without the caption or the area, the input rectangle stays as it was.
  if (!caption || !scene.Exists(area)) return;
  const platform::Vec2 drawn = scene.DrawnSize(*caption);
  // For a caption drawn 120 by 30, w is 130 and h is 40. The rectangle runs from -130 to 10
  // across, a margin of 10 past each end of the caption, and from -20 to 20 down, which shares the
  // vertical margin as 5 above and 5 below.
  const double w = kCaptionMargin + drawn.x;
  const double h = kCaptionMargin + drawn.y;
  scene.SetNum(area, Num::inputrect_init, 1);
  scene.SetNum(area, Num::inputrect_x, -w);
  scene.SetNum(area, Num::inputrect_y, -h / 2);
  scene.SetNum(area, Num::inputrect_w, w + kCaptionMargin);
  scene.SetNum(area, Num::inputrect_h, h);
}

// Only stores the phrase and starts the first animation; the scene gets the text when
// "change_begin" is reported. If a second call comes before that report, its values replace the
// first ones.
void DialogCharacterWidget::ChangePhrase(const std::string& new_text_id, int phr_num,
                                         const std::optional<std::string>& char_name) {
  text_id_ = new_text_id;
  char_name_ = char_name;
  if (DialogCharacterLookCalls* look = Look()) look->ChangeBeginAnim("change_begin", phr_num);
}

bool DialogCharacterWidget::Hide() {
  platform::SceneGraph& scene = world().platform().scene();
  overlays::SetInput(scene, DialogCharacterLookCalls::kName, false);
  // The look's "hide" report leads to EndHide; with no look there is no report, so the closing
  // work is done directly.
  if (DialogCharacterLookCalls* look = Look())
    look->HideAnim("hide");
  else
    EndHide();
  return true;
}

bool DialogCharacterWidget::SkipClick() {
  // Set before the rules are called, so that if they close the dialogue during the call, EndHide
  // already reports it as skipped. This method does not hide anything itself.
  world().hubs().interface.skip_click = true;
  const GameModule* rules = world().Find("common_impl");
  if (!rules || !rules->CallOperation("DialogCharacterSkipClick"))
    world().log().Write("int_dialog_character: common_impl.DialogCharacterSkipClick is not "
                        "available; skipped");
  return true;
}

void DialogCharacterWidget::ContinueClick(const Value& /*answer*/) {}

void DialogCharacterWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  DialogCharacterLookCalls* look = Look();
  if (event_id == "show" || event_id == "change_proc") {
    overlays::SetInput(scene, DialogCharacterLookCalls::kName, true);
  } else if (event_id == "change_begin") {
    scene.SetParam(DialogCharacterLookCalls::kPhraseText, "text", text_id_);
    // An empty name counts as no name: the plate turns transparent and its text is cleared, so the
    // previous speaker's name does not remain. The name "guard" gives the text
    // "str_dialog_character_guard".
    const bool named = char_name_.has_value() && !char_name_->empty();
    scene.SetNum(DialogCharacterLookCalls::kNamePlate, Num::alp, named ? 1.0 : 0.0);
    scene.SetParam(DialogCharacterLookCalls::kNameText, "text",
                   named ? std::string(DialogCharacterLookCalls::kNamePlatePrefix) + *char_name_
                         : std::string());
    if (look) look->ChangeProcAnim("change_proc");
  } else if (event_id == "hide") {
    EndHide();
  }
}

// Reached from the look's "hide" report or straight from Hide when there is no look. The portrait
// is detached and not destroyed, and its name is reset last because both the detaching and the
// report read it.
void DialogCharacterWidget::EndHide() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  overlays::SetSwitches(scene, kName, false);
  if (object_current_ && scene.Exists(*object_current_)) scene.Detach(*object_current_);
  if (overlays::OnDevice(world())) {
    // Taken by reference, so the reset after the report clears the hub's own flag and one skip is
    // reported for one dialogue only.
    bool& skip_click = world().hubs().interface.skip_click;
    overlays::Report(world(), Value{{"event", "cutscene_end"},
                                    {"name", object_current_.value_or("")},
                                    {"skip", skip_click ? "yes" : "no"}});
    skip_click = false;
  }
  object_current_.reset();
}

}  // namespace game
