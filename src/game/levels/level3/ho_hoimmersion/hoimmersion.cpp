/*
 * Runs a scene in two phases: ten item entries are dropped on their places, then a single box is
 * clicked. The phase is not stored but follows from Placements(), which counts the recorded finds
 * other than the box. DropItem moves play forward and calls BoxPhase when the count is full, while
 * PreOpen rebuilds the same state from the finds on entry. One object's place takes input just
 * while the note is open, so OpenNote and CloseNote switch the places' input together with the
 * note's size.
 */
#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"

#include <algorithm>

#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr const char* kScene = "hoimmersion";
constexpr const char* kExitRoom = "rm_tower";
constexpr const char* kOpenText = "bbt_hoimmersion_open";
constexpr const char* kBoxText = "bbt_hoimmersion_openbox";
constexpr const char* kBoxVoice = "audio/level3/aud_theresa_voc";
constexpr const char* kUseSound = "audio/level3/aud_use_object";
constexpr const char* kHideSound = "audio/aud_hide_sfx";
constexpr double kPlacedFade = 0.2;
constexpr double kKeptFade = 0.4;
constexpr double kGrip = 100.0;

std::vector<HoListRow> ImmersionList() {
  std::vector<HoListRow> rows;
  for (const std::string& x : HoHoimmersion::Objects()) {
    HoListRow row{x, {{{HoHoimmersion::Place(x), HoHoimmersion::Entry(x)}, ""}}};
    // The note's object gets a second hint pair, from its entry to the small note, because
    // dropping it there opens the note, as DropItem shows.
    if (x == HoHoimmersion::kNoteTask)
      row.hint.push_back({{HoHoimmersion::kNote, HoHoimmersion::Entry(x)}, ""});
    rows.push_back(std::move(row));
  }
  return rows;
}

HoSceneRecord ImmersionRecord() {
  return {.root = "ho_hoimmersion",
          .exit_room = kExitRoom,
          .reward = "inv_handbones3",
          .entry_gate = "gho_tower_hoimmersion",
          .tutorial = "",
          .ambience = "audio/level3/aud_tower_env",
          .list = HoListKind::item_panel,
          .build_list = ImmersionList};
}

}  // namespace

const std::vector<std::string>& HoHoimmersion::Objects() {
  static const std::vector<std::string> objects = {"aaa", "bbb", "ccc", "ddd", "eee",
                                                   "fff", "ggg", "hhh", "iii", "jjj"};
  return objects;
}

HoHoimmersion::HoHoimmersion() : HoScene(ImmersionRecord()) {}

// The scene's own drop takes the place of the template's plain find.
void HoHoimmersion::BindClicks() {
  // Missing objects are passed over by bind, so a scene lacking one of them still gets its other
  // handlers.
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  const platform::OwnerId owner = p.lifetime().Current();
  auto bind = [&](const std::string& object, InputEvent e, std::function<void()> fn) {
    if (!scene.Exists(object)) return;
    scene.SetHandler(object, e,
                     platform::Handler{owner, [fn = std::move(fn)](const Value&) { fn(); }});
  };
  auto cursor = [&](const std::string& object, const char* over) {
    bind(object, InputEvent::MouseEnter, [this, over] { Act().Cursor(over); });
    bind(object, InputEvent::MouseLeave, [this] { Act().Cursor("CURSOR_DEFAULT"); });
  };
  for (const std::string& x : Objects()) {
    const std::string entry = Entry(x);
    bind(entry, InputEvent::Drop, [this, x] { DropItem(x); });
    cursor(entry, "CURSOR_GET");
    if (scene.Exists(entry)) {
      // A square of 100 centred on the entry's origin, from -50 to 50 on both axes.
      scene.SetNum(entry, Num::inputrect_init, 1);
      scene.SetNum(entry, Num::inputrect_x, -kGrip / 2);
      scene.SetNum(entry, Num::inputrect_y, -kGrip / 2);
      scene.SetNum(entry, Num::inputrect_w, kGrip);
      scene.SetNum(entry, Num::inputrect_h, kGrip);
    }
    cursor(Place(x), "CURSOR_USE");
    // A plain click on a place gives that object's text; the placing itself comes through the
    // entry's drop.
    OnClick(Place(x), [this, x] { Act().Say("bbt_hoimmersion_" + x); });
  }
  OnClick(kBox, [this] { TaskComplete(); });
  cursor(kNote, "CURSOR_LOUPE");
  cursor(kNoteBig, "CURSOR_LOUPE");
  OnClick(kNote, [this] { OpenNote(); });
  OnClick(kNoteBig, [this] { CloseNote(); });
}

// NoteOpen reads the big note's alpha, so hiding it here also makes the note count as closed.
void HoHoimmersion::FirstLooks() {
  for (const std::string& x : Objects()) stage().Alpha(Shown(x), 0.0);
  stage().Alpha(kNoteBig, 0.0);
  stage().Input(kNoteBig, false);
}

std::vector<std::string> HoHoimmersion::FindNames() const {
  std::vector<std::string> names = Objects();
  names.push_back(kBoxTask);
  return names;
}

// Placements in any order, each by its own entry on its own place; the box
// only after all ten.
bool HoHoimmersion::FitsAt(const HoFind& find, std::size_t index) const {
  // With ten objects the box has to be the eleventh find, index 10. A box recorded at any earlier
  // index does not fit.
  if (find.task == kBoxTask) return index == Objects().size() && find.object == kBox;
  return find.object == Entry(find.task) && find.target == Place(find.task);
}

void HoHoimmersion::Restore(const std::vector<HoFind>& finds) { KeepFinds(finds); }

int HoHoimmersion::Placements() const {
  const std::vector<HoFind> finds = Finds(false);
  return static_cast<int>(std::count_if(finds.begin(), finds.end(),
                                         [](const HoFind& f) { return f.task != kBoxTask; }));
}

bool HoHoimmersion::PreOpen() {
  ReplayHook();
  StartEntry();
  const bool all_placed = Placements() == static_cast<int>(Objects().size());
  // Once all ten are placed the item panel is not opened, because BoxPhase below switches to the
  // task list.
  if (!all_placed) ShowList();
  StartSound();
  // A won scene needs neither the placed looks nor the box phase set up again.
  if (Act().Done(WinEvent())) return true;
  ShowPlacedLooks();
  // The note is closed on entry, so its object's place starts without input, in line with
  // PlacesForNote(false).
  stage().Input(Place(kNoteTask), false);
  if (all_placed) BoxPhase(false);
  return true;
}

// Gives earlier placements the look they have once their effects are over: the place is gone and
// both pictures are invisible. The note's object differs in that its kept picture stays and the
// small note is hidden.
void HoHoimmersion::ShowPlacedLooks() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const HoFind& find : Finds(false)) {
    if (find.task == kBoxTask) continue;
    if (scene.Exists(Place(find.task))) scene.Delete(Place(find.task));
    stage().Alpha(Shown(find.task), 0.0);
    stage().Alpha(Trace(find.task), 0.0);
    if (find.task != kNoteTask) continue;
    stage().Alpha(kNoteKept, 1.0);
    stage().Hide(kNote);
  }
}

void HoHoimmersion::OpenBeforeTutorial() {
  Act().MapButton(false);
  if (InReplay() || Act().Done(kFirstVisit)) return;
  // Marked as done before the text is spoken, so the opening text comes on one visit at most; a
  // replay neither speaks nor marks it.
  Act().SetDone(kFirstVisit);
  Act().Say(kOpenText);
}

bool HoHoimmersion::NoteOpen() const {
  // The default of 0.0 makes a missing big note count as closed.
  return world().platform().scene().GetNum(kNoteBig, Num::alp, 0.0) > 0.0;
}

void HoHoimmersion::OpenNote() {
  ScaleNote(kNote, true);
  PlacesForNote(true);
}

void HoHoimmersion::CloseNote() {
  ScaleNote(kNote, false);
  PlacesForNote(false);
}

// While the note is open only the note object's place takes input; while
// it is closed every place but that one does.
void HoHoimmersion::PlacesForNote(bool open) {
  for (const std::string& x : Objects()) stage().Input(Place(x), !open);
  // This must follow the loop, which has just given the note object's place the opposite value
  // along with the rest.
  stage().Input(Place(kNoteTask), open);
}

// A drop has three outcomes: a placement, the opening of the closed note when its object lands on
// it, or nothing further here. The overlap test comes last, after the checks that the note is
// closed and exists.
void HoHoimmersion::DropItem(const std::string& x) {
  const bool placed = PlaceItem(x);
  if (placed) {
    Act().Sound(kUseSound);
    if (x == kNoteTask)
      NotePlaced();
    else
      Placed(x);
  } else if (x == kNoteTask && !NoteOpen() && world().platform().scene().Exists(kNote) &&
             platform::Overlaps(world().platform().scene(), Entry(x), kNote)) {
    OpenNote();
  }
  // The count is taken after PlaceItem, so the tenth placement is included. The box phase may
  // begin while the fade started above still holds the lock.
  if (placed && Placements() == static_cast<int>(Objects().size())) BoxPhase(true);
}

void HoHoimmersion::Placed(const std::string& x) {
  Act().Lock(true);
  stage().Fade(Shown(x), 0.0, 1.0, kPlacedFade, [this, x] {
    // Input returns before the two pictures vanish, so the player need not wait for that effect.
    Act().Lock(false);
    Vanish(Trace(x));
    Vanish(Shown(x));
    Act().Sound(kHideSound);
  });
}

void HoHoimmersion::NotePlaced() {
  Act().Lock(true);
  stage().Fade(Shown(kNoteTask), 0.0, 1.0, kPlacedFade);
  // Of the two fades this one is longer, 0.4 against 0.2 seconds, so its callback runs when both
  // are over.
  stage().Fade(kNoteKept, 0.0, 1.0, kKeptFade, [this] {
    CloseNote();
    // The note has served its purpose once its object is placed, so neither size can be clicked
    // again.
    stage().Input(kNote, false);
    stage().Input(kNoteBig, false);
    Act().Lock(false);
    Vanish(kNote);
    Act().Sound(kHideSound);
  });
}

void HoHoimmersion::BoxPhase(bool announce) {
  SwitchToTasks({{kBoxTask, {{{kBox}, ""}}}});
  stage().Input(kBox, true);
  // On a reload the box is made ready in silence; the text and the voice belong to the moment of
  // the last placement.
  if (!announce) return;
  Act().Say(kBoxText);
  Act().Voice(kBoxVoice);
}

void HoHoimmersion::TaskComplete() { Find(kBoxTask, kBox); }

// Once won, no part of the small note's vanish stays on screen.
void HoHoimmersion::LeaveNow() {
  if (Act().Done(WinEvent())) stage().Alpha(kNote, 0.0);
}

void HoHoimmersion::Closed() {
  Act().ShowOwnTaskPanel(kScene, false);
  Act().MapButton(true);
}

ContentDeclaration HoHoimmersion::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (const std::string& x : Objects()) {
    objects.insert(objects.end(), {Entry(x), Place(x), Shown(x), Trace(x)});
    declared.texts.push_back("bbt_hoimmersion_" + x);
  }
  objects.insert(objects.end(), {kBox, kNote, kNoteBig, kNoteKept, "obj_hoimmersion_items",
                                 "obj_hoimmersion_taskpanel"});
  declared.events.push_back(kFirstVisit);
  // The task text is spelled out and ends in the value of kBoxTask, so the two have to change
  // together.
  declared.texts.insert(declared.texts.end(), {kOpenText, kBoxText, "tsk_hoimmersion_mmm"});
  return declared;
}

}  // namespace game::level3
