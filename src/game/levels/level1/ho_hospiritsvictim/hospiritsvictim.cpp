/*
 * Leads the player through riddles in stages, each with its own objects, text and voice line, and
 * then to a hand that ends the scene. TaskComplete colours the found word and, at a stage's count,
 * moves cur_page_ on through NextTasks. The twelfth find starts WinAnim instead, which raises the
 * hand through the kRaiseHand event. Leaving early calls the same event, and Restore calls its
 * handler directly, so the hand is set up in one place.
 */
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

using platform::Str;
using platform::Value;

namespace {

// The objects of each stage in the word order of its riddle.
const std::array<std::vector<int>, HoHospiritsvictim::kStageCount> kStages = {{
    {1, 2},
    {3, 4, 5},
    {6, 7, 8, 9},
    {10, 11, 12},
}};

// Number of word slots in the riddle; the longest stage fills four, and NextTasks resets all five.
constexpr int kWordCount = 5;
constexpr int kFindsBeforeHand = 12;
constexpr double kArmWait = 0.7;
constexpr const char* kColourFormat = "r='%s' g='%s' b='%s'";
constexpr const char* kStatic = "anm_hospiritsvictim_static";
constexpr const char* kArm = "anm_hospiritsvictim_win";
constexpr const char* kArmUp = "anm_hospiritsvictim_win_static";
constexpr const char* kKeyTask = "task1_9";
constexpr const char* kExitRoom = "rm_abandonedhall";

std::string Task(int n) { return "obj" + std::to_string(n); }
std::string Sprite(int n) { return "spr_hospiritsvictim_obj" + std::to_string(n); }
std::string RiddleText(int stage) { return "tsk_hospiritsvictim_task" + std::to_string(stage); }
// Stage s plays Martha's voice number s + 1.
std::string Voice(int number) { return fmt::format("audio/level1/aud_martha_{}_voc", number); }

// The twelve objects in stage order, then the hand.
std::vector<HoListRow> RiddleList() {
  std::vector<HoListRow> rows;
  for (const std::vector<int>& stage : kStages)
    for (int n : stage) rows.push_back({Task(n), {{{Sprite(n)}, ""}}});
  rows.push_back({"win", {{{HoHospiritsvictim::kHand}, ""}}});
  return rows;
}

HoSceneRecord RiddleRecord() {
  return {.root = "ho_hospiritsvictim",
          .exit_room = kExitRoom,
          .reward = "inv_skeletonhand",
          .entry_gate = "gho_abandonedhall_hospiritsvictim",
          .tutorial = "tutorial_ho2",
          .ambience = "audio/level1/aud_abandonedhall_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = RiddleList};
}

}  // namespace

HoHospiritsvictim::HoHospiritsvictim() : HoScene(RiddleRecord()) {}

// A found word gives r='1' g='1' b='1', an open one r='1' g='0' b='0'; only green and blue change.
std::string HoHospiritsvictim::ColourParam(bool found) {
  const char* part = found ? "1" : "0";
  return fmt::sprintf(kColourFormat, "1", part, part);
}

void HoHospiritsvictim::BindClicks() {
  cur_page_ = 1;
  for (const std::vector<int>& stage : kStages)
    for (std::size_t k = 0; k < stage.size(); ++k) {
      const int n = stage[k];
      // Word slots count from 1 within the stage: object 8 is third in stage 3, so it colours
      // text_p3.
      const int position = static_cast<int>(k) + 1;
      OnClick(Sprite(n), [this, n, position] { TaskComplete(Task(n), position); });
    }
  OnClick(kHand, [this] { GetWinObject(); });
}

void HoHospiritsvictim::RegisterSteps() {
  HintRecord hint;
  hint.type = "win";
  hint.room = kExitRoom;
  hint.zz = Name();
  hint.zz_gate = record().entry_gate;
  Act().Hint(kRaiseHand, hint);
  Act().Subscribe(kRaiseHand, [this] { HandRaised(); });
}

void HoHospiritsvictim::TaskComplete(const std::string& task, int position) {
  Find(task, "spr_hospiritsvictim_" + task);
  SetWordColour(position, true);
  const int finds = FindCount();
  // Returns before the stage check, so cur_page_ stays at the last stage in live play and the hand
  // phase is not entered through NextTasks.
  if (finds == kFindsBeforeHand) {
    WinAnim();
    return;
  }
  if (cur_page_ >= 1 && cur_page_ < kStageCount && finds == kTasksCount[cur_page_ - 1]) {
    // The new stage number must be set first, as NextTasks and StartVoice both read it.
    ++cur_page_;
    NextTasks();
    StartVoice();
  }
}

void HoHospiritsvictim::NextTasks() {
  // The hand phase lies outside this range: its text and input come from HandRaised, and only the
  // page number is stored here.
  if (cur_page_ >= 1 && cur_page_ <= kStageCount) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetParam(kRiddle, "text", Value(RiddleText(cur_page_)));
    // The slots are shared by all riddles, so colours from the previous stage would otherwise show
    // on the new words.
    for (int k = 1; k <= kWordCount; ++k) SetWordColour(k, false);
    for (int n : kStages[cur_page_ - 1]) stage().Input(Sprite(n), true);
  }
  if (ProgressEntry* entry = Entry()) entry->extra["cur_page"] = cur_page_;
}

void HoHospiritsvictim::SetWordColour(int position, bool found) {
  if (position < 1 || position > kWordCount) return;
  world().platform().scene().SetParam(kRiddle, fmt::format("text_p{}", position),
                                      Value(ColourParam(found)));
}

void HoHospiritsvictim::WinAnim() {
  // The named timer lets LeaveNow cancel the wait. Once it has fired, the lock holds until the
  // animation ends and the event is called.
  Delay(kArmTimer, kArmWait, [this] {
    stage().Alpha(kStatic, 0);
    Act().Lock(true);
    Act().Play(
        kArm,
        [this] {
          Act().Lock(false);
          Act().Call(kRaiseHand);
        },
        std::string("aud_gives_bone_arm"));
  });
}

// Also reached without the animation, from LeaveNow and Restore, so it removes the arm and the
// static picture itself before showing the raised arm.
void HoHospiritsvictim::HandRaised() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.Delete(kArm);
  scene.Delete(kStatic);
  scene.SetParam(kRiddle, "text", Value(RiddleText(kHandPhase)));
  stage().Input(kHand, true);
  stage().Show(kArmUp, true);
}

void HoHospiritsvictim::GetWinObject() { Find("win", kHand, true); }

void HoHospiritsvictim::Completed() { Act().KeyTask(kKeyTask); }

void HoHospiritsvictim::OpenAfterTutorial() { StartVoice(); }

// The hand phase after a load counts as stage 5, which has no voice of its
// own: it plays stage 4's line, as in play without a load.
void HoHospiritsvictim::StartVoice() {
  // A stage can be finished while its line is still playing, so the old voice is stopped before
  // the next one starts.
  StopVoice();
  const int stage = std::clamp(cur_page_, 1, kStageCount);
  Act().Voice(Voice(stage + 1));
}

void HoHospiritsvictim::StopVoice() {
  // Voice numbers are one above the stage, hence 2 to kStageCount + 1.
  for (int n = 2; n <= kStageCount + 1; ++n) Act().StopVoice(Voice(n));
}

// Leaving during the wait before the arm: the arm is up at once, silently.
void HoHospiritsvictim::LeaveNow() {
  if (!Cancel(kArmTimer)) return;
  Act().Call(kRaiseHand);
}

void HoHospiritsvictim::Closed() { StopVoice(); }

void HoHospiritsvictim::Restore(const std::vector<HoFind>& finds) {
  const int count = static_cast<int>(finds.size());
  cur_page_ = 1;
  // Goes from the last stage down, so the first threshold met is the highest one reached; if none
  // is met, stage 1 stays.
  for (int i = kStageCount; i >= 1; --i)
    if (count >= kTasksCount[i - 1]) {
      cur_page_ = i + 1;
      break;
    }
  // Has to run before the recolouring below, because it sets every word back to not found.
  NextTasks();
  if (cur_page_ == kHandPhase) {
    HandRaised();
    return;
  }
  const std::vector<int>& objects = kStages[cur_page_ - 1];
  for (const HoFind& find : finds)
    for (std::size_t k = 0; k < objects.size(); ++k)
      if (find.task == Task(objects[k])) SetWordColour(static_cast<int>(k) + 1, true);
}

ContentDeclaration HoHospiritsvictim::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  for (int n = 1; n <= kFindsBeforeHand; ++n) declared.objects.push_back(Sprite(n));
  declared.objects.insert(declared.objects.end(), {kHand, kStatic, kArm, kArmUp, kRiddle});
  // Runs through the hand phase, which has a riddle text of its own although it has no objects in
  // kStages.
  for (int s = 1; s <= kHandPhase; ++s) declared.texts.push_back(RiddleText(s));
  return declared;
}

}  // namespace game::level1
