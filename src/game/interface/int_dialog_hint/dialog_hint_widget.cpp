/*
 * Runs a dialog that shows a room's thumbnail and title and sends the player there on a click.
 * Init places the root and wires the hover handlers once; the click handlers are bound in Show,
 * because they carry the room. A click goes through MouseDown, which changes room and then closes
 * the dialog through the hub, ending in Hide. The shown_ flag pairs Show with Hide, while the
 * body's input number decides whether a click counts.
 */
#include "game/interface/int_dialog_hint/dialog_hint_widget.h"

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {
constexpr int kFadeKind = 2;
constexpr double kCentreX = 512;
constexpr double kCentreY = 384;
}  // namespace

void DialogHintWidget::Init(int pos_z) {
  // Without a root there is nothing to place or wire, so Init stops before touching the scene
  // objects.
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  shown_ = false;
  WireHover();
}

void DialogHintWidget::WireHover() {
  platform::Platform& platform = world().platform();
  // Handlers are registered under the owner current at Init, which ties them to that lifetime.
  const platform::OwnerId owner = platform.lifetime().Current();
  auto cursor = [this, owner](std::string_view constant) {
    return platform::Handler{owner, [this, constant](const Value&) {
                               overlays::SetCursor(world(), constant);
                             }};
  };
  platform.scene().SetHandler(kTeleport, platform::InputEvent::MouseEnter, cursor("CURSOR_HAND"));
  platform.scene().SetHandler(kTeleport, platform::InputEvent::MouseLeave,
                              cursor("CURSOR_DEFAULT"));
  // The button adds a focus-sprite fade to the cursor change; the wider teleport area changes the
  // cursor alone.
  auto hover = [this, owner](bool enter) {
    return platform::Handler{owner, [this, enter](const Value&) {
                               const char* shown = enter ? "CURSOR_HAND" : "CURSOR_DEFAULT";
                               overlays::SetCursor(world(), shown);
                               HoverFade(world().platform(), kButtonFocus, enter, kHoverTime);
                             }};
  };
  platform.scene().SetHandler(kButton, platform::InputEvent::MouseEnter, hover(true));
  platform.scene().SetHandler(kButton, platform::InputEvent::MouseLeave, hover(false));
}

void DialogHintWidget::PlaySfx(std::string_view path) {
  world().hubs().common_impl.PlayAudio("sfx", std::string(path), {});
}

// The track starts at `from` and reaches `to` after 0.3; `end` may be empty, as it is when
// showing.
void DialogHintWidget::Fade(double from, double to, std::function<void()> end) {
  world().platform().tracks().Play(kBody, TrackTarget::Of(Num::alp),
                                   {{0.0, 0, {from}}, {kFadeTime, kFadeKind, {to}}}, false,
                                   std::move(end));
}

void DialogHintWidget::Show(const std::string& room) {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  w.hubs().interface.AddIntToList(std::string(kName));
  shown_ = true;
  const auto& progress = w.record().progress;
  // An unknown progress key leaves the chapter empty rather than dereferencing the end iterator.
  const auto current = progress.find(w.record().currentprogress);
  const std::string chapter = current == progress.end() ? "" : current->second.common.chapter;
  scene.SetNum(kThumbnail, Num::visible, 1.0);
  scene.SetParam(kThumbnail, "res", "assets/levels/" + chapter + "/" + room + "/miniback");
  // The body's input is the dialog's switch: a hidden dialog takes no click.
  World* wp = &w;
  // The room is captured by value, since the click comes long after Show has returned.
  const platform::Handler click{w.platform().lifetime().Current(), [wp, room](const Value&) {
                                  if (wp->platform().scene().GetNum(kBody, Num::input) < 0.5) return;
                                  if (auto* self = wp->FindAs<DialogHintWidget>(kName))
                                    self->MouseDown(room);
                                }};
  scene.SetHandler(kTeleport, platform::InputEvent::MouseDown, click);
  scene.SetHandler(kButton, platform::InputEvent::MouseDown, click);
  // A room that has no object name falls back to its own id: "attic" would give the text
  // "pop_attic".
  scene.SetParam(kTitle, "text", "pop_" + GetObjectName(room).value_or(room));
  scene.SetNum(kBody, Num::active, 1.0);
  scene.SetNum(kBody, Num::visible, 1.0);
  scene.SetNum(kBody, Num::input, 1.0);
  scene.SetNum(kBody, Num::pos_x, kCentreX);
  scene.SetNum(kBody, Num::pos_y, kCentreY);
  PlaySfx("audio/aud_zoom_in_zz");
  Fade(0.0, 1.0, {});
}

// The open mark is cleared here at once, without waiting for the fade that DialogHintHide starts.
void DialogHintWidget::MouseDown(const std::string& room) {
  Hubs& hubs = world().hubs();
  hubs.cmn.GotoRoom(room, {});
  hubs.interface.DialogHintHide();
  ClearOpenMark();
  PlaySfx("audio/aud_go_now");
}

bool DialogHintWidget::Hide() {
  // The flag drops before the fade starts, so a second Hide during those 0.3 seconds neither
  // removes another list entry nor restarts the fade.
  if (!shown_) return true;
  shown_ = false;
  world().hubs().interface.RemoveIntFromList();
  // Input goes off before the fade, not after it: the click handler reads this number, so a click
  // on the fading dialog is ignored.
  world().platform().scene().SetNum(kBody, Num::input, 0.0);
  // The body stays active and visible until the fade ends; switching it off earlier would cut the
  // fade short.
  Fade(1.0, 0.0, [this] {
    ClearOpenMark();
    world().hubs().common_impl.DeleteHintFx();
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetNum(kBody, Num::active, 0.0);
    scene.SetNum(kBody, Num::visible, 0.0);
    scene.SetNum(kBody, Num::input, 0.0);
  });
  return true;
}

void DialogHintWidget::ClearOpenMark() {
  world().hubs().common_impl.ClearHintDialogMark();
}

}  // namespace game
