/*
 * Runs a drag-and-drop scene in which the number of recorded finds decides what stands on screen:
 * UpdateState turns that count into one lit silhouette and one place that takes input. PreOpen
 * lays this out at once, and NeilDone does it again after the opening dialogue. In play a drag
 * passes through DragStart, DropItem, Placing and TaskFound, which records the find and sets a
 * timer for the next UpdateState. The lock taken in Placing is held across these callbacks until
 * the next silhouette has faded in, so a path that cuts the chain short must release it, as
 * LeaveNow does.
 */
#include "game/levels/level3/ho_firstvictim/firstvictim.h"

#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/levels/common/services/dialogue/dialogue_names.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr const char* kScene = "firstvictim";
constexpr const char* kExitRoom = "rm_mediumsroom3";
constexpr const char* kEntryGate = "gho_mediumsroom3_firstvictim";
constexpr const char* kLastTask = "mmm";
constexpr const char* kNeil = "neil1";
constexpr const char* kDragSound = "audio/level3/aud_get_ho";
constexpr const char* kAppearSound = "audio/level3/aud_neil_appear";
constexpr const char* kShineSound = "audio/level3/aud_ball_shine";
constexpr const char* kAfterNeil = "bbt_mediumsroom3_after_dlg_neil1";
constexpr const char* kLastWaitTimer = "tmr_firstvictim_shine";
constexpr double kPlacedFade = 0.2;
constexpr double kGroupFade = 0.5;
constexpr double kLastWait = 0.2;
// Side of the square in which an object can be grabbed; BindClicks centres it, so it reaches from
// -75 to 75 on both axes.
constexpr double kGrip = 150.0;

// Each row pairs the floating object with the place it belongs on, in the order of Tasks().
std::vector<HoListRow> VictimList() {
  std::vector<HoListRow> rows;
  for (const std::string& task : HoFirstvictim::Tasks())
    rows.push_back(
        {task, {{{HoFirstvictim::Floating(task), HoFirstvictim::Place(task)}, ""}}});
  return rows;
}

HoSceneRecord VictimRecord() {
  return {.root = "ho_firstvictim",
          .exit_room = kExitRoom,
          .reward = "inv_rheasball",
          .entry_gate = kEntryGate,
          .tutorial = "",
          .ambience = "audio/level3/aud_mediumsroom3_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = VictimList};
}

// The object shown at the place once it is set there.
std::string PlacedLook(const std::string& task) {
  // The last task is shown by an animation object instead of a placed picture, so code that
  // touches a placed look has to branch on kLastTask.
  return task == kLastTask ? std::string(HoFirstvictim::kLastAnim) : HoFirstvictim::Placed(task);
}

}  // namespace

const std::vector<std::string>& HoFirstvictim::Tasks() {
  // The order is part of the rules: UpdateState lights the silhouettes in it, and FitsAt accepts a
  // stored find only at its own index. Reordering the list would make finds that were saved under
  // the old order stop fitting.
  static const std::vector<std::string> tasks = {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg",
                                                 "hhh", "iii", "jjj", "kkk", "lll", "mmm"};
  return tasks;
}

HoFirstvictim::HoFirstvictim() : HoScene(VictimRecord()) {
  neil_.name = kNeil;
  neil_.speaker = "neil";
  neil_.phrases = {{.pose = "talk"}, {.pose = "talk"}};
  // Set only once the objects have faded in.
  neil_.set_event = false;
  neil_.then = [this] { NeilDone(); };
}

void HoFirstvictim::BindClicks() {
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  const platform::OwnerId owner = p.lifetime().Current();
  // Wraps a function without arguments as a handler; the event's Value is ignored.
  auto bind = [&](const std::string& object, InputEvent e, std::function<void()> fn) {
    scene.SetHandler(object, e,
                     platform::Handler{owner, [fn = std::move(fn)](const Value&) { fn(); }});
  };
  for (const std::string& task : Tasks()) {
    const std::string object = Floating(task);
    // A missing floating object skips its place as well, while the other tasks are still bound.
    if (!scene.Exists(object)) {
      Act().Trace("no floating object '" + object + "'");
      continue;
    }
    for (Num n : {Num::input, Num::drag, Num::realdrag}) scene.SetNum(object, n, 1);
    scene.SetNum(object, Num::inputrect_init, 1);
    // The offset of minus half the side puts the grab square's centre on the object's own origin.
    scene.SetNum(object, Num::inputrect_x, -kGrip / 2);
    scene.SetNum(object, Num::inputrect_y, -kGrip / 2);
    scene.SetNum(object, Num::inputrect_w, kGrip);
    scene.SetNum(object, Num::inputrect_h, kGrip);
    bind(object, InputEvent::DragStart, [this, task] { DragStart(task); });
    bind(object, InputEvent::Drop, [this, task] { DropItem(task); });
    bind(object, InputEvent::MouseEnter, [this] { Act().Cursor("CURSOR_GET"); });
    bind(object, InputEvent::MouseLeave, [this] { Act().Cursor("CURSOR_DEFAULT"); });
    // An object without a place can still be dragged; DropItem then sends it back.
    if (!scene.Exists(Place(task))) continue;
    bind(Place(task), InputEvent::MouseEnter, [this] { Act().Cursor("CURSOR_USE"); });
    bind(Place(task), InputEvent::MouseLeave, [this] { Act().Cursor("CURSOR_DEFAULT"); });
  }
}

// Hides what stands for a placed object and sets every floating object swaying. A replay plays no
// dialogue, so NeilDone never fades the groups in there and they are shown here instead.
void HoFirstvictim::FirstLooks() {
  for (const std::string& task : Tasks()) {
    stage().Alpha(PlacedLook(task), 0.0);
    swing_.Start(world(), Floating(task));
  }
  if (InReplay()) ShowGroups();
}

void HoFirstvictim::RegisterSteps() {
  HintRecord hint;
  hint.type = "click";
  hint.room = kExitRoom;
  hint.clk_place = kEntryGate;
  // Until the dialogue has been played, the hint points at the gate in the exit room that leads
  // into this scene.
  Act().Hint(kNeilEvent, hint);
  // NeilDone fires this event once its fades have ended, so in that case ShowGroups just confirms
  // the alpha of 1 already reached.
  Act().Subscribe(kNeilEvent, [this] { ShowGroups(); });
}

void HoFirstvictim::ShowGroups() const {
  stage().Alpha(kObjects, 1.0);
  stage().Alpha(kItems, 1.0);
}

// The i-th find is the i-th task, recorded by its silhouette.
bool HoFirstvictim::FitsAt(const HoFind& find, std::size_t index) const {
  return index < Tasks().size() && find.task == Tasks()[index] &&
         find.object == Silhouette(find.task);
}

// Found before the reload: the placed pictures stand as play left them.
void HoFirstvictim::Restore(const std::vector<HoFind>& finds) {
  // The finds are kept first; UpdateState, called later from PreOpen, works from their count.
  KeepFinds(finds);
  for (const HoFind& find : finds) {
    if (find.task == kLastTask)
      stage().ShowAt(kLastAnim, HoStage::kLastFrame);
    else
      stage().Alpha(Placed(find.task), 1.0);
  }
}

// Outside a replay the panel belongs to the stretch between the end of the dialogue and the win.
// On a first visit it stays shut here, and NeilDone opens it.
bool HoFirstvictim::PanelOpens() const {
  if (InReplay()) return true;
  return Act().Done(kNeilEvent) && !Act().Done(WinEvent());
}

bool HoFirstvictim::PreOpen() {
  ReplayHook();
  StartEntry();
  if (PanelOpens()) ShowList();
  StartSound();
  // The fast form sets the alphas directly and leaves the lock alone.
  UpdateState(true);
  return true;
}

void HoFirstvictim::OpenAfterTutorial() {
  // The event is fired at the end of NeilDone, so a visit broken off during the dialogue or the
  // fades starts the dialogue again next time.
  if (InReplay() || Act().Done(kNeilEvent)) return;
  dlg_neil1();
}

void HoFirstvictim::dlg_neil1() {
  Act().Sound(kAppearSound);
  PlayDialogue(world(), neil_);
}

void HoFirstvictim::NeilDone() {
  Act().Lock(true);
  stage().Fade(kItems, 0.0, 1.0, kGroupFade);
  // Both fades last 0.5 seconds, so one callback is enough to mark the end of the two.
  stage().Fade(kObjects, 0.0, 1.0, kGroupFade, [this] {
    Act().Lock(false);
    Act().Fire(kNeilEvent);
    Act().Say(kAfterNeil);
    ShowList();
    UpdateState(true);
  });
}

void HoFirstvictim::DragStart(const std::string& task) {
  const std::string object = Floating(task);
  platform::SceneGraph& scene = world().platform().scene();
  // The swing stops before the position is read; a track still running would move the object away
  // from the point remembered for a refused drop.
  swing_.Stop(world(), object);
  drag_from_[task] = {scene.GetNum(object, Num::pos_x), scene.GetNum(object, Num::pos_y)};
  Act().Sound(kDragSound);
}

// Only the current task's place takes input, so only its object counts.
void HoFirstvictim::DropItem(const std::string& task) {
  // The object may already be gone from the scene, in which case there is nothing to place or send
  // back.
  const std::string object = Floating(task);
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(object)) return;
  const std::string place = Place(task);
  if (scene.Exists(place) && scene.GetNum(place, Num::input) != 0.0 &&
      platform::Overlaps(scene, object, place)) {
    Placing(task);
    return;
  }
  // A lookup with find, not operator[], keeps a drop without a recorded start from sending the
  // object to 0, 0.
  const auto from = drag_from_.find(task);
  if (from != drag_from_.end()) stage().Place(object, from->second.x, from->second.y);
  // Resume comes after the move because each new cycle takes the object's current position as its
  // centre.
  swing_.Resume(world(), object);
}

// Swaps the floating object for its placed look. The find is recorded when the show is over, so
// leaving before that leaves the task unfound.
void HoFirstvictim::Placing(const std::string& task) {
  Act().Lock(true);
  world().platform().scene().Delete(Floating(task));
  Act().Cursor("CURSOR_DEFAULT");
  if (task != kLastTask) {
    stage().Show(Placed(task), false);
    stage().Fade(Placed(task), 0.0, 1.0, kPlacedFade, [this, task] { TaskFound(task); });
    return;
  }
  Act().Sound(kShineSound);
  stage().Show(kLastAnim, false);
  // The last task takes three steps in a row: a fade of 0.2 seconds, a wait of 0.2 seconds, then
  // the animation, whose end records the find.
  stage().Fade(kLastAnim, 0.0, 1.0, kPlacedFade, [this, task] {
    stage().Delay(kLastAnim, kLastWait, [this, task] {
      Act().Play(kLastAnim, [this, task] { TaskFound(task); }, std::nullopt);
    });
  });
}

void HoFirstvictim::TaskFound(const std::string& task) {
  Find(task, Silhouette(task));
  // After the thirteenth find there is no next silhouette, so no update is scheduled.
  if (FindCount() >= static_cast<int>(Tasks().size())) return;
  Delay(kNextTimer, kNextWait, [this] { UpdateState(false); });
}

// Lays out the scene for the present count. With 3 finds, i = 4 is current: the silhouette of ddd
// shows and its place takes input, the floating aaa, bbb and ccc are deleted, and the other
// silhouettes are hidden. With 13 finds no i equals 14, so nothing is lit and no place takes
// input.
void HoFirstvictim::UpdateState(bool is_fast) {
  const int found = FindCount();
  platform::SceneGraph& scene = world().platform().scene();
  for (int i = 1; i <= static_cast<int>(Tasks().size()); ++i) {
    const std::string& task = Tasks()[static_cast<std::size_t>(i - 1)];
    const bool current = i == found + 1;
    if (current && is_fast) {
      stage().Alpha(Silhouette(task), 1.0);
    } else if (current) {
      // Ends the lock that Placing took.
      stage().Fade(Silhouette(task), 0.0, 1.0, kPlacedFade, [this] { Act().Lock(false); });
    } else {
      stage().Alpha(Silhouette(task), 0.0);
    }
    stage().Input(Place(task), current);
    // In play Placing has already deleted the object; after a reload it is this line that removes
    // the ones found earlier.
    if (i <= found && scene.Exists(Floating(task))) scene.Delete(Floating(task));
  }
}

// A replay's return in the wait: the next silhouette stands at once.
void HoFirstvictim::LeaveNow() {
  // With no wait to cancel there is nothing to settle. Otherwise the timer's own update will not
  // come, and as the fast update does not unlock, the lock is released here.
  if (!Cancel(kNextTimer)) return;
  UpdateState(true);
  Act().Lock(false);
}

ContentDeclaration HoFirstvictim::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (const std::string& task : Tasks()) {
    objects.insert(objects.end(), {Floating(task), Place(task), Silhouette(task)});
    // The last task has no placed picture to declare; kLastAnim is added below.
    if (task != kLastTask) objects.push_back(Placed(task));
  }
  objects.insert(objects.end(), {kObjects, kItems, kLastAnim});
  declared.events.push_back(kNeilEvent);
  declared.texts.push_back(kAfterNeil);
  const DialogueNames neil{.room = kScene, .object = kNeil, .voice_folder = {}};
  // These names follow neil_.phrases: two phrases give two videos, and both use the pose "talk". A
  // change to the phrases has to be repeated here.
  objects.insert(objects.end(), {neil.Portrait(), neil.Speakers(), neil.Speaker("talk"),
                                 neil.Video(1), neil.Video(2)});
  const std::vector<std::string> texts = DialogueTexts(neil_, Name());
  declared.texts.insert(declared.texts.end(), texts.begin(), texts.end());
  return declared;
}

}  // namespace game::level3
