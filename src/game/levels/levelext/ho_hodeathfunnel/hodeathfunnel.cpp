/*
 * Runs the hidden-object scene of the death funnel, whose finds are numbered tasks with an object
 * and a panel line each. On entry PreOpen filters the saved finds, shows the list and lets Restore
 * rebuild the stages from them. During play each click goes through TaskComplete, which records
 * the find and then starts whatever it sets off: Agatha's arrival once the ground objects are
 * found, her use of the board, or the spirit's reply. The staged objects and the moving eye are
 * kept in two helpers that work on this scene.
 */
#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;

namespace {

constexpr int kFirstTask = 1;
constexpr double kSpiritFade = 0.25;
constexpr double kCloseFade = 1.0;
constexpr const char* kAgathaStatic = "func_static_agata";
constexpr const char* kUseBoard = "func_use_board";
constexpr const char* kBoardLoop = "DoAnim";
constexpr const char* kAppearSound = "audio/levelext/aud_theresa_appear";
constexpr const char* kPlateSound = "audio/levelext/aud_theresa_plate";
constexpr const char* kAgathaClickText = "bbt_hodeathfunnel_agatha";
constexpr const char* kAgathaSays = "bbt_hodeathfunnel_voice_agatha";
constexpr const char* kAgathaDone = "bbt_hodeathfunnel_agatha_done";
constexpr const char* kSpiritSays = "bbt_hodeathfunnel_voice_spirit2";
constexpr const char* kSpiritSays3 = "bbt_hodeathfunnel_voice_spirit3";

// The row names come from Task, as do the names that TaskComplete records, so the list and the
// finds agree.
std::vector<HoListRow> FunnelList() {
  std::vector<HoListRow> rows;
  for (int n = 1; n <= HoHodeathfunnel::kTasks; ++n)
    rows.push_back(
        {.name = HoHodeathfunnel::Task(n), .hint = {{{HoHodeathfunnel::Object(n)}, ""}}});
  return rows;
}

HoSceneRecord FunnelRecord() {
  return {.root = "ho_hodeathfunnel",
          .exit_room = "rm_timelessness",
          .reward = "inv_diamondpendant",
          .entry_gate = "gho_timelessness_hodeathfunnel",
          .tutorial = "",
          .ambience = "audio/levelext/aud_deathfunnel_env",
          .list = HoListKind::task_panel,
          .restore_at_entry = true,
          .build_list = FunnelList};
}

}  // namespace

std::string HoHodeathfunnel::Task(int n) { return fmt::format("obj_{}", n); }

// The twelfth object is an animation, unlike the others.
std::string HoHodeathfunnel::Object(int n) {
  // Object(3) gives "spr_hodeathfunnel_obj_3".
  return n == kTasks ? "anm_hodeathfunnel_obj_12" : "spr_hodeathfunnel_" + Task(n);
}

std::string HoHodeathfunnel::Line(int n) { return fmt::format("txt_int_taskpanel_task_{}", n); }

// Returns 0 for a name that is no task, which callers can test because the numbers start at 1. The
// match is exact: "obj_3" gives 3, "obj_03" gives 0.
int HoHodeathfunnel::TaskIndex(const std::string& task) {
  for (int n = 1; n <= kTasks; ++n)
    if (task == Task(n)) return n;
  return 0;
}

// Both helpers merely store the reference while the scene is still being built; they use it later,
// from Bind and Start on.
HoHodeathfunnel::HoHodeathfunnel() : HoScene(FunnelRecord()), stages_(*this), eye_(*this) {}

void HoHodeathfunnel::BindClicks() {
  stages_.Bind();
  Act().BindNote(kNote, false);
  // The number is captured by value, so each handler keeps its own task after the loop has moved
  // on.
  for (int n = 1; n <= kTasks; ++n) OnClick(Object(n), [this, n] { TaskComplete(n); });
  OnClick(kAgathaText, [this] { Act().Say(kAgathaClickText); });
}

// Restore sets the flag again if the saved finds already hold the ground objects.
void HoHodeathfunnel::FirstLooks() { ground_done_ = false; }

bool HoHodeathfunnel::OwnsFind(const HoFind& find) const {
  const int n = TaskIndex(find.task);
  // Task and object must belong together: a saved obj_3 that names the object of obj_4 is refused.
  return n > 0 && find.object == Object(n);
}

std::vector<HoFind> HoHodeathfunnel::OwnFinds(bool traced) const {
  std::vector<HoFind> own;
  for (const HoFind& find : Finds(traced)) {
    if (OwnsFind(find)) {
      own.push_back(find);
      continue;
    }
    if (traced)
      Act().Trace(fmt::format("saved find {} of '{}' names '{}', not its own object; skipped",
                              find.row, platform::ForTrace(find.task),
                              platform::ForTrace(find.object)));
  }
  return own;
}

// The panel counts the saved rows as they stand, so only the scene's own
// finds may stay before it is shown.
bool HoHodeathfunnel::PreOpen() {
  ReplayHook();
  StartEntry();
  const std::vector<HoFind> finds = OwnFinds(true);
  // Restore works from the same filtered list that is kept here, so the panel and the stages show
  // the same finds.
  KeepFinds(finds);
  ShowList();
  StartSound();
  Restore(finds);
  return true;
}

// Counts the finds whose task lies between 1 and kGround; unknown names give 0 and fall out.
int HoHodeathfunnel::GroundFinds(const std::vector<HoFind>& finds) {
  return static_cast<int>(std::count_if(finds.begin(), finds.end(), [](const HoFind& f) {
    const int n = TaskIndex(f.task);
    return n >= 1 && n <= kGround;
  }));
}

void HoHodeathfunnel::LineLit(int n, bool lit) const { stage().Alpha(Line(n), lit ? 1.0 : kDimmed); }

bool HoHodeathfunnel::Has(const std::string& object) const {
  return world().platform().scene().Exists(object);
}

// A line is dimmed only while its stage is still shut: the cover, the
// lightning and the ground finds tell it, on a second visit as on the first.
void HoHodeathfunnel::Restore(const std::vector<HoFind>& finds) {
  // A replay has no carpet stage, so its line is lit from the start.
  LineLit(kCarpetTask, InReplay() || !Has(FunnelStages::kCover));
  LineLit(kStrikeTask, !Has(FunnelStages::kLightning));
  const int ground = GroundFinds(finds);
  LineLit(kAgathaTask, ground >= kGround);
  // For an object found earlier its stage must be over, so the stage is put straight into its
  // finished state.
  for (const HoFind& find : finds) {
    const int n = TaskIndex(find.task);
    if (n == kCarpetTask) stages_.CoverGone();
    if (n == kStrikeTask) stages_.StrikeSpent();
  }
  if (ground < kGround) return;
  // Without this the next find would make TaskComplete play Agatha's arrival a second time.
  ground_done_ = true;
  // Once her object is found she has nothing left to offer, so she is not set up again.
  if (!IsFound(Task(kAgathaTask))) ShowAgatha();
}

// Shared by the arrival and by Restore, so it holds the lasting state alone; the speech and voice
// stay in AgathaArrives.
void HoHodeathfunnel::ShowAgatha() {
  PlayFunction(kAgatha, kAgathaStatic, {});
  stage().Alpha(kAgatha, 1.0);
  stage().Show(kBoard, false);
  PlayFunction(kBoard, kBoardLoop, {});
  stage().Input(Object(kAgathaTask), true);
  stage().Input(kAgathaText, true);
  LineLit(kAgathaTask, true);
}

void HoHodeathfunnel::OpenBeforeTutorial() {
  eye_.Start();
  // The spirit speaks only while nothing has been found; the eye starts on every opening.
  if (FindCount() > 0) return;
  Act().Say(kSpiritSays);
  Act().Voice(kSpiritVoice);
}

void HoHodeathfunnel::LeaveNow() { eye_.Stop(); }

void HoHodeathfunnel::Closed() {
  // Either of the spirit's voices may still be sounding when the scene closes, so both are faded
  // out.
  for (const char* voice : {kSpiritVoice, kSpiritVoice3})
    Act().StopVoice(voice, kCloseFade);
}

void HoHodeathfunnel::TaskComplete(int n) {
  // A second click on a found object must not record it again or replay what follows.
  if (IsFound(Task(n))) return;
  Find(Task(n), Object(n));
  // The find is recorded first, so the count includes the object just clicked. The flag lets the
  // arrival run once, even though later finds still meet the count.
  if (!ground_done_ && GroundFinds(Finds(false)) >= kGround) AgathaArrives();
  if (n == kAgathaTask) UseBoard();
  if (n == kFirstTask) FirstFind();
}

void HoHodeathfunnel::AgathaArrives() {
  // Set before the animation begins, so the arrival cannot be started twice; the lock is lifted in
  // the callback.
  ground_done_ = true;
  Act().Lock(true);
  Act().Play(
      kAgatha,
      [this] {
        Act().Lock(false);
        ShowAgatha();
        Act().Say(kAgathaSays);
        Act().Voice(kAgathaVoice);
      },
      std::string(kAppearSound));
}

void HoHodeathfunnel::UseBoard() {
  Act().Lock(true);
  // Her click text goes for good, so a click can no longer bring up her earlier line after the
  // board is used.
  if (Has(kAgathaText)) world().platform().scene().Delete(kAgathaText);
  Act().StopVoice(kAgathaVoice);
  PlayFunction(
      kAgatha, kUseBoard,
      [this] {
        Act().Lock(false);
        Act().Say(kAgathaDone);
      },
      kPlateSound);
}

void HoHodeathfunnel::FirstFind() {
  Act().StopVoice(kSpiritVoice, kSpiritFade);
  Act().Say(kSpiritSays3);
  Act().Voice(kSpiritVoice3);
}

// Prefers an object that can be clicked now. Failing that, it points at the step that opens the
// next stage: the key with its place while the key exists, otherwise the lightning.
std::optional<std::vector<std::string>> HoHodeathfunnel::CustomHint() {
  platform::SceneGraph& scene = world().platform().scene();
  std::vector<std::vector<std::string>> candidates;
  for (int n = 1; n <= kTasks; ++n) {
    const std::string object = Object(n);
    // An object whose stage is still shut has its input off, so it is passed over until its stage
    // enables it.
    if (!IsFound(Task(n)) && scene.Exists(object) && scene.GetNum(object, Num::input) != 0.0)
      candidates.push_back({object});
  }
  if (!candidates.empty()) return PickOne(candidates);
  if (Has(FunnelStages::kKey))
    return std::vector<std::string>{FunnelStages::kKey, FunnelStages::kKeyPlace};
  return std::vector<std::string>{FunnelStages::kLightning};
}

// Extends the base declaration with the names that the helpers and this scene use in code.
ContentDeclaration HoHodeathfunnel::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kTasks; ++n) objects.push_back(Object(n));
  objects.insert(objects.end(),
                 {FunnelStages::kCover, FunnelStages::kCarpet, FunnelStages::kKey,
                  FunnelStages::kKeyHolder, FunnelStages::kKeyPlace, FunnelStages::kCap,
                  FunnelStages::kLightning, FunnelStages::kStrike, FunnelStages::kPendant,
                  FunnelEye::kEye, FunnelEye::kPupil, kAgatha, kBoard, kAgathaText, kNote,
                  std::string(kNote) + "_big"});
  // The carpet's text is spelled out because its constant is local to the stages' source; the two
  // strings must be changed together.
  declared.texts.insert(declared.texts.end(),
                        {"bbt_hodeathfunnel_carpet", kSpiritSays, kSpiritSays3, kAgathaSays,
                         kAgathaDone, kAgathaClickText});
  return declared;
}

}  // namespace game::levelext
