// The finds and the completion of a mini search: the find effect, the win
// check and the completion dialog.
#include <fmt/format.h>

#include <array>

#include "game/interface/int_button_mini_ho/mini_ho_widget.h"
#include "game/interface/int_dialog_ho_impl/dialog_ho_look.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr int kFindKind = 0;
constexpr int kBlendCode = 2;
constexpr double kEffectZ = 10;
constexpr std::array<std::string_view, 3> kDialogAreas = {
    "obj_int_dialog_ho_button", "obj_int_dialog_ho_exit", "obj_int_dialog_ho_focus"};

// "key" for "spr_key"; a name without a prefix stays as it is.
std::string WithoutKind(const std::string& name) {
  // Only the first underscore cuts, so "spr_key_gold" gives "key_gold".
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

// Records the find at once but leaves the win check to the end of the item's fade. The lock taken
// here lasts through that fade and is released by CheckWin or by the completion it starts.
void MiniHoWidget::MiniHoTaskFind(const MiniHoFindParams& params) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  ProgressEntry* entry = Entry(params.task, "MiniHoTaskFind");
  if (!entry) return;
  if (!scene.Exists(params.item)) {
    // Nothing could fade, so nothing would ever release a lock.
    Trace("MiniHoTaskFind", fmt::format("no object '{}'", params.item));
    return;
  }
  CommonImpl& rules = world().hubs().common_impl;
  rules.Lock(true);
  rules.PlayAudio("sfx", std::string(kFindSound), {.loop = 0, .fade_in = 0.0});
  // A missing or non-array value is replaced first, so push_back has an array to add to.
  if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
  entry->found->push_back(params.item);
  ShowCount(Found(*entry).size(), params.item_count);
  // The values are copied because the fade ends after this call, when params may be gone.
  // leave_lock is false since this path holds a lock that CheckWin must end.
  const WinCheck check{.task = params.task,
                       .ho_name = params.ho_name,
                       .item_count = params.item_count,
                       .noDialog = params.noDialog,
                       .leave_lock = false};
  overlays::Animate(platform, params.item, Num::alp, 1.0, 0.0, kFindFade, kFindKind,
                    [this, check] { CheckWin(check); });
  StartFindEffect(params.item);
  // This has to follow the push_back above, or the hint could still point at the item just found.
  RefreshHint(params.task);
  if (params.picture_loc && scene.Exists(*params.picture_loc)) scene.Delete(*params.picture_loc);
}

// Moves the item under the items group, switches its input off so it takes no second click while
// fading, and lays a particle effect over it with the item as mask.
void MiniHoWidget::StartFindEffect(const std::string& item) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  scene.Attach(item, kItems, true);
  overlays::SetInput(scene, item, false);
  // "spr_key" gives "pfx_key_mini_ho". Hide finds effects by the "pfx_" prefix, so the two must
  // stay in step.
  const std::string effect = "pfx_" + WithoutKind(item) + "_mini_ho";
  if (scene.Exists(effect)) scene.Delete(effect);
  platform::Object* pfx = scene.Create(platform::ObjectKind::PartSys, effect, kItems);
  if (!pfx) return;
  pfx->mask = item;
  scene.SetParam(effect, "res", std::string(kEffect));
  // Item and effect now share the items group as parent, so the item's position plus its draw
  // offset fits without conversion: pos_x 100 and drawoff_x -20 give 80.
  scene.SetNum(effect, Num::pos_x,
               scene.GetNum(item, Num::pos_x) + scene.GetNum(item, Num::drawoff_x));
  scene.SetNum(effect, Num::pos_y,
               scene.GetNum(item, Num::pos_y) + scene.GetNum(item, Num::drawoff_y));
  scene.SetNum(effect, Num::pos_z, kEffectZ);
  scene.SetNum(effect, Num::alp, 1.0);
  scene.SetNum(effect, Num::visible, 1.0);
  scene.SetNum(effect, Num::input, 0.0);
  scene.SetNum(effect, Num::blend, kBlendCode);
  platform.particles().Start(effect);
}

// Reached from the end of a find's fade and from Show. It completes the task only when enough
// names are saved and the event is not done yet, so a repeated check cannot complete it twice.
void MiniHoWidget::CheckWin(const WinCheck& check) {
  ProgressEntry* entry = Entry(check.task, "CheckWin");
  CommonImpl& rules = world().hubs().common_impl;
  // A missing entry counts as not complete.
  const bool all_found = entry && static_cast<int>(Found(*entry).size()) >= check.item_count;
  if (!all_found || rules.IsEventDone(check.task)) {
    // A find that completes a task done before still ends its own lock.
    if (!check.leave_lock) rules.Lock(false);
    return;
  }
  if (check.noDialog)
    CompleteWithoutDialog(check.task);
  else
    DialogHo_Show(check.ho_name, check.task);
}

// The event is marked done before the room operation and the handlers run, so both meet a finished
// task. The room operation comes first here, while DialogHo_Hide calls the handlers first.
void MiniHoWidget::CompleteWithoutDialog(const std::string& task) {
  CommonImpl& rules = world().hubs().common_impl;
  rules.Lock(false);
  rules.SetEventDone(task);
  Hide();
  RunRoomOperation(task);
  CallTaskHandlers(task);
}

// The operation is optional: a room that has none named after the task is passed over.
void MiniHoWidget::RunRoomOperation(const std::string& task) {
  const GameModule* room = world().Find(RoomOnScreen());
  if (room && room->HasOperation(task)) room->CallOperation(task, Value::array());
}

void MiniHoWidget::CallTaskHandlers(const std::string& task) {
  const std::string room = RoomOnScreen();
  // An empty room name becomes no owner at all, not an owner with an empty name.
  world().hubs().cmn.CallEventHandler(task,
                                      {.owner = room.empty() ? std::nullopt : std::optional(room)});
}

// A press on each of these areas closes the dialog. The handlers keep their own copy of the task,
// so they must be bound again for each completion.
void MiniHoWidget::BindDialogAreas(const std::string& task) {
  platform::Platform& platform = world().platform();
  const platform::OwnerId owner = platform.lifetime().Current();
  for (std::string_view area : kDialogAreas)
    platform.scene().SetHandler(
        area, platform::InputEvent::MouseDown,
        platform::Handler{owner, [this, task](const Value&) { DialogHo_Hide(task); }});
}

void MiniHoWidget::DialogHo_Show(const std::string& ho_name, const std::string& task) {
  CommonImpl& rules = world().hubs().common_impl;
  // Marking the event first makes a later CheckWin for this task stop before it opens the dialog
  // again.
  rules.SetEventDone(task);
  if (auto* dialog = world().FindAs<DialogHoWidget>(DialogHoWidget::kName))
    dialog->Show(ZoneOf(ho_name));
  else
    Trace("DialogHo_Show", "the completion dialog is not loaded");
  BindDialogAreas(task);
  rules.PlayAudio("sfx", std::string(kWinSound), {});
  // Both keys hold scale_x at 1, so nothing moves: the track is only a timer of length
  // kDialogHold, and its end releases the lock.
  World* w = &world();
  // A hold on the items group, so the player sees the dialog before input returns.
  world().platform().tracks().Play(kItems, TrackTarget::Of(Num::scale_x),
                                   {{0.0, kFindKind, {1}}, {kDialogHold, kFindKind, {1}}}, false,
                                   [w] { w->hubs().common_impl.Lock(false); });
}

void MiniHoWidget::DialogHo_Hide(const std::string& task) {
  CommonImpl& rules = world().hubs().common_impl;
  rules.PlayAudio("sfx", std::string(kCloseSound), {});
  Hide();
  CallTaskHandlers(task);
  auto* dialog = world().FindAs<DialogHoWidget>(DialogHoWidget::kName);
  if (dialog) dialog->Hide();
  RunRoomOperation(task);
  // BindDialogAreas put this widget's handlers on the dialog's areas, so the look wires its clicks
  // anew.
  if (auto* look = world().FindAs<DialogHoLook>(DialogHoLook::kName)) look->WireClicks();
}

}  // namespace game
