/*
 * Plays a hidden-object scene in stages, each with a riddle on a board and sprites to find for its
 * words. A click goes to TaskComplete, which counts the find; when the stage is full, a timer
 * leads to BreakBoard, and BoardBroken sets up the next riddle. After the last board a dialogue
 * with the guard gives the final find. Stage and count are kept both in members and in the
 * progress entry, and RestoreStage rebuilds the scene from the entry and the saved finds at each
 * opening.
 */
#include "game/levels/level2/ho_hoancientinscription/hoancientinscription.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/levels/common/services/dialogue/dialogue_names.h"
#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::Value;

namespace {

// The riddle's text has this many colour parameters, text_p1 to text_p4.
constexpr int kWordCount = 4;
constexpr const char* kScene = "hoancientinscription";
constexpr const char* kColourFormat = "r='%s' g='%s' b='%s'";
constexpr const char* kExitRoom = "rm_villagesquare";
constexpr const char* kBoardSound = "audio/level2/aud_hit_hammer_ho";
constexpr const char* kGuardSound = "audio/level2/aud_give_us";
constexpr const char* kLooksField = "initObjTable";
constexpr const char* kRiddleLine2Text = "tsk_hoancientinscription_task5_1";
constexpr const char* kNoteText = "bbt_hoancientinscription_note";
// The riddle of this stage has a second line, an object of its own that both BoardBroken and
// ShowStage must show.
constexpr int kSecondLineStage = 5;

std::string RiddleText(int stage) { return fmt::format("tsk_hoancientinscription_task{}", stage); }

// Gives every task one row with its single sprite.
std::vector<HoListRow> InscriptionList() {
  std::vector<HoListRow> rows;
  for (const std::string& task : AllInscriptionTasks())
    rows.push_back({task, {{{InscriptionSprite(task)}, ""}}});
  return rows;
}

HoSceneRecord InscriptionRecord() {
  return {.root = "ho_hoancientinscription",
          .exit_room = kExitRoom,
          .reward = "inv_pharmacykey",
          .entry_gate = "gho_villagesquare_hoancientinscription",
          .tutorial = "",
          .ambience = "audio/level2/aud_villagesquare_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = InscriptionList};
}

}  // namespace

HoHoancientinscription::HoHoancientinscription() : HoScene(InscriptionRecord()) {
  // The guard is found through his dialogue: its `then` calls FindGuard, which records his task.
  guard_.name = kGuard;
  guard_.speaker = kGuard;
  guard_.phrases = {{.pose = "talk1"}, {.pose = "talk2", .func_start = [this] {
                                          Act().Sound(kGuardSound);
                                        }}};
  guard_.set_event = false;
  guard_.then = [this] { FindGuard(); };
}

std::string HoHoancientinscription::ColourParam(bool found) {
  const char* part = found ? "1" : "0";
  // Red stays at 1 while green and blue follow `found`: a found word gives r='1' g='1' b='1',
  // white, and an open one r='1' g='0' b='0', red.
  return fmt::sprintf(kColourFormat, "1", part, part);
}

// Binds the sprites of all boards at once; TaskComplete turns away clicks that belong to another
// stage. The index counts from 1, as the riddle's text_p parameters do.
void HoHoancientinscription::BindClicks() {
  for (int s = 1; s <= kInscriptionBoards; ++s) {
    const std::vector<std::string>& tasks = StageTasks(s);
    for (std::size_t k = 0; k < tasks.size(); ++k) {
      const std::string task = tasks[k];
      const int index = static_cast<int>(k) + 1;
      OnClick(InscriptionSprite(task), [this, task, index] { TaskComplete(task, index); });
    }
  }
  // The guard takes no click: his words alone find him.
}

// Sets the members to a fresh start; RestoreStage later overwrites stage and count. The looks read
// here serve LookOf and the table that RecordLooks saves.
void HoHoancientinscription::FirstLooks() {
  looks_ = ReadLooks(world().platform().scene());
  stage_ = 1;
  found_on_stage_ = 0;
  NeighbourCalls(world(), Name()).Call("common_impl", "NoteSet", Value::array({kNote}));
}

bool HoHoancientinscription::PreOpen() {
  // Asked before HoScene::PreOpen runs, so the answer describes the progress as it was before this
  // opening.
  const bool started = Act().Started(WinEvent());
  HoScene::PreOpen();
  if (ProgressEntry* entry = Entry()) {
    if (!started) {
      // A scene not yet started must not take over a stage or count left in its entry.
      entry->extra.erase("stage");
      entry->extra.erase("found_on_stage");
    }
    // Comes before RestoreStage, which reads the looks table from the entry.
    RecordLooks();
  }
  RestoreStage();
  return true;
}

void HoHoancientinscription::RecordLooks() {
  ProgressEntry* entry = Entry();
  // The table is written once; later openings keep the first looks.
  if (!entry || entry->extra.contains(kLooksField)) return;
  entry->extra[kLooksField] = LooksTable(looks_);
}

void HoHoancientinscription::TaskComplete(const std::string& task, int index) {
  const std::optional<TaskPlace> place = PlaceOf(task);
  // An unknown task, one of another stage or one already found is ignored, so no find is counted
  // twice.
  if (!place || place->stage != stage_ || IsFound(task)) return;
  const SpriteLook look = LookOf(task);
  Find(task, InscriptionSprite(task));
  MakeStaticCopy(world().platform().scene(), Name(), task, look);
  SetWordColour(index, true);
  ++found_on_stage_;
  if (found_on_stage_ >= static_cast<int>(StageTasks(stage_).size())) {
    // The finished stage is passed on by value. With four tasks, the fourth find makes 4 >= 4 and
    // starts the wait; the full count is saved below, so leaving now still breaks the board at the
    // next opening.
    const int done = stage_;
    Delay(kBoardTimer, kBoardWait, [this, done] { BreakBoard(done); });
  }
  Save();
}

void HoHoancientinscription::BreakBoard(int done) {
  // Stage and count move on and are saved before the animation has ended, so leaving during it
  // resumes at the next stage. The lock set here is lifted in BoardBroken.
  stage_ = done + 1;
  found_on_stage_ = 0;
  Act().Lock(true);
  Act().Play(
      InscriptionBoard(done), [this, done] { BoardBroken(done); }, std::string(kBoardSound));
  SetStageSprites(stage_);
  Save();
}

void HoHoancientinscription::BoardBroken(int done) {
  Act().Lock(false);
  world().platform().scene().Delete(InscriptionBoard(done));
  // The last board has no successor, so no new riddle is set and the guard follows.
  if (done >= kInscriptionBoards) {
    GuardStep();
    return;
  }
  stage().Show(InscriptionBoard(done + 1), false);
  SetRiddle(done + 1);
  if (done + 1 == kSecondLineStage) stage().Show(kRiddleLine2, false);
  // The new riddle's words all start as not found.
  for (int k = 1; k <= kWordCount; ++k) SetWordColour(k, false);
}

void HoHoancientinscription::GuardStep() {
  if (IsFound(kGuardTask)) return;
  // A replay skips the dialogue and records the find directly.
  if (InReplay()) {
    FindGuard();
    return;
  }
  PlayDialogue(world(), guard_);
}

void HoHoancientinscription::FindGuard() {
  // Checked again because the dialogue gets here some time after GuardStep's own check.
  if (IsFound(kGuardTask)) return;
  Find(kGuardTask, InscriptionSprite(kGuardTask));
}

void HoHoancientinscription::Save() {
  ProgressEntry* entry = Entry();
  if (!entry) return;
  entry->extra["stage"] = stage_;
  entry->extra["found_on_stage"] = found_on_stage_;
}

// Leaving during the wait before a board breaks: the wait ends here, and
// the saved complete stage breaks its board at the next opening.
void HoHoancientinscription::LeaveNow() { Cancel(kBoardTimer); }

void HoHoancientinscription::RestoreStage() {
  const std::vector<HoFind> finds = OwnFinds();
  const ProgressEntry* entry = Entry();
  // The saved stage and count are checked against the finds before use; without an entry there is
  // no saved data to pass.
  const StageState state = CheckedStage(
      {.extra = entry ? &entry->extra : nullptr, .finds = &finds, .scene = Name()}, world().log());
  stage_ = state.stage;
  found_on_stage_ = state.found_on_stage;
  ShowStage(finds);
  const Value none;
  const Value& table = entry ? entry->extra.value(kLooksField, none) : none;
  // Puts back the static copy of every find. Its saved look is preferred; if there is none, the
  // look from the scene data is used and logged.
  for (const HoFind& find : finds) {
    const SpriteLook fallback = LookOf(find.task);
    const std::optional<SpriteLook> saved = SavedLook(table, find.task, fallback);
    if (!saved)
      world().log().Write(
          fmt::format("{}: no saved look of '{}'; the scene data's taken", Name(), find.task));
    MakeStaticCopy(world().platform().scene(), Name(), find.task, saved.value_or(fallback));
  }
  // All boards are broken but the guard may still be missing, so his step is taken up again.
  if (stage_ > kInscriptionBoards) {
    GuardStep();
    return;
  }
  // Saved within the wait before the break: the board breaks now.
  if (
      found_on_stage_ >= static_cast<int>(StageTasks(stage_).size()))
    BreakBoard(stage_);
}

void HoHoancientinscription::ShowStage(const std::vector<HoFind>& finds) {
  platform::SceneGraph& scene = world().platform().scene();
  // Boards before the current stage are gone: at stage 3, boards 1 and 2 are deleted and board 3
  // is shown. Past the last board the riddle goes too.
  for (int k = 1; k < stage_; ++k) scene.Delete(InscriptionBoard(k));
  if (stage_ > kInscriptionBoards) {
    scene.Delete(kRiddle);
    SetStageSprites(stage_);
    return;
  }
  stage().Show(InscriptionBoard(stage_), false);
  SetRiddle(stage_);
  SetStageSprites(stage_);
  const std::vector<std::string>& tasks = StageTasks(stage_);
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    bool found = false;
    // A word's colour depends on whether its task is among the finds; its position in the stage's
    // list gives the same index as in BindClicks.
    for (const HoFind& find : finds) found = found || find.task == tasks[k];
    SetWordColour(static_cast<int>(k) + 1, found);
  }
  if (stage_ == kSecondLineStage) stage().Show(kRiddleLine2, false);
}

void HoHoancientinscription::SetStageSprites(int n) {
  for (const std::string& task : StageTasks(n))
    stage().Show(InscriptionSprite(task), task != kGuardTask);
}

void HoHoancientinscription::SetWordColour(int index, bool found) {
  // An index outside 1 to 4 has no text parameter and is ignored.
  if (index < 1 || index > kWordCount) return;
  world().platform().scene().SetParam(kRiddle, fmt::format("text_p{}", index),
                                      Value(ColourParam(found)));
}

void HoHoancientinscription::SetRiddle(int stage) {
  world().platform().scene().SetParam(kRiddle, "text", Value(RiddleText(stage)));
}

std::vector<HoFind> HoHoancientinscription::OwnFinds() const {
  std::vector<HoFind> own;
  for (const HoFind& find : Finds(true)) {
    // A find whose saved object isn't the task's own sprite is logged and dropped, so RestoreStage
    // neither counts nor draws it.
    if (find.object != InscriptionSprite(find.task)) {
      world().log().Write(fmt::format("{}: saved find of '{}' names '{}', not its own object",
                                      Name(), find.task, find.object));
      continue;
    }
    own.push_back(find);
  }
  return own;
}

SpriteLook HoHoancientinscription::LookOf(const std::string& task) const {
  auto it = looks_.find(task);
  // A task without a recorded look gets a default one instead of failing.
  return it == looks_.end() ? SpriteLook{} : it->second;
}

// Adds to the base's list the names that are put together at run time: sprites, boards, riddles
// and the guard's dialogue. His two poses and two videos match the two phrases set in the
// constructor, so a new phrase needs its names here.
ContentDeclaration HoHoancientinscription::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  for (const std::string& task : AllInscriptionTasks())
    declared.objects.push_back(InscriptionSprite(task));
  for (int s = 1; s <= kInscriptionBoards; ++s) {
    declared.objects.push_back(InscriptionBoard(s));
    declared.texts.push_back(RiddleText(s));
  }
  declared.objects.insert(declared.objects.end(),
                          {kRiddle, kRiddleLine2, kNote, std::string(kNote) + "_big",
                           "obj_hoancientinscription_objects"});
  declared.texts.insert(declared.texts.end(), {kRiddleLine2Text, kNoteText});
  const DialogueNames guard{.room = kScene, .object = kGuard, .voice_folder = {}};
  declared.objects.insert(declared.objects.end(),
                          {guard.Portrait(), guard.Speakers(), guard.Speaker("talk1"),
                           guard.Speaker("talk2"), guard.Video(1), guard.Video(2)});
  const std::vector<std::string> texts = DialogueTexts(guard_, Name());
  declared.texts.insert(declared.texts.end(), texts.begin(), texts.end());
  return declared;
}

}  // namespace game::level2
