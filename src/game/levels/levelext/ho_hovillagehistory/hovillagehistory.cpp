/*
 * Runs the village history scene, where 12 tasks spread over five notes need 13 finds because
 * obj12 is found twice. Clicks bound in BindClicks go to TaskComplete, which records the find,
 * clears the object's companion sprites, swaps the fifth note after the first obj12 find and
 * closes a note once its tasks are done. Restore brings the scene to the matching state from the
 * saved finds, without the closing wait. NoteTasks is the shared source for the list, the clicks,
 * the hints and the declared content, so a change there reaches them all.
 */
#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using platform::Value;

namespace {

// Gives one row per task, in note order. Only obj12 gets a count of 2, so the 12 rows add up to 13
// finds.
std::vector<HoListRow> VillageList() {
  std::vector<HoListRow> rows;
  for (int n = 1; n <= HoHovillagehistory::kNotes; ++n)
    for (const std::string& task : HoHovillagehistory::NoteTasks(n))
      rows.push_back(
          {.name = task, .hint = {}, .count = task == HoHovillagehistory::kTwiceTask ? 2 : 1});
  return rows;
}

HoSceneRecord VillageRecord() {
  return {.root = "ho_hovillagehistory",
          .exit_room = "rm_castlevillage",
          .reward = "inv_grandmacoin1",
          .entry_gate = "gho_castlevillage_hovillagehistory",
          .tutorial = "",
          .ambience = "audio/levelext/aud_castlevillage_env",
          .list = HoListKind::task_panel,
          .restore_at_entry = true,
          .build_list = VillageList};
}

}  // namespace

// Returns a reference to static data, so callers may keep it. A number outside 1 to kNotes, such
// as 0 or 6, gives the shared empty list.
const std::vector<std::string>& HoHovillagehistory::NoteTasks(int n) {
  static const std::vector<std::vector<std::string>> notes = {{"obj1", "obj2"},
                                                              {"obj3", "obj4", "obj5"},
                                                              {"obj6", "obj7", "obj8"},
                                                              {"obj9", "obj10", "obj11"},
                                                              {"obj12"}};
  static const std::vector<std::string> none;
  return n >= 1 && n <= kNotes ? notes[static_cast<std::size_t>(n - 1)] : none;
}

std::string HoHovillagehistory::Note(int n) {
  return fmt::format("spr_hovillagehistory_note{}", n);
}

HoHovillagehistory::HoHovillagehistory() : HoScene(VillageRecord()) {}

void HoHovillagehistory::BindClicks() {
  for (int n = 1; n <= kNotes; ++n) {
    NeighbourCalls(world(), Name()).Call("common_impl", "NoteSet", Value::array({Note(n), true}));
    for (const std::string& task : NoteTasks(n))
      OnClick(Object(task), [this, task] { TaskComplete(task); });
  }
  // obj13 has no row in the list. It only tells TaskComplete that the click is the second find of
  // obj12.
  OnClick(kSecondObject, [this] { TaskComplete(kSecondTask); });
}

// The first find of the twice-found task is its own object, the second the
// object the replaced note brings.
bool HoHovillagehistory::FitsAt(const HoFind& find, std::size_t /*index*/) const {
  // Must agree with the pairs TaskComplete passes to Find: both finds carry obj12, and only the
  // occurrence tells which sprite belongs to them. Occurrence 0 falls through to the general rule
  // and expects spr_hovillagehistory_obj12.
  if (find.task == kTwiceTask && find.occurrence == 1) return find.object == kSecondObject;
  return find.object == Object(find.task);
}

void HoHovillagehistory::Restore(const std::vector<HoFind>& finds) {
  for (const HoFind& find : finds) {
    DropCompanions(find.object);
    if (find.task == kTwiceTask) ReplaceNote();
  }
  // Done notes are judged once, after the loop, against the whole set of finds.
  for (int n = 1; n <= kNotes; ++n)
    if (NoteDone(n, finds)) stage().Input(Note(n), false);
}

void HoHovillagehistory::DropCompanions(const std::string& object) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const char* suffix : {"_sm", "_sh"})
    if (scene.Exists(object + suffix)) scene.Delete(object + suffix);
}

bool HoHovillagehistory::NoteDone(int n, const std::vector<HoFind>& finds) const {
  const std::vector<std::string>& tasks = NoteTasks(n);
  const auto mine = std::count_if(finds.begin(), finds.end(), [&](const HoFind& f) {
    return std::find(tasks.begin(), tasks.end(), f.task) != tasks.end();
  });
  // The empty check keeps an out-of-range note from counting as done, as 0 >= 0 would hold. The
  // comparison is >= because note 5 has one task but can have two finds.
  return !tasks.empty() && mine >= static_cast<long>(tasks.size());
}

void HoHovillagehistory::TaskComplete(const std::string& task) {
  const bool second = task == kSecondTask;
  const std::string object = second ? std::string(kSecondObject) : Object(task);
  // Either click on the twice-found task is recorded as obj12; only the object differs.
  Find(second ? std::string(kTwiceTask) : task, object);
  DropCompanions(object);
  if (task == kTwiceTask) ReplaceNote();
  // Note 5 needs a single obj12 find, so its closing was already started by the first one.
  if (second) return;
  // Read after Find, since NoteDone has to count the find just made.
  const std::vector<HoFind> finds = Finds(false);
  for (int n = 1; n <= kNotes; ++n) {
    const std::vector<std::string>& tasks = NoteTasks(n);
    if (std::find(tasks.begin(), tasks.end(), task) == tasks.end()) continue;
    if (NoteDone(n, finds)) CloseDoneNote(n);
  }
}

// The wait holds the lock, so the note's close-up stays until it shrinks.
void HoHovillagehistory::CloseDoneNote(int n) {
  // Paired with the Lock(false) in the delayed callback, so the two must be kept together.
  Act().Lock(true);
  stage().Input(Note(n), false);
  Delay(fmt::format("tmr_hovillagehistory_close_note{}", n), kCloseWait, [this, n] {
    ScaleNote(Note(n), false);
    Act().Lock(false);
  });
}

void HoHovillagehistory::ReplaceNote() {
  platform::SceneGraph& scene = world().platform().scene();
  // Restore calls this for each obj12 find, up to twice, so the old note may already be gone.
  if (scene.Exists(Note(kNotes))) scene.Delete(Note(kNotes));
  stage().Show(kNewNote, false);
  stage().Show(kSecondObject, true);
  stage().Show(std::string(kSecondObject) + "_sh", false);
  stage().Show(std::string(kSecondObject) + "_patch", false);
}

std::optional<std::vector<std::string>> HoHovillagehistory::CustomHint() {
  platform::SceneGraph& scene = world().platform().scene();
  // Twelve finds leave one of the 13, and the other two tests confirm that the replaced note is
  // showing and its object is there to point at.
  if (FindCount() == 12 && scene.Exists(kNewNote) && scene.GetNum(kNewNote, Num::visible) != 0.0 &&
      scene.Exists(kSecondObject))
    return std::vector<std::string>{kSecondObject};
  std::vector<std::vector<std::string>> candidates;
  for (int n = 1; n <= kNotes; ++n)
    for (const std::string& task : NoteTasks(n)) {
      if (IsFound(task)) continue;
      // A note whose big picture is at full alp wins over candidates gathered from earlier notes:
      // the hint then names its first unfound object.
      if (scene.GetNum(NoteBig(n), Num::alp, 0.0) >= 1.0)
        return std::vector<std::string>{Object(task)};
      // Added once per unfound task, so a note with three tasks left is in the candidates three
      // times.
      candidates.push_back({Note(n)});
    }
  return PickOne(candidates);
}

// Extends the base declaration with names built by the same helpers the scene uses. The companion
// suffixes are listed for every task, though DropCompanions checks that each exists before
// deleting it.
ContentDeclaration HoHovillagehistory::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kNotes; ++n) {
    objects.insert(objects.end(), {Note(n), NoteBig(n)});
    declared.texts.push_back(fmt::format("bbt_hovillagehistory_note{}", n));
    for (const std::string& task : NoteTasks(n))
      for (const char* suffix : {"", "_sm", "_sh"})
        objects.push_back(fmt::format("{}{}", Object(task), suffix));
  }
  for (const char* suffix : {"", "_sh", "_patch"})
    objects.push_back(fmt::format("{}{}", kSecondObject, suffix));
  objects.push_back(fmt::format("{}", kNewNote));
  return declared;
}

}  // namespace game::levelext
