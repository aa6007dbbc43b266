/*
 * Turns hover and press events of dialog controls into cursor changes, alpha fades of focus
 * objects and a click sound. An event arrives through a hub entry or as a named operation with a
 * list of arguments, and both routes end in the same method. The hover methods set the cursor,
 * build object names from the control's name and hand them to Fade, which alone starts or stops
 * the alpha tracks. The fade state lives in the scene: Fade reads the current alpha, so a leave in
 * the middle of an enter turns round from where it stands.
 */
#include "game/levels/common/dialogs/dialog_feedback.h"

#include <fmt/format.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr std::string_view kProfileFocus = "spr_dialog_profile_names_focus";
// Added to the x of the row's anchor: a row at x 100 puts the glow at x 105, while y is taken over
// unchanged.
constexpr double kProfileFocusShift = 5.0;

// The row may come as a number or as text: [3] and ["3"] both give 3. An empty list, a value that
// is no list, a fractional number or text without leading digits gives row 0.
int RowArg(const Value& args) {
  if (args.is_array() && !args.empty()) {
    if (args[0].is_number_integer()) return args[0].get<int>();
    if (args[0].is_string()) return std::atoi(args[0].get<std::string>().c_str());
  }
  return 0;
}

}  // namespace

void DialogFeedback::Publish(const GameModule::OperationDefiner& define) {
  PublishHub();
  DefineOperations(define);
}

void DialogFeedback::Init() {}

// The stored lambdas capture this, so the object must stay alive and at its address for as long as
// the hub can call them.
void DialogFeedback::PublishHub() {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.DialogButtonMouseDown = [this](const std::string& d, const std::string& b,
                                     const std::string& p) { DialogButtonMouseDown(d, b, p); };
  hub.DialogButtonMouseEnter = [this](const std::string& n) { DialogButtonMouseEnter(n); };
  hub.DialogButtonMouseLeave = [this](const std::string& n) { DialogButtonMouseLeave(n); };
  hub.DialogCheckMouseEnter = [this](const std::string& n) { DialogCheckMouseEnter(n); };
  hub.DialogCheckMouseLeave = [this](const std::string& n) { DialogCheckMouseLeave(n); };
  hub.DialogScrollMouseEnter = [this](const std::string& d, const std::string& s) {
    DialogScrollMouseEnter(d, s);
  };
  hub.DialogScrollMouseLeave = [this](const std::string& d, const std::string& s) {
    DialogScrollMouseLeave(d, s);
  };
  hub.DialogProfileMouseEnter = [this](int row) { DialogProfileMouseEnter(row); };
  hub.DialogProfileMouseLeave = [this](int row) { DialogProfileMouseLeave(row); };
  // Unlike the entries above, this one belongs to the common hub, although the operation of the
  // same name is defined next to the others.
  world_.hubs().common.HintAdditionalFunc = [this](const std::string& room) {
    HintAdditionalFunc(room);
  };
}

void DialogFeedback::DefineOperations(const GameModule::OperationDefiner& define) {
  using dialogs::TextArg;
  define("DialogButtonMouseDown", [this](const Value& a) {
    DialogButtonMouseDown(TextArg(a, 0), TextArg(a, 1), TextArg(a, 2));
  });
  define("DialogButtonMouseEnter", [this](const Value& a) { DialogButtonMouseEnter(TextArg(a, 0)); });
  define("DialogButtonMouseLeave", [this](const Value& a) { DialogButtonMouseLeave(TextArg(a, 0)); });
  define("DialogCheckMouseEnter", [this](const Value& a) { DialogCheckMouseEnter(TextArg(a, 0)); });
  define("DialogCheckMouseLeave", [this](const Value& a) { DialogCheckMouseLeave(TextArg(a, 0)); });
  define("DialogScrollMouseEnter", [this](const Value& a) {
    DialogScrollMouseEnter(TextArg(a, 0), TextArg(a, 1));
  });
  define("DialogScrollMouseLeave", [this](const Value& a) {
    DialogScrollMouseLeave(TextArg(a, 0), TextArg(a, 1));
  });
  define("DialogProfileMouseEnter", [this](const Value& a) { DialogProfileMouseEnter(RowArg(a)); });
  define("DialogProfileMouseLeave", [this](const Value& a) { DialogProfileMouseLeave(RowArg(a)); });
  define("HintAdditionalFunc", [this](const Value& a) { HintAdditionalFunc(TextArg(a, 0)); });
}

void DialogFeedback::DialogButtonMouseDown(const std::string& dialog, const std::string& button,
                                           const std::string& param) {
  // The three names are only traced; the sound is the same whatever was pressed.
  world_.log().Write(fmt::format("common_impl.DialogButtonMouseDown: dialog '{}', button '{}' {}",
                                 dialog, button, param));
  world_.hubs().common_impl.PlayAudio("sfx", std::string(kClickSound), {.loop = 0, .fade_in = 0.0});
}

void DialogFeedback::DialogButtonMouseEnter(const std::string& name) {
  dialogs::SetCursor(world_, "CURSOR_HAND");
  ForEachButtonFocus(name, [this](const std::string& focus) { Fade(focus, true); });
}

// The glow is switched off only when its fade has ended; doing it at once would cut the fade
// short.
void DialogFeedback::DialogButtonMouseLeave(const std::string& name) {
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  World* w = &world_;
  ForEachButtonFocus(name, [this, w](const std::string& focus) {
    // The callback can run after this method has returned, so it holds its own copy of the name
    // and a pointer to the world rather than references to locals.
    Fade(focus, false, [w, focus] {
      w->platform().scene().SetNum(focus, Num::visible, 0);
      w->platform().scene().SetNum(focus, Num::active, 0);
    });
  });
}

// A button's focus sprite and, with full effects, its focus animation, shown.
void DialogFeedback::ForEachButtonFocus(const std::string& name,
                                        const std::function<void(const std::string&)>& fn) {
  // For "dialog_ok" the pair is "spr_dialog_ok_focus" and "anm_dialog_ok_focus". The sprite
  // decides for both: without it the animation is not touched either.
  const std::string sprite = "spr_" + name + "_focus";
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(sprite)) return;
  for (const std::string& focus : {sprite, "anm_" + name + "_focus"}) {
    if (!scene.Exists(focus) || (focus != sprite && !FullEffects())) continue;
    // An earlier leave may have hidden the object, so it is shown before fn starts a fade. On a
    // leave with alpha already 0, Fade runs its end callback at once and hides it again.
    scene.SetNum(focus, Num::visible, 1);
    scene.SetNum(focus, Num::active, 1);
    fn(focus);
  }
}

void DialogFeedback::DialogCheckMouseEnter(const std::string& name) {
  dialogs::SetCursor(world_, "CURSOR_HAND");
  const std::string base = "dialog_" + name;
  // For "sound" these are "spr_dialog_sound_focus", "anm_dialog_sound_check_focus" and
  // "spr_dialog_sound_check_focus". Names without an object in the scene are passed over by Fade,
  // so a check box need not have all three.
  FadeAll({"spr_" + base + "_focus", "anm_" + base + "_check_focus", "spr_" + base + "_check_focus"},
          true);
}

void DialogFeedback::DialogCheckMouseLeave(const std::string& name) {
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  const std::string base = "dialog_" + name;
  // No end callback here: after the fade these objects keep their visible and active flags and
  // merely stand at alpha 0, unlike the button glows.
  FadeAll({"spr_" + base + "_check_focus", "anm_" + base + "_check_focus", "spr_" + base + "_focus"},
          false);
}

void DialogFeedback::DialogScrollMouseEnter(const std::string& dialog, const std::string& slider) {
  dialogs::SetCursor(world_, "CURSOR_HAND");
  ScrollFocus(dialog, slider, true);
}

void DialogFeedback::DialogScrollMouseLeave(const std::string& dialog, const std::string& slider) {
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  ScrollFocus(dialog, slider, false);
}

void DialogFeedback::ScrollFocus(const std::string& dialog, const std::string& slider, bool in) {
  // Dialog "options" with slider "music" gives "dialog_options_music", and from it
  // "spr_dialog_options_music_header_focus" among others.
  const std::string base = "dialog_" + dialog + "_" + slider;
  FadeAll({"spr_" + base + "_scroll_slider_focus", "anm_" + base + "_scroll_slider_focus",
           "spr_" + base + "_header_focus"},
          in);
}

// One focus sprite serves all rows, so it is moved to the hovered row before it fades in.
void DialogFeedback::DialogProfileMouseEnter(int row) {
  dialogs::SetCursor(world_, "CURSOR_HAND");
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string anchor = fmt::format("obj_dialog_profile_names_{}", row);
  if (!scene.Exists(kProfileFocus)) return;
  // The anchor may hang under another parent than the sprite, so its place is asked for in the
  // coordinates of the sprite's parent. Without a placement the glow keeps its last position but
  // still fades in.
  if (const auto at = scene.PlacementIn(anchor, scene.ParentName(kProfileFocus))) {
    scene.SetNum(kProfileFocus, Num::pos_x, at->x + kProfileFocusShift);
    scene.SetNum(kProfileFocus, Num::pos_y, at->y);
  }
  Fade(std::string(kProfileFocus), true);
}

// The row does not matter, since the rows share one glow.
void DialogFeedback::DialogProfileMouseLeave(int /*row*/) {
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  Fade(std::string(kProfileFocus), false);
}

// The hint effect of a room is the object "obj_hint_" + its target.
void DialogFeedback::HintAdditionalFunc(const std::string& room) {
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return;
  Value& marks = rules->state().show_hint;
  if (!marks.is_object()) return;
  const auto it = marks.find(room);
  if (it == marks.end() || !it->is_string()) return;
  // Copied out of the table, because the erasing below would destroy the string the iterator
  // refers to.
  const std::string target = it->get<std::string>();
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string effect = "obj_hint_" + target;
  if (scene.Exists(effect)) scene.Delete(effect);
  // Both keys go, the target's and the room's; erasing a key that is absent changes nothing.
  marks.erase(target);
  marks.erase(room);
  // The HUD publishes no table of shown hidden-object hints: nothing more to clear.
}

// When the object is missing, or is an animation in performance mode, the method returns without
// running end, so nothing vital may hang on that callback.
void DialogFeedback::Fade(const std::string& object, bool in, std::function<void()> end) {
  platform::Platform& platform = world_.platform();
  if (!platform.scene().Exists(object)) return;
  if (object.starts_with("anm_") && !FullEffects()) return;
  const double from = platform.scene().GetNum(object, Num::alp);
  const double to = in ? 1.0 : 0.0;
  // The time shrinks with the distance left, which keeps the speed constant. With 0.3 seconds for
  // a full fade and alpha at 0.4, fading in takes 0.3 * 0.6 = 0.18 seconds and fading out 0.3 *
  // 0.4 = 0.12.
  const double seconds = AnimTime() * (in ? 1.0 - from : from);
  if (seconds <= 0.0) {
    // Already there: stop a fade still running the other way, then end.
    platform.tracks().Stop(object, TrackTarget::Of(Num::alp));
    // Also reached when the animation time is 0; the alpha then jumps straight to its goal.
    platform.scene().SetNum(object, Num::alp, to);
    if (end) end();
    return;
  }
  // The first key is the alpha just read, so a fade that replaces a running one starts without a
  // jump.
  platform.tracks().Play(object, TrackTarget::Of(Num::alp), {{0.0, 0, {from}}, {seconds, 0, {to}}},
                         false, std::move(end));
}

void DialogFeedback::FadeAll(std::initializer_list<std::string> objects, bool in) {
  for (const std::string& object : objects) Fade(object, in);
}

double DialogFeedback::AnimTime() const {
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  // The 0.3 seconds stand in when the common_impl module is not found.
  return rules ? rules->state().animtime : 0.3;
}

bool DialogFeedback::FullEffects() const {
  return world_.platform().settings().PerformanceMode() == 0;
}

}  // namespace game
