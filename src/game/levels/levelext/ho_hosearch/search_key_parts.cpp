/*
 * Carries a found task's part into the big key and opens the halves of the picture. Fly locks
 * input and waits, Launch sends the part to its seat, and Landed shows the seat, checks the finds
 * for a whole key or a finished set, and frees input unless an opening starts. At an entry Restore
 * skips this chain and calls Seated, KeyWhole, OpenLeft and OpenRight directly, so those four must
 * give the end state on their own. An opening object still in the graph marks a half as not yet
 * opened.
 */
#include "game/levels/levelext/ho_hosearch/search_key_parts.h"

#include <algorithm>

#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kSparkle = "assets/levels/common/fx/ho_effect";
constexpr const char* kOpenSound = "audio/levelext/aud_open_jacket";

// Where a part starts its flight: moved under another object first, or
// left where the scene data puts it.
struct FlightStart {
  const char* task;
  const char* parent;
  double x;
  // Empty when the part keeps its own y.
  std::optional<double> y;
};
// Tasks without a row here, such as obj1, fly from where their part already lies.
constexpr FlightStart kStarts[] = {{"obj4", "obj_hosearch_objects", 595, 431},
                                   {"obj6", "ho_hosearch", 987, 454},
                                   {"obj7", "ho_hosearch", 89, 256},
                                   {"obj9", "ho_hosearch", 873, 304},
                                   {"obj10", "obj_hosearch_objects", 292, 259},
                                   {"obj12", "ho_hosearch", 117, std::nullopt}};

// Counts finds, not distinct tasks, so the thresholds below rely on one find per task. Finds of
// obj1, obj4 and obj5 against LeftTasks give 2.
int CountOf(const std::vector<HoFind>& finds, const std::vector<std::string>& tasks) {
  return static_cast<int>(std::count_if(finds.begin(), finds.end(), [&](const HoFind& f) {
    return std::find(tasks.begin(), tasks.end(), f.task) != tasks.end();
  }));
}

}  // namespace

const std::vector<std::string>& SearchKeyParts::LeftTasks() {
  static const std::vector<std::string> tasks = {"obj1", "obj2", "obj4"};
  return tasks;
}
const std::vector<std::string>& SearchKeyParts::RightTasks() {
  static const std::vector<std::string> tasks = {"obj3", "obj5"};
  return tasks;
}
// These come into reach with the left half, though obj7 and obj8 also need their pieces from the
// right one.
const std::vector<std::string>& SearchKeyParts::LeftOpenTasks() {
  static const std::vector<std::string> tasks = {"obj7", "obj8", "obj10", "obj12"};
  return tasks;
}
const std::vector<std::string>& SearchKeyParts::RightOpenTasks() {
  static const std::vector<std::string> tasks = {"obj6", "obj9", "obj11"};
  return tasks;
}

void SearchKeyParts::Fly(const std::string& task) {
  // The matching Lock(false) comes in Landed, or at the end of an opening that Landed starts.
  scene_.Act().Lock(true);
  scene_.stage().Show(Part(task), false);
  scene_.Delay(Timer(task), kWait, [this, task] { Launch(task); });
}

void SearchKeyParts::Launch(const std::string& task) {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  const std::string part = Part(task);
  for (const FlightStart& start : kStarts) {
    if (task != start.task || !graph.Exists(part)) continue;
    // Attach comes first, so the start point is set under the new parent. For obj12 the y is read
    // after the move and written back unchanged, while x becomes 117.
    graph.Attach(part, start.parent);
    scene_.stage().Place(part, start.x, start.y.value_or(graph.GetNum(part, Num::pos_y)));
  }
  if (task == "obj4") scene_.pieces_.CloseBookForGood();
  if (!graph.Exists(part) || !graph.Exists(Seat(task))) {
    scene_.Act().Trace("no key part '" + part + "' or its seat to fly");
    // Landing at once, with no sparkle, still runs the set checks and the unlock. A bare return
    // would leave Fly's lock in place and a finished set unopened.
    Landed(task, {});
    return;
  }
  graph.SetNum(part, Num::pos_z, kFlightDepth);
  const std::string sparkle = scene_.Sparkle(part, kSparkle, true);
  // The angle goes to 0.0 on the way, so a part that lay at a slant is straight when the seat's
  // picture takes over.
  const Value to{{"pos_x", graph.GetNum(Seat(task), Num::pos_x)},
                 {"pos_y", graph.GetNum(Seat(task), Num::pos_y)},
                 {"ang", 0.0}};
  scene_.Tween(part, to, kFlight, [this, task, sparkle] { Landed(task, sparkle); });
  scene_.Act().Sound("audio/levelext/aud_key_part_ins");
}

// Once, at the end of the flight; both halves may start at one landing,
// and the first opening's end frees input.
void SearchKeyParts::Landed(const std::string& task, const std::string& sparkle) {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  // The part is only made invisible here; Seated deletes it at the next entry.
  scene_.stage().Alpha(Part(task), 0.0);
  if (!sparkle.empty())
    scene_.stage().Fade(sparkle, 1.0, 0.0, kFlight, [this, sparkle] {
      // This runs after Landed has returned, so it asks for the graph again and checks that the
      // sparkle is still there.
      platform::SceneGraph& g = scene_.world().platform().scene();
      if (g.Exists(sparkle)) g.Delete(sparkle);
    });
  scene_.stage().Show(Seat(task), false);
  scene_.Sparkle(Seat(task), {}, false);
  // The find was recorded before the flight, so the twelfth part is already in this count. The
  // fade starts from the key's present opacity, or 0.0 if it has none, and so makes no jump.
  if (scene_.PartFinds() == HoHosearch::kParts) {
    scene_.stage().Fade(HoHosearch::kBigKey, graph.GetNum(HoHosearch::kBigKey, Num::alp, 0.0), 1.0,
                        kFlight);
    scene_.Act().Sound("audio/levelext/aud_key_shining");
    // Not held back until the fade ends, so the last task takes input while the key is still
    // appearing.
    KeyWhole();
  }
  // Tells whether an animation has taken over the lock. If none starts, the last line frees input
  // at once; otherwise the callback does so after its half is open.
  bool opening = false;
  if (LeftCanOpen()) {
    opening = true;
    // The book goes before the animation starts. OpenLeft deletes it too, for the entry path where
    // this step does not run, hence the existence checks in both.
    for (const char* gone : {SearchPieces::kBook, "spr_hosearch_book_patch"})
      if (graph.Exists(gone)) graph.Delete(gone);
    scene_.Act().Play(
        kLeftOpening,
        [this] {
          OpenLeft();
          scene_.Act().Lock(false);
        },
        std::string(kOpenSound));
  }
  // obj4 counts toward both halves, so its landing can start both openings when obj1, obj2 and
  // obj5 were found before it.
  if (RightCanOpen()) {
    opening = true;
    if (graph.Exists("spr_hosearch_gloves_patch")) graph.Delete("spr_hosearch_gloves_patch");
    scene_.Act().Play(
        kRightOpening,
        [this] {
          OpenRight();
          scene_.Act().Lock(false);
        },
        std::string(kOpenSound));
  }
  if (!opening) scene_.Act().Lock(false);
}

// Gives the result of a flight without sparkle, lock or set checks; Restore makes those checks
// itself after its loop.
void SearchKeyParts::Seated(const std::string& task) const {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (graph.Exists(Part(task))) graph.Delete(Part(task));
  scene_.stage().Show(Seat(task), false);
}

void SearchKeyParts::KeyWhole() const {
  scene_.stage().Input(HoHosearch::Object(HoHosearch::kLastTask), true);
  scene_.Act().ShowOwnTaskPanel(HoHosearch::kScene, true);
}

// obj1 and obj2 alone give 2 and the half stays shut; obj4 makes it 3.
bool SearchKeyParts::LeftFound() const { return CountOf(scene_.Finds(false), LeftTasks()) >= 3; }

bool SearchKeyParts::RightFound() const {
  return CountOf(scene_.Finds(false), {"obj4", "obj5"}) >= 2;
}

// OpenLeft deletes the opening object, so once the half is open this stays false while LeftFound
// stays true.
bool SearchKeyParts::LeftCanOpen() const {
  return LeftFound() && scene_.world().platform().scene().Exists(kLeftOpening);
}

bool SearchKeyParts::RightCanOpen() const {
  return RightFound() && scene_.world().platform().scene().Exists(kRightOpening);
}

void SearchKeyParts::OpenLeft() const {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  for (const char* gone : {SearchPieces::kBook, "spr_hosearch_book_patch", kLeftOpening})
    if (graph.Exists(gone)) graph.Delete(gone);
  // The opening animation was deleted just above, so the still picture has to carry the open half
  // from here on.
  for (const char* shown :
       {"anm_hosearch_open_2_static", "anm_hosearch_cover", "spr_hosearch_obj12",
        "spr_hosearch_keypart_obj12", "spr_hosearch_glasses_patch"})
    scene_.stage().Alpha(shown, 1.0);
  // PieceDropped accepts a piece only on an area whose input is on, so this step is what lets obj7
  // and obj8 be placed.
  for (const char* area : {"obj_hosearch_obj7_dragarea", "obj_hosearch_obj8_dragarea"}) {
    if (graph.Exists(area)) graph.SetNum(area, Num::active, 1);
    scene_.stage().Input(area, true);
  }
  scene_.stage().Input("spr_hosearch_obj10", true);
  scene_.stage().Input(SearchPieces::kCoverClick, true);
  scene_.MarkUnfound(LeftOpenTasks());
}

void SearchKeyParts::OpenRight() const {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  for (const char* gone : {"spr_hosearch_gloves_patch", kRightOpening})
    if (graph.Exists(gone)) graph.Delete(gone);
  scene_.stage().Alpha("anm_hosearch_open_1_static", 1.0);
  // obj11 is not in this list: the bag's click area is, and Opener turns obj11 on once the bag is
  // open.
  for (const char* clicked : {"spr_hosearch_obj6", "spr_hosearch_obj9", SearchPieces::kBagClick})
    scene_.stage().Input(clicked, true);
  // At an entry a piece already placed has no drag object left, since Found deleted it, and is
  // passed over.
  for (const char* drag : {"spr_hosearch_obj7_drag", "spr_hosearch_obj8_drag"}) {
    scene_.stage().Input(drag, true);
    if (!graph.Exists(drag)) continue;
    graph.SetNum(drag, Num::drag, 1);
    graph.SetNum(drag, Num::realdrag, 1);
  }
  scene_.MarkUnfound(RightOpenTasks());
}

}  // namespace game::levelext
