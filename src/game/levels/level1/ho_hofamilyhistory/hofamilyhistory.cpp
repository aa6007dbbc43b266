/*
 * Drives a hidden object scene in two phases, with the phase worked out from the event records by
 * UseEventsDone and Won. A portrait passes from UsePortrait through its animation to Placed, which
 * records the event, calls the handlers that hang the picture, and ends in StartHO. Finds go
 * through TaskComplete, which passes the running find count to the silhouette strip, closes a
 * close-up view and releases the last object. PreOpen and Restore rebuild the matching picture for
 * a replay or a load.
 */
#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"

#include <algorithm>

#include "game/levels/common/counted_part.h"
#include "game/levels/common/ho_scene/ho_task_numbers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

using platform::Value;

namespace {

// Predicates, click handlers and event handlers keep references to these rows, so the table needs
// static storage.
constexpr std::array<PortraitRow, 3> kPortraits = {{
    {"inv_grandfathersportrait", "use_grandfathersportrait",
     "obj_hofamilyhistory_use_grandfathersportrait", "anm_hofamilyhistory_use_grandfathersportrait",
     "aud_use_grandfathersportrait_basementcorridor", "anm_hofamilyhistory_grandfathersportrait_hh",
     "aud_grandfathersportrait_hh", "bbt_hofamilyhistory_use_grandfathersportrait"},
    {"inv_ancestorsportrait", "use_ancestorsportrait", "obj_hofamilyhistory_use_ancestorsportrait",
     "anm_hofamilyhistory_use_ancestorsportrait", "aud_use_ancestorsportrait_basementcorridor",
     "anm_hofamilyhistory_ancestorsportrait_hh", "aud_ancestorsportrait_hh",
     "bbt_hofamilyhistory_use_ancestorsportrait"},
    {"inv_raysportrait", "use_raysportrait", "obj_hofamilyhistory_use_raysportrait",
     "anm_hofamilyhistory_use_raysportrait", "aud_use_raysportrait_basementcorridor",
     "anm_hofamilyhistory_raysportrait_hh", "aud_raysportrait_hh",
     "bbt_hofamilyhistory_use_raysportrait"},
}};

constexpr int kObjectCount = 13;
// Find count at which the thirteenth object is released; it equals the number of silhouettes that
// move in the strip.
constexpr int kBeforeLast = 12;
constexpr double kLastFade = 1.0;
constexpr const char* kGate = "gho_basementcorridor_hofamilyhistory";
constexpr const char* kWinAnim = "anm_hofamilyhistory_win";
constexpr const char* kSymbols = "anm_hofamilyhistory_symbols";
constexpr const char* kPhaseSound = "audio/level1/aud_familyhistory_synbols";

std::string Task(int n) { return NumberedTask(n); }
std::string Sprite(int n) { return "spr_hofamilyhistory_obj" + std::to_string(n); }

HoHintAlternative Alternative(std::string object, int silhouette) {
  return {{std::move(object), SilhouetteStrip::Silhouette(silhouette)}, ""};
}

// obj1 to obj10, then the two inside the portraits (also hinted over the
// small portrait while its view is closed), then the thirteenth.
std::vector<HoListRow> WallList() {
  std::vector<HoListRow> rows;
  for (int n = 1; n <= 10; ++n) rows.push_back({Task(n), {Alternative(Sprite(n), n)}});
  for (const PortraitView& v : kPortraitViews) {
    // The number comes from the task name, not the loop position: the first view holds obj12, so
    // row 11 of the list is obj12 and row 12 is obj11.
    const int n = TaskNumber(v.task);
    rows.push_back({v.task, {Alternative(Sprite(n), n), Alternative(v.small, n)}});
  }
  rows.push_back({Task(kObjectCount), {{{Sprite(kObjectCount), SilhouetteStrip::kLast}, ""}}});
  return rows;
}

HoSceneRecord WallRecord() {
  return {.root = "ho_hofamilyhistory",
          .exit_room = HoHofamilyhistory::kCorridor,
          .reward = "inv_hatchring",
          .entry_gate = kGate,
          .tutorial = "tutorial_ho2",
          .ambience = "audio/level1/aud_basementcorridor_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = WallList};
}

}  // namespace

// Both helpers keep a reference to this scene, and the lambda asks IsFound only when a close-up
// opens, long after construction.
HoHofamilyhistory::HoHofamilyhistory()
    : HoScene(WallRecord()),
      strip_(*this),
      views_(*this, [this](const std::string& task) { return IsFound(task); }) {
  for (const PortraitRow& row : kPortraits)
    DefinePredicate(row.use, [this, &row](const Value&) { return UsePortrait(row); });
}

bool HoHofamilyhistory::UseEventsDone() const {
  // A replay skips the item phase, whatever the event records say.
  if (InReplay()) return true;
  const ContentActions act = Act();
  return std::all_of(kPortraits.begin(), kPortraits.end(),
                     [&](const PortraitRow& row) { return act.Done(row.use); });
}

bool HoHofamilyhistory::Won() const { return Act().Done(WinEvent()); }

void HoHofamilyhistory::BindClicks() {
  views_.Define();
  for (const PortraitRow& row : kPortraits) OnClick(row.frame, [this, &row] { EmptyFrame(row); });
  OnClick(kThorns, [this] { GetThorns(); });
  // All thirteen objects get their handler here; whether one can be clicked is decided by its
  // input flag, which TryOpen13Task and the close-up views switch.
  for (int n = 1; n <= kObjectCount; ++n) OnClick(Sprite(n), [this, n] { TaskComplete(n); });
  // Restore shifts the strip from these start places, so the reset has to come before the finds of
  // a load are applied.
  strip_.Reset();
}

void HoHofamilyhistory::RegisterSteps() {
  HintRecord get;
  get.type = "get";
  get.room = kCorridor;
  get.zz = Name();
  get.zz_gate = kGate;
  get.get_obj = kThorns;
  Act().Hint(kThornsEvent, get);
  Act().Subscribe(kThornsEvent, [this] { ThornsTaken(); });
  for (const PortraitRow& row : kPortraits) RegisterPortraitSteps(row);
}

// The full event both removes the item and hangs the portrait, while "_inv" and "_loc" each do one
// half. Live play uses the halves separately: the item goes when the animation starts, and the
// picture is hung when it ends.
void HoHofamilyhistory::RegisterPortraitSteps(const PortraitRow& row) {
  HintRecord use;
  use.type = "use";
  use.room = kCorridor;
  use.zz = Name();
  use.zz_gate = kGate;
  use.inv_obj = row.item;
  use.use_place = row.frame;
  const ContentActions act = Act();
  act.Hint(row.use, use);
  const std::string use_event = row.use;
  auto remove = [this, &row] { Act().TakeItem(row.item); };
  // Run twice in live play (the scene's own step, then the corridor's call
  // of the event), once at a replay: the frame goes the first time.
  auto hang = [this, &row] {
    stage().ShowAt(row.place_anim, HoStage::kHeldFrame);
    platform::SceneGraph& scene = world().platform().scene();
    if (scene.Exists(row.frame)) scene.Delete(row.frame);
    // With the third portrait hung the find phase begins, so the hint button must stop following
    // the walkthrough. This relies on the use event being marked done before this handler runs.
    if (UseEventsDone() && !Won())
      if (ProgressEntry* entry = Entry()) entry->use_object.reset();
  };
  act.Subscribe(use_event, remove);
  act.Subscribe(use_event + "_inv", remove);
  act.Subscribe(use_event, hang);
  act.Subscribe(use_event + "_loc", hang);
}

// Returns true only when the item was used. The frame consumes the portrait, while the gate merely
// brings the player into the scene and leaves the item in hand.
bool HoHofamilyhistory::UsePortrait(const PortraitRow& row) {
  const ContentActions act = Act();
  if (!act.ParentsDone(row.use)) return false;
  if (act.ApplyItem(row.item, row.frame)) {
    act.Call(std::string(row.use) + "_inv");
    // Input stays locked for the whole hanging animation; Placed releases it.
    act.Lock(true);
    act.Play(
        row.place_anim, [this, &row] { Placed(row); }, std::string(row.place_sound));
    return true;
  }
  if (act.ApplyItem(row.item, kGate)) {
    act.Travel(Name());
    return true;
  }
  return false;
}

void HoHofamilyhistory::Placed(const PortraitRow& row) {
  const ContentActions act = Act();
  act.Lock(false);
  // Must precede the "_loc" call, whose handler asks UseEventsDone; otherwise the third portrait
  // would still count as missing there.
  act.SetDone(row.use);
  act.Call(std::string(row.use) + "_loc");
  // The corridor hangs its picture at once although the player is here.
  act.Call(row.use, std::string(kCorridor));
  // Returns without effect after the first and second portrait; the third one starts the find
  // phase.
  StartHO();
}

void HoHofamilyhistory::EmptyFrame(const PortraitRow& row) {
  Act().Lock(true);
  Act().Play(
      row.empty_anim,
      [this, &row] {
        Act().Lock(false);
        Act().Say(row.empty_bbt);
      },
      std::string(row.empty_sound));
}

void HoHofamilyhistory::StartHO() {
  if (!UseEventsDone()) return;
  ShowLayer();
  Act().Sound(kPhaseSound);
  // Runs the opening steps again without leaving the scene, now with all portraits hung, so the
  // entry starts and the list appears.
  PreOpen();
}

void HoHofamilyhistory::ShowLayer() { stage().Show(kLayer, true); }

// Hangs the pictures directly for a replay, so no item is taken and no use event is called.
void HoHofamilyhistory::HangAll() {
  for (const PortraitRow& row : kPortraits) {
    stage().ShowAt(row.place_anim, HoStage::kHeldFrame);
    world().platform().scene().Delete(row.frame);
  }
}

bool HoHofamilyhistory::PreOpen() {
  if (InReplay()) {
    ReplayHook();
    world().platform().scene().Delete(kThorns);
    HangAll();
  }
  const bool find_phase = UseEventsDone();
  // An entry is begun only while the win event has not started, so reopening a scene in progress
  // does not begin it a second time.
  if (find_phase && !Act().Started(WinEvent())) {
    StartEntry();
    ShowLayer();
  }
  if (find_phase && !Won()) ShowList();
  StartSound();
  // Comes after StartEntry because it writes to the progress entry and does nothing without one.
  SetUseObject();
  return true;
}

// The hint button follows the walkthrough in the item phase and once won.
void HoHofamilyhistory::SetUseObject() {
  ProgressEntry* entry = Entry();
  if (!entry) return;
  // Two portraits of three hung gives true, all three hung gives an empty value, and a won scene
  // gives true again.
  if (!UseEventsDone() || Won())
    entry->use_object = true;
  else
    entry->use_object.reset();
}

void HoHofamilyhistory::TaskComplete(int number) {
  const std::string task = Task(number);
  // The find is registered first, because the strip and TryOpen13Task both work with the count
  // that includes it.
  Find(task, Sprite(number));
  // The thirteenth object has no place in the moving strip, whose positions cover 1 to 12 only.
  if (number < kObjectCount) strip_.Found(number, FindCount());
  views_.CloseAfterFind(task);
  TryOpen13Task(false);
}

void HoHofamilyhistory::TryOpen13Task(bool immediate) {
  // The test is for equality, so the thirteenth find, with a count of 13, does not start the slide
  // again.
  if (FindCount() != kBeforeLast) return;
  const HoStage s = stage();
  if (immediate) {
    s.ShowAt(kWinAnim, HoStage::kLastFrame);
    s.Alpha(kSymbols, 0);
    s.Alpha(SilhouetteStrip::kLast, 1);
  } else {
    // Only the animation and the fades are deferred; the input lines below run at once in both
    // cases.
    Act().After(0.0, [this] {
      const HoStage st = stage();
      Act().Play(kWinAnim, {}, std::string("aud_portraits_slide"));
      st.Fade(kSymbols, 1, 0, kLastFade);
      st.Fade(SilhouetteStrip::kLast, 0, 1, kLastFade);
    });
  }
  s.Input(Sprite(kObjectCount), true);
  s.Input(SilhouetteStrip::kLast, true);
}

void HoHofamilyhistory::GetThorns() {
  // The click only fires the event; the counter and the removal of the picture are handled by its
  // subscriber, ThornsTaken.
  Act().Fire(kThornsEvent);
  Act().Sound("audio/aud_get_inv_sfx");
  if (Won()) Act().Travel(kCorridor);
}

// The piece joins the thorns item: its part picture, the flight, the counter.
void HoHofamilyhistory::ThornsTaken() {
  // The flight starts from the thorns picture, so the part is added before that picture is
  // deleted.
  AddCountedPart(world(), {.slot = "thorns44", .fly_from = kThorns});
  // While a level loads the bar has deleted it already.
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kThorns)) scene.Delete(kThorns);
}

void HoHofamilyhistory::Rewarded() { SetUseObject(); }

void HoHofamilyhistory::Restore(const std::vector<HoFind>& finds) {
  int k = 0;
  for (const HoFind& find : finds) {
    ++k;
    views_.RemoveSmall(find.task);
    const int n = TaskNumber(find.task);
    // k is the place in the order of finding and n the object. With obj3 and then obj5 found,
    // silhouette 9 is offered first, then 10, and silhouette 6 ends two slots further left.
    if (n >= 1 && n < kObjectCount) strip_.FoundAtOnce(n, k);
  }
  // Needs the finds already counted; it shows the thirteenth object in its final state when
  // exactly twelve are found.
  TryOpen13Task(true);
  ShowLayer();
}

ContentDeclaration HoHofamilyhistory::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kObjectCount; ++n) {
    objects.push_back(Sprite(n));
    // Running to 13 also covers the strip's last silhouette, which is why kLast is absent from the
    // list below.
    objects.push_back("spr_hofamilyhistory_task" + std::to_string(n));
  }
  objects.insert(objects.end(), {kLayer, kThorns, kWinAnim, kSymbols, SilhouetteStrip::kGroup});
  for (const PortraitView& v : kPortraitViews) objects.insert(objects.end(), {v.small, v.view});
  for (const PortraitRow& row : kPortraits) {
    objects.insert(objects.end(), {row.frame, row.place_anim, row.empty_anim});
    declared.events.push_back(row.use);
    declared.texts.push_back(row.empty_bbt);
  }
  declared.events.push_back(kThornsEvent);
  return declared;
}

}  // namespace game::level1
