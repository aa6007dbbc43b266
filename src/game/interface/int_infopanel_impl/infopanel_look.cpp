/*
 * Slides the info panel between its hidden and shown heights and picks the id of its text.
 * ShowAnim and HideAnim start the slide; AnimEnded completes the change, opening input after
 * "show" and switching the content off after "hide".
 */
#include "game/interface/int_infopanel_impl/infopanel_look.h"

#include <cmath>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr int kSlideKind = 3;
}  // namespace

InfoPanelLook::InfoPanelLook() : PlacedLook({"int_infopanel", kPath, 0, 0}) {
  DefineOperation("UpdateInfoText", [this](const platform::Value&) { UpdateInfoText(); });
}

// The slots mirror each other around x = 0: -656 and 656 when wide, -485 and 485 when narrow.
void InfoPanelLook::Placed(bool wide) {
  platform::SceneGraph& scene = world().platform().scene();
  const double x = wide ? kSlotWideX : kSlotNarrowX;
  scene.SetNum(kResetSlot, Num::pos_x, x);
  scene.SetNum(kCdSlot, Num::pos_x, -x);
}

void InfoPanelLook::ShowAnim(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kContent, Num::active, 1);
  scene.SetNum(kContent, Num::visible, 1);
  // Must be set before UpdateInfoText, which writes nothing while the panel counts as hidden.
  shown_ = true;
  UpdateInfoText();
  // A showing always starts from the bottom.
  scene.SetNum(kPanel, Num::pos_y, kHiddenY);
  Slide(kShownY, event_id);
}

void InfoPanelLook::HideAnim(const std::string& event_id) {
  // Input closes at once, but the content stays visible until the slide has ended.
  world().platform().scene().SetNum(kContent, Num::input, 0);
  shown_ = false;
  Slide(kHiddenY, event_id);
}

void InfoPanelLook::Slide(double to, const std::string& event_id) {
  platform::Platform& platform = world().platform();
  // A hide begun at y = 30 runs from 30 to 74, still in the full 0.4 s.
  const double from = platform.scene().GetNum(kPanel, Num::pos_y);
  platform.tracks().Play(kPanel, TrackTarget::Of(Num::pos_y),
                         {{0.0, kSlideKind, {from}}, {kSlideTime, kSlideKind, {to}}}, false,
                         overlays::ReportEnd(world(), "int_infopanel", event_id));
}

void InfoPanelLook::AnimEnded(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show") {
    scene.SetNum(kContent, Num::input, 1);
  } else if (event_id == "hide") {
    scene.SetNum(kContent, Num::active, 0);
    scene.SetNum(kContent, Num::visible, 0);
  }
}

std::string InfoPanelLook::InfoName() const {
  Hubs& hubs = world().hubs();
  // The running mini-game's name comes first; the current room's object name is used only when
  // there is none.
  std::string name = hubs.common_impl.CurrentMiniGame().value_or("");
  if (name.empty()) {
    const auto* room = world().FindAs<RoomModule>(RoomModule::kName);
    name = hubs.common.GetObjectName(room ? room->GetCurrent() : "").value_or("");
  }
  const std::string zone = hubs.common.GetCurrentSubRoom().value_or("");
  const std::string game_room = hubs.common.GetCurrentRoom().value_or("");
  // An open zone overrides the name found so far, except in rooms whose name starts with "mg". If
  // the zone has no object name, the earlier one stays.
  if (!zone.empty() && !game_room.starts_with("mg"))
    name = hubs.common.GetObjectName(zone).value_or(name);
  return name;
}

std::string InfoPanelLook::InfoTextId() const {
  const std::string name = InfoName();
  // The name "box" gives "ifo_box"; if the module "mg_box" exists and its GetInfo returns "2", the
  // id becomes "ifo_box_2".
  std::string id = "ifo_" + name;
  if (auto* game = world().FindAs<SceneModule>("mg_" + name))
    if (const std::optional<std::string> variant = game->GetInfo()) id += "_" + *variant;
  return id;
}

void InfoPanelLook::UpdateInfoText() {
  if (!shown_) return;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetParam(kText, "text", InfoTextId());
  scene.SetNum(kText, Num::font_size, kFontSize);
}

}  // namespace game
