/*
 * Runs a memory game in which pictures lie in pairs under drifting clouds. Each opening rebuilds
 * the board from the saved finds: areas are bound, drifts started and found pairs hidden. A click
 * then goes through MDownTaskObj to Opened, which either remembers the half or compares it with
 * the one in last_opened_ and ends in PairFound or WrongPair. Input is locked from the click until
 * that path finishes. When all pairs are found, CheckLastTask makes the final object clickable.
 */
#include "game/levels/level2/ho_hosubmission/hosubmission.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr const char* kExitRoom = "rm_theresasroom";
constexpr const char* kEntryGate = "gho_theresasroom_hosubmission";
constexpr const char* kClickSound = "audio/level2/aud_clk_sign";
constexpr const char* kHideSound = "audio/aud_hide_sfx";
constexpr const char* kSnarl = "audio/level2/aud_beast_snarl";
constexpr const char* kLastText = "tsk_hosubmission_task2";
constexpr const char* kFirstText = "tsk_hosubmission_task1";
constexpr const char* kShowTimer = "tmr_hosubmission_show";
constexpr double kPictureFade = 1.0;
// The clouds stay invisible this long on the first visit, so the pictures, fully faded in after
// 1.0 second, lie open for another second before the clouds begin to appear.
constexpr double kCloudsCover = 2.0;
constexpr double kAreaWidth = 120;
constexpr double kAreaHeight = 80;

// A pair is saved under the name of its first half, whichever half was clicked last; OwnsFind
// later expects exactly this name.
std::string PairObject(const std::string& task) { return "obj_hosubmission_" + task + "_1"; }

// Each pair hinted by both of its places, then the final object.
std::vector<HoListRow> PairsList() {
  std::vector<HoListRow> rows;
  for (const char* task : kPairTasks)
    rows.push_back({task, {{{CloudHalf{task, 1}.Area(), CloudHalf{task, 2}.Area()}, ""}}});
  rows.push_back({HoHosubmission::kFinalTask, {{{HoHosubmission::kFinalObject}, ""}}});
  return rows;
}

HoSceneRecord PairsRecord() {
  return {.root = "ho_hosubmission",
          .exit_room = kExitRoom,
          .reward = "inv_drawncode2",
          .entry_gate = kEntryGate,
          .tutorial = "",
          .ambience = "audio/level2/aud_submission_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = PairsList};
}

// The object a find of the task must name.
std::string OwnObject(const std::string& task) {
  return task == HoHosubmission::kFinalTask ? HoHosubmission::kFinalObject : PairObject(task);
}

}  // namespace

HoHosubmission::HoHosubmission() : HoScene(PairsRecord()) {}

void HoHosubmission::BindClicks() {
  // A half left open at an earlier visit must not be matched with the first click of this one.
  last_opened_.reset();
  bases_.clear();
  // InitTasks passes these bases to the drift, so they have to be filled before it runs; its
  // lookup with [] would otherwise insert a default value.
  for (const CloudHalf& half : AllHalves()) bases_[half.Area()] = Clouds().BaseOf(half);
  OnClick(kFinalObject, [this] { Find(kFinalTask, kFinalObject); });
  // A sprite named after a pair task finds it directly; the data holds none
  // today, so only those present are bound.
  for (const char* task : kPairTasks) {
    const std::string sprite = std::string("spr_hosubmission_") + task;
    if (world().platform().scene().Exists(sprite))
      OnClick(sprite, [this, sprite, task] { Find(task, sprite); });
  }
}

// The first visit needs no reaction when its event fires, hence the empty handler; FirstVisit only
// asks whether the event is done.
void HoHosubmission::RegisterSteps() {
  HintRecord hint;
  hint.type = "click";
  hint.clk_place = kEntryGate;
  hint.room = kExitRoom;
  Act().Hint(kFirstVisit, hint);
  Act().Subscribe(kFirstVisit, [] {});
}

bool HoHosubmission::OwnsFind(const HoFind& find) const {
  return find.object == OwnObject(find.task);
}

// Finds that name a foreign object are skipped, so such a pair stays open on the board. Only the
// call from Restore asks for the trace, which keeps the other calls quiet.
std::vector<std::string> HoHosubmission::FoundPairs(bool traced) const {
  std::vector<std::string> pairs;
  const std::vector<HoFind> finds = Finds(false);
  for (std::size_t i = 0; i < finds.size(); ++i) {
    const HoFind& find = finds[i];
    if (!OwnsFind(find)) {
      if (traced)
        world().log().Write(fmt::format("{}: saved find of '{}' skipped: not its object '{}'",
                                        Name(), find.task, platform::ForTrace(find.object)));
      continue;
    }
    // The final task is left out so that the size of the result can be compared directly with
    // kPairTasks.
    if (find.task != kFinalTask) pairs.push_back(find.task);
  }
  return pairs;
}

// Everything is rebuilt at each opening; the load only reports what a
// damaged save holds, once.
void HoHosubmission::Restore(const std::vector<HoFind>&) { FoundPairs(true); }

bool HoHosubmission::PreOpen() {
  // Kept in a member because FirstVisit is asked twice, here and in OpenBeforeTutorial, and both
  // answers should rest on the same progress value.
  opened_in_ = world().record().currentprogress;
  HoScene::PreOpen();
  InitTasks();
  if (FirstVisit()) FirstPreOpenAnim();
  return true;
}

bool HoHosubmission::FirstVisit() const {
  return opened_in_ == "std" && !Act().Done(kFirstVisit);
}

// Every present area is bound and set drifting first, then both halves of each found pair are
// hidden again. The last check runs without animation, so a finished board shows the monster
// directly in its resting pose.
void HoHosubmission::InitTasks() {
  for (const CloudHalf& half : AllHalves()) {
    if (!world().platform().scene().Exists(half.Area())) continue;
    BindArea(half);
    Clouds().StartDrift(half, bases_[half.Area()]);
  }
  for (const std::string& task : FoundPairs(false))
    for (int j : {1, 2}) Clouds().HideArea({task, j});
  CheckLastTask(false);
}

// The cloud click, the hand cursor over it, and an input area wider than
// the drifting picture.
void HoHosubmission::BindArea(const CloudHalf& half) {
  platform::Platform& p = world().platform();
  const std::string area = half.Area();
  OnClick(area, [this, half] { MDownTaskObj(half); });
  // The handlers are tied to the lifetime current at binding.
  const auto life = p.lifetime().Current();
  // The lambda below copies the cursor with an init capture, since a structured binding cannot be
  // captured by plain name before C++20.
  for (const auto& [event, cursor] : {std::pair{platform::InputEvent::MouseEnter, "CURSOR_HAND"},
                                      std::pair{platform::InputEvent::MouseLeave, "CURSOR_DEFAULT"}})
    p.scene().SetHandler(area, event,
                         platform::Handler{life, [this, cursor = cursor](const Value&) {
                                             Act().Cursor(cursor);
                                           }});
  // The rectangle is centred on the area: with 120 by 80 it starts at -60, -40.
  p.scene().SetNum(area, Num::inputrect_init, 1);
  p.scene().SetNum(area, Num::inputrect_x, -kAreaWidth / 2);
  p.scene().SetNum(area, Num::inputrect_y, -kAreaHeight / 2);
  p.scene().SetNum(area, Num::inputrect_w, kAreaWidth);
  p.scene().SetNum(area, Num::inputrect_h, kAreaHeight);
}

// The lock taken here is released by whichever branch ends the click: the close callback, Opened
// for a first half, PairFound or WrongPair. A new branch must release it too.
void HoHosubmission::MDownTaskObj(const CloudHalf& half) {
  Act().Lock(true);
  Act().Sound(kClickSound);
  // A second click on the open half closes it again. An empty last_opened_ equals no half, so a
  // first click goes on to Open.
  if (last_opened_ == half) {
    last_opened_.reset();
    Clouds().Close(half, [this] { Act().Lock(false); });
    return;
  }
  Clouds().Open(half, [this, half] { Opened(half); });
}

void HoHosubmission::Opened(const CloudHalf& half) {
  if (!last_opened_) {
    last_opened_ = half;
    Act().Lock(false);
    return;
  }
  // Copied before the reset, which destroys the stored half; clearing it now lets the next click
  // start a new pair, match or not.
  const CloudHalf other = *last_opened_;
  last_opened_.reset();
  if (other == half.Other())
    PairFound(half);
  else
    WrongPair(half, other);
}

void HoHosubmission::PairFound(const CloudHalf& half) {
  Act().Sound(kHideSound);
  for (int j : {1, 2}) {
    const CloudHalf each{half.task, j};
    Clouds().Vanish(each);
    Clouds().HideArea(each);
  }
  // The find must be recorded before CheckLastTask, which counts the pairs from the finds.
  Find(half.task, PairObject(half.task), true);
  CheckLastTask(true);
  Act().Lock(false);
}

void HoHosubmission::WrongPair(const CloudHalf& half, const CloudHalf& other) {
  Clouds().CloseAfterWait(other, {});
  // Both halves close, but only this callback unlocks, so the lock taken by the click is released
  // once.
  Clouds().CloseAfterWait(half, [this] { Act().Lock(false); });
  PlayMonster("monster_angry", "monster_move");
  Act().Sound(kSnarl);
}

// Does nothing while a pair is missing or once the final object is found, so it can be called
// after every pair and at every opening.
void HoHosubmission::CheckLastTask(bool with_animation) {
  if (FoundPairs(false).size() != kPairTasks.size() || IsFound(kFinalTask)) return;
  stage().Input(kFinalObject, true);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kPanelText)) scene.SetParam(kPanelText, "text", Value(kLastText));
  if (with_animation)
    PlayMonster("monster_win", "monster_win2");
  else
    PlayMonster("monster_win2", "");
}

// The monster plays one pose, then rests in the next.
void HoHosubmission::PlayMonster(const std::string& function, const std::string& then) const {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kMonster)) return;
  scene.SetParam(kMonster, "anim_tag", Value(function));
  Act().Play(
      kMonster,
      [this, then] {
        // The pose ends later, so the scene is fetched and the monster looked up again. An empty
        // follow-up leaves it in the pose just played.
        platform::SceneGraph& s = world().platform().scene();
        if (then.empty() || !s.Exists(kMonster)) return;
        s.SetParam(kMonster, "anim_tag", Value(then));
        Act().Play(kMonster, {}, std::nullopt);
      },
      std::nullopt);
}

// Hides clouds and pictures before the opening, so that FirstOpenAnim can bring them in from zero.
void HoHosubmission::FirstPreOpenAnim() {
  for (const CloudHalf& half : AllHalves()) {
    stage().Alpha(half.Cloud(), 0);
    stage().Alpha(half.Picture(), 0);
  }
}

void HoHosubmission::OpenBeforeTutorial() {
  if (FirstVisit()) FirstOpenAnim();
}

void HoHosubmission::FirstOpenAnim() {
  Act().Fire(kFirstVisit);
  Act().Lock(true);
  platform::Platform& p = world().platform();
  for (const CloudHalf& half : AllHalves()) {
    stage().Fade(half.Picture(), 0, 1, kPictureFade);
    // Three keys for opacity: 0 at the start, still 0 at 2.0 seconds, then rising to 1 at
    // kShowTime.
    if (p.scene().Exists(half.Cloud()))
      p.tracks().Play(half.Cloud(), TrackTarget::Of(Num::alp),
                      {{0.0, 0, {0}}, {kCloudsCover, 0, {0}}, {kShowTime, 0, {1}}}, false);
  }
  // The same kShowTime ends the cloud track, so clicks are accepted only when the clouds cover the
  // pictures.
  Act().StartTimer(kShowTimer, Name(), kShowTime, [this] { Act().Lock(false); });
}

ContentDeclaration HoHosubmission::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  for (const CloudHalf& half : AllHalves())
    for (const std::string& name : {half.Area(), half.Picture(), half.Cloud()})
      declared.objects.push_back(name);
  for (const char* name : {kFinalObject, kMonster, kPanelText}) declared.objects.emplace_back(name);
  declared.events.emplace_back(kFirstVisit);
  for (const char* text : {kFirstText, kLastText}) declared.texts.emplace_back(text);
  return declared;
}

}  // namespace game::level2
