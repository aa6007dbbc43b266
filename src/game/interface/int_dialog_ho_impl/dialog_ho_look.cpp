/*
 * Draws the completion dialog and passes its input on to the core widget. Init loads the layout,
 * hangs the exit area on the core's body and binds clicks and hover. ShowAnim and HideAnim each
 * run two tracks side by side, a scale on the root and an alpha on the body, both lasting
 * kAnimTime. The end of the scale track reports the event id back under the core's name. Showing
 * adds the core's name to the interface list and hiding calls the matching removal, so the two
 * must stay paired.
 */
#include "game/interface/int_dialog_ho_impl/dialog_ho_look.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {
constexpr std::string_view kRoot = "obj_int_dialog_ho_root";
constexpr std::string_view kButton = "obj_int_dialog_ho_button";
constexpr std::string_view kExit = "obj_int_dialog_ho_exit";
constexpr std::string_view kFocus = "obj_int_dialog_ho_focus";
// The show, its end callback and the content declaration all loop over this array, so a trumpet
// added here is rewound, played and declared with no other change.
constexpr std::string_view kTrumpets[] = {"anm_int_dialog_ho_trumpet_1",
                                          "anm_int_dialog_ho_trumpet_2"};
}  // namespace

void DialogHoLook::Init() {
  SetConstant("DIRECTION", 0);
  platform::Platform& platform = world().platform();
  // A layout already in the scene is kept; the steps below still run and bind the handlers again.
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  platform.scene().Attach(kExit, DialogHoWidget::kBody);
  platform.scene().SetNum(kExit, Num::pos_z, -1);
  WireClicks();
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  using HoverEntry = decltype(CommonImplDialogs::DialogButtonMouseEnter) CommonImplDialogs::*;
  // The argument is a pointer to a hub member, so the hub's function is read when the mouse event
  // fires, not when Init runs. Both entries must have the same type for this one lambda maker to
  // serve them.
  auto rules = [w](HoverEntry entry) {
    return [w, entry](const Value&) { (w->hubs().common_impl.*entry)("int_dialog_ho_button"); };
  };
  platform.scene().SetHandler(
      kButton, InputEvent::MouseEnter,
      platform::Handler{owner, rules(&CommonImplDialogs::DialogButtonMouseEnter)});
  platform.scene().SetHandler(
      kButton, InputEvent::MouseLeave,
      platform::Handler{owner, rules(&CommonImplDialogs::DialogButtonMouseLeave)});
  // The exit area and the focus area only change the cursor, unlike the button, whose hover goes
  // through the common hub.
  Hover(std::string(kExit), "CURSOR_DOWN");
  Hover(std::string(kFocus), "CURSOR_HAND");
}

// The cursor name is captured by value, because the handler outlives the call and its temporary
// strings.
void DialogHoLook::Hover(const std::string& area, const std::string& cursor) {
  platform::Platform& platform = world().platform();
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  platform.scene().SetHandler(area, InputEvent::MouseEnter, platform::Handler{owner,
      [w, cursor](const Value&) { ho::SetCursor(*w, cursor); }});
  platform.scene().SetHandler(area, InputEvent::MouseLeave, platform::Handler{owner,
      [w](const Value&) { ho::SetCursor(*w, "CURSOR_DEFAULT"); }});
}

void DialogHoLook::WireClicks() {
  platform::Platform& platform = world().platform();
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  // All three areas do the same thing: a press anywhere on them reaches the core's MouseDown, and
  // the core is looked up at that moment, so a press without one does nothing.
  for (std::string_view area : {kButton, kExit, kFocus})
    platform.scene().SetHandler(area, InputEvent::MouseDown,
                                platform::Handler{owner, [w](const Value&) {
                                  if (auto* core = w->FindAs<DialogHoWidget>(DialogHoWidget::kName))
                                    core->MouseDown();
                                }});
}

void DialogHoLook::ShowAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  world().hubs().interface.AddIntToList(std::string(DialogHoWidget::kName));
  ho::PlaySfx(world(), "audio/aud_ho_win");
  // The trumpets are stopped and put back to frame 0 before the dialog grows, so a repeated show
  // doesn't open on the frame where the last one ended.
  for (std::string_view t : kTrumpets) {
    platform.anims().Stop(t);
    platform.scene().SetNum(t, Num::frame, 0);
  }
  World* w = &world();
  auto report = overlays::ReportEnd(world(), DialogHoWidget::kName, event_id);
  platform.tracks().Play(kRoot, TrackTarget::ScalePair(),
                         {{0.0, 2, {0, 0}}, {kAnimTime, 2, {1, 1}}}, false, [w, report] {
                           // The report goes first and the trumpets start after it, once the root
                           // is at full size. Each is checked for existence again, since this runs
                           // later than the show itself.
                           report();
                           for (std::string_view t : kTrumpets)
                             if (w->platform().scene().Exists(t)) w->platform().anims().Play(t, "DoAnim");
                         });
  // Alpha is held at 0 until 0.3 and then rises to 1 at 0.6, so the body appears only in the
  // second half of the scaling.
  platform.tracks().Play(DialogHoWidget::kBody, TrackTarget::Of(Num::alp),
                         {{0.0, 2, {0}}, {0.3, 2, {0}}, {kAnimTime, 2, {1}}}, false);
}

void DialogHoLook::HideAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  world().hubs().interface.RemoveIntFromList();
  ho::PlaySfx(world(), "audio/aud_get_inv_sfx");
  platform.tracks().Play(kRoot, TrackTarget::ScalePair(),
                         {{0.0, 1, {1, 1}}, {kAnimTime, 1, {0, 0}}}, false,
                         overlays::ReportEnd(world(), DialogHoWidget::kName, event_id));
  // The mirror of the show: alpha is already 0 at 0.3 and is held there to 0.6, while the root
  // goes on shrinking.
  platform.tracks().Play(DialogHoWidget::kBody, TrackTarget::Of(Num::alp),
                         {{0.0, 1, {1}}, {0.3, 1, {0}}, {kAnimTime, 1, {0}}}, false);
  const std::string room = ho::RoomOnScreen(world());
  // The room's operation is called right after the tracks are started, not from their end
  // callback. With no module for the room on screen the call is skipped.
  if (const GameModule* module = world().Find(room)) module->CallOperation("CompleteAnimFunc");
}

ContentDeclaration DialogHoLook::DeclaredContent() const {
  ContentDeclaration declared{.objects = DeclaredNames({kName, kRoot, kButton, kExit, kFocus})};
  declared.objects.insert(declared.objects.end(), std::begin(kTrumpets), std::end(kTrumpets));
  return declared;
}

}  // namespace game
