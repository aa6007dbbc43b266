/*
 * Runs the scene from entry to the last find: BindClicks wires the clicks, Restore rebuilds the
 * picture from the earlier finds, and TaskComplete records a find, clears its mark and hands the
 * part to parts_ to fly. The small steps in pieces_ end either in the same TaskComplete or in
 * making a task's object clickable. Progress lives in the find list and in the scene graph, where
 * a deleted object or an input flag tells which step is done. CustomHint reads those same flags,
 * so a change to them also changes the hints.
 */
#include "game/levels/levelext/ho_hosearch/hosearch.h"

#include <algorithm>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;

namespace {

// One row per task in Tasks() order, hinting at the task's own sprite. Steps that must come first,
// such as the key for obj4, are left to CustomHint.
std::vector<HoListRow> SearchList() {
  std::vector<HoListRow> rows;
  for (const std::string& task : HoHosearch::Tasks())
    rows.push_back({.name = task, .hint = {{{HoHosearch::Object(task)}, ""}}});
  return rows;
}

HoSceneRecord SearchRecord() {
  return {.root = "ho_hosearch",
          .exit_room = "rm_stashofancestors",
          .reward = "inv_unlockingspell",
          .entry_gate = "gho_stashofancestors_hosearch",
          .tutorial = "",
          .ambience = "audio/levelext/aud_stashofancestors_env",
          .list = HoListKind::task_panel,
          .restore_at_entry = true,
          .text_panel_back_at_close = true,
          .build_list = SearchList};
}

}  // namespace

const std::vector<std::string>& HoHosearch::Tasks() {
  // The order sets both the rows and the hint loop. kParts is the count without obj13, 13 - 1 =
  // 12, so a task added here needs kParts raised too, or the tests against it in FitsAt, Restore
  // and Landed no longer hold.
  static const std::vector<std::string> tasks = {"obj1",  "obj2",  "obj3", "obj4", "obj5",
                                                 "obj6",  "obj7",  "obj8", "obj9", "obj10",
                                                 "obj11", "obj12", "obj13"};
  return tasks;
}

// SearchRecord runs before the two members are built, so it must not reach into the scene. The
// helpers only store the reference here.
HoHosearch::HoHosearch() : HoScene(SearchRecord()), parts_(*this), pieces_(*this) {}

void HoHosearch::BindClicks() {
  // Tasks still out of reach are bound as well; turning an object's input on later is what lets
  // its click through. The handler copies the task name.
  for (const std::string& task : Tasks())
    OnClick(Object(task), [this, task] { TaskComplete(task); });
  pieces_.Bind();
}

// The scene's own panel picture waits out of sight until the big key is whole.
void HoHosearch::FirstLooks() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kOwnPanel)) scene.Detach(kOwnPanel);
}

// The parts' finds name their own objects; the big key comes after them all.
bool HoHosearch::FitsAt(const HoFind& find, std::size_t index) const {
  // The parts take indexes 0 to 11, so the big key fits only at 12. It is recorded as kBigKeyFind
  // and not as Object("obj13"), and TaskComplete must keep writing that same name.
  if (find.task == kLastTask) return index == kParts && find.object == kBigKeyFind;
  return find.object == Object(find.task);
}

// Leaves out the big key, so the count stays at 12 once obj13 is found as well.
int HoHosearch::PartFinds() const {
  const std::vector<HoFind> finds = Finds(false);
  return static_cast<int>(std::count_if(finds.begin(), finds.end(),
                                        [](const HoFind& f) { return f.task != kLastTask; }));
}

void HoHosearch::MarkUnfound(const std::vector<std::string>& tasks) const {
  for (const std::string& task : tasks)
    if (!IsFound(task)) MarkTask(task, true);
}

void HoHosearch::Restore(const std::vector<HoFind>& finds) {
  MarkUnfound(SearchKeyParts::LeftTasks());
  MarkUnfound(SearchKeyParts::RightTasks());
  // Runs before the halves open: the drag objects and areas of found pieces are deleted here, and
  // the existence checks in OpenLeft and OpenRight then pass over them.
  for (const HoFind& find : finds) {
    if (find.task == kLastTask) continue;
    pieces_.Found(find.task);
    parts_.Seated(find.task);
  }
  // Twelve finds mean the parts are in and the big key is still to be taken. With 13 the key has
  // been taken too, so it is not shown again.
  if (finds.size() == static_cast<std::size_t>(kParts)) {
    parts_.KeyWhole();
    platform::SceneGraph& scene = world().platform().scene();
    if (scene.Exists(kPatch)) scene.Delete(kPatch);
    stage().Alpha(kBigKey, 1.0);
  }
  // No animation plays at an entry; the open state is set directly.
  if (parts_.LeftCanOpen()) parts_.OpenLeft();
  if (parts_.RightCanOpen()) parts_.OpenRight();
  // A half opened on an earlier visit keeps its picture; the panel's marks
  // are made anew at every entry.
  if (parts_.LeftFound()) MarkUnfound(SearchKeyParts::LeftOpenTasks());
  if (parts_.RightFound()) MarkUnfound(SearchKeyParts::RightOpenTasks());
}

// A piece's part may still wait to fly when the player leaves (its flight
// runs with input free): it takes its seat at once, as the next entry
// would show it.
void HoHosearch::LeaveNow() {
  // Seated starts no opening, so a set completed by this part opens in Restore at the next entry.
  // The last task is skipped because it never gets a timer.
  for (const std::string& task : Tasks())
    if (task != kLastTask && Cancel(SearchKeyParts::Timer(task))) parts_.Seated(task);
}

void HoHosearch::TaskComplete(const std::string& task) {
  if (task == kLastTask) {
    Find(task, kBigKeyFind);
    stage().Fade(kBigKey, 1.0, 0.0, SearchKeyParts::kFlight);
    return;
  }
  // The find is recorded before the part sets off, so Landed, kWait plus kFlight later (1.25 + 1.0
  // = 2.25), already counts this task when it checks the sets.
  Find(task, Object(task));
  MarkTask(task, false);
  parts_.Fly(task);
}

bool HoHosearch::TakesInput(const std::string& object) const {
  const platform::SceneGraph& scene = world().platform().scene();
  // An object with no active value counts as active through the default of 1.0.
  return scene.Exists(object) && scene.GetNum(object, Num::input) != 0.0 &&
         scene.GetNum(object, Num::active, 1.0) != 0.0;
}

// The other way to a task whose object takes no click yet.
std::vector<std::string> HoHosearch::HintFor(const std::string& task) const {
  if (task == "obj4") return {SearchPieces::kKey, SearchPieces::kKeyTarget};
  if (task == "obj7" || task == "obj8") {
    // Placing a piece needs both halves open: OpenRight turns on the drag object and OpenLeft its
    // area. With either one off there is no hint here.
    const SearchPieces::Piece& piece = SearchPieces::PieceOf(task);
    if (TakesInput(piece.area) && TakesInput(piece.drag)) return {Object(task), piece.drag};
  }
  if (task == "obj11" && TakesInput(SearchPieces::kBagClick)) return {SearchPieces::kBagClick};
  if (task == "obj12" && TakesInput(SearchPieces::kCoverClick)) return {SearchPieces::kCoverClick};
  return {};
}

std::optional<std::vector<std::string>> HoHosearch::CustomHint() {
  std::vector<std::vector<std::string>> candidates;
  for (const std::string& task : Tasks()) {
    if (IsFound(task)) continue;
    // While the book is open its click area takes input, and obj4 is then the sole hint, whichever
    // unfound task the loop has reached.
    if (TakesInput(SearchPieces::kBookClick)) return std::vector<std::string>{Object("obj4")};
    if (TakesInput(Object(task))) {
      candidates.push_back({Object(task)});
      continue;
    }
    std::vector<std::string> other = HintFor(task);
    // A task with no way in yet stays out of the choice: if neither obj11 nor its bag takes input,
    // HintFor returns an empty list.
    if (!other.empty()) candidates.push_back(std::move(other));
  }
  return PickOne(candidates);
}

ContentDeclaration HoHosearch::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (const std::string& task : Tasks()) {
    objects.push_back(Object(task));
    // The last task has no flying part or seat to declare.
    if (task == kLastTask) continue;
    objects.insert(objects.end(), {SearchKeyParts::Part(task), SearchKeyParts::Seat(task)});
  }
  for (const char* task : {"obj7", "obj8"}) {
    const SearchPieces::Piece& piece = SearchPieces::PieceOf(task);
    objects.insert(objects.end(), {piece.drag, piece.area, piece.home});
  }
  // Names that the helpers use as plain strings are repeated here by hand, so a name added there
  // has to be added here as well.
  objects.insert(objects.end(), {kBigKeyFind,
                                 kBigKey,
                                 kPatch,
                                 "obj_hosearch_objects",
                                 SearchPieces::kKey,
                                 SearchPieces::kKeyTarget,
                                 SearchPieces::kBook,
                                 SearchPieces::kBookClick,
                                 SearchPieces::kBagClick,
                                 SearchPieces::kCoverClick,
                                 "anm_hosearch_bag",
                                 "anm_hosearch_cover",
                                 SearchKeyParts::kLeftOpening,
                                 "anm_hosearch_open_2_static",
                                 "spr_hosearch_book_patch",
                                 "spr_hosearch_glasses_patch",
                                 SearchKeyParts::kRightOpening,
                                 "anm_hosearch_open_1_static",
                                 "spr_hosearch_gloves_patch",
                                 kOwnPanel});
  declared.texts.insert(declared.texts.end(), {"bbt_hosearch_book", kOwnText});
  return declared;
}

}  // namespace game::levelext
