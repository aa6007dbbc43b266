/*
 * Holds the fixed table of stages and their tasks, and from it answers which task belongs where,
 * what its objects are called and which stage a save resumes at. The finds are the authority:
 * CheckedStage works the stage out from them and lets the saved fields stand only when they fit.
 * Looks go from the scene into a saved table and come back through SavedLook, which takes the size
 * from a fallback look. MakeStaticCopy turns a look into a drawn object.
 */
#include "game/levels/level2/ho_hoancientinscription/inscription_stages.h"

#include <array>
#include <limits>

#include <fmt/format.h>

#include "game/shared/profile/field_reader.h"
#include "game/shared/profile/saved_state.h"
#include "platform/log.h"
#include "platform/scene_graph.h"

namespace game::level2 {

using platform::Num;
using platform::Str;
using platform::Value;

namespace {

constexpr const char* kPrefix = "spr_hoancientinscription_";
constexpr const char* kObjects = "obj_hoancientinscription_objects";
constexpr const char* kStageField = "stage";
constexpr const char* kFindsField = "found_on_stage";

// Row order is the order of play and the order inside a row is the place PlaceOf reports, so
// moving an entry changes both its stage and its word in the riddle.
const std::array<std::vector<std::string>, kInscriptionStages> kStageTable = {{
    {"obj_6", "obj_2", "obj_1", "obj_7"},
    {"obj_5", "obj_9"},
    {"obj_12", "obj_4"},
    {"obj_8", "obj_10"},
    {"obj_3", "obj_11"},
    {kGuardTask},
}};

std::optional<int> WholeNumber(const Value& v) {
  // Checked at full width: a narrowed 4294967297 would read as 1.
  return saved::Int(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Compares for equality, so it relies on one find per task: a repeated record would be counted
// twice by FindsOnStage.
bool StageComplete(int stage, const std::vector<HoFind>& finds) {
  return FindsOnStage(stage, finds) == static_cast<int>(StageTasks(stage).size());
}

// Stops at the first incomplete stage; finds of later stages do not count. With all four tasks of
// stage 1 and obj_9 found, the result is stage 2 with 1 find.
StageState FromFinds(const std::vector<HoFind>& finds) {
  for (int s = 1; s <= kInscriptionStages; ++s)
    if (!StageComplete(s, finds)) return {s, FindsOnStage(s, finds)};
  // With everything found the answer stays on the last stage, so the result is a valid stage in
  // every case.
  return {kInscriptionStages, FindsOnStage(kInscriptionStages, finds)};
}

// A saved stage stands only where every stage before it is complete and
// its count is what the finds hold.
bool Agrees(const StageState& saved, const std::vector<HoFind>& finds) {
  // The range must be tested first: StageTasks gives an empty list outside it, and a saved stage 7
  // with 0 finds would otherwise agree once all six stages are complete.
  if (saved.stage < 1 || saved.stage > kInscriptionStages) return false;
  for (int s = 1; s < saved.stage; ++s)
    if (!StageComplete(s, finds)) return false;
  // The saved stage may itself be complete: stage 1 with 4 finds is accepted, though FromFinds
  // would answer stage 2 with 0.
  return saved.found_on_stage == FindsOnStage(saved.stage, finds);
}

}  // namespace

const std::vector<std::string>& StageTasks(int stage) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> kNone;
  if (stage < 1 || stage > kInscriptionStages) return kNone;
  return kStageTable[static_cast<std::size_t>(stage - 1)];
}

std::vector<std::string> AllInscriptionTasks() {
  std::vector<std::string> tasks;
  for (const std::vector<std::string>& stage : kStageTable)
    tasks.insert(tasks.end(), stage.begin(), stage.end());
  return tasks;
}

std::string InscriptionSprite(const std::string& task) { return kPrefix + task; }

std::string InscriptionBoard(int stage) {
  return fmt::format("anm_hoancientinscription_anim_board_{}", stage);
}

std::string InscriptionStatic(const std::string& task) {
  return InscriptionSprite(task) + "_static";
}

// Searches the table stage by stage and counts places from 1, so obj_9 gives stage 2, index 2. A
// name outside the table gives nullopt.
std::optional<TaskPlace> PlaceOf(const std::string& task) {
  for (int s = 1; s <= kInscriptionStages; ++s) {
    const std::vector<std::string>& tasks = StageTasks(s);
    for (std::size_t k = 0; k < tasks.size(); ++k)
      if (tasks[k] == task) return TaskPlace{s, static_cast<int>(k) + 1};
  }
  return std::nullopt;
}

// A task whose sprite is absent gets no entry, so a lookup in the result has to allow for a
// missing task.
SpriteLooks ReadLooks(const platform::SceneGraph& scene) {
  SpriteLooks looks;
  for (const std::string& task : AllInscriptionTasks()) {
    const platform::Object* o = scene.Find(InscriptionSprite(task));
    if (!o) continue;
    looks[task] = {.res = o->Get(Str::res),
                   .x = o->Get(Num::pos_x),
                   .y = o->Get(Num::pos_y),
                   .w = o->Get(Num::width),
                   .h = o->Get(Num::height)};
  }
  return looks;
}

// Width and height are left out on purpose of the format: SavedLook fills them from its fallback.
Value LooksTable(const SpriteLooks& looks) {
  Value table = Value::object();
  for (const auto& [task, look] : looks)
    table[task] = Value{{"res", look.res}, {"pos_x", look.x}, {"pos_y", look.y}};
  return table;
}

std::optional<SpriteLook> SavedLook(const Value& table, const std::string& task,
                                    const SpriteLook& fallback) {
  if (!table.is_object()) return std::nullopt;
  auto it = table.find(task);
  if (it == table.end() || !it->is_object()) return std::nullopt;
  const Value& row = *it;
  const auto res = row.find("res");
  const auto x = row.find("pos_x");
  const auto y = row.find("pos_y");
  // A found sprite stood in the field: a place far beyond it is no saved look.
  constexpr double kFar = 10000.0;
  // Each lookup is compared with end() before it is dereferenced; a missing coordinate becomes
  // nullopt and then rejects the whole row, so a look is never half saved and half fallback.
  const std::optional<double> at_x = x == row.end() ? std::nullopt : saved::Real(*x, -kFar, kFar);
  const std::optional<double> at_y = y == row.end() ? std::nullopt : saved::Real(*y, -kFar, kFar);
  if (res == row.end() || !res->is_string() || !at_x || !at_y) return std::nullopt;
  SpriteLook look = fallback;
  look.res = res->get<std::string>();
  look.x = *at_x;
  look.y = *at_y;
  return look;
}

void MakeStaticCopy(platform::SceneGraph& scene, const std::string& scene_name,
                    const std::string& task, const SpriteLook& look) {
  const std::string name = InscriptionStatic(task);
  // An existing copy is left as it is, which makes repeated calls harmless.
  if (scene.Exists(name)) return;
  if (!scene.Exists(kObjects)) {
    scene.GetLog().Write(
        fmt::format("{}: no '{}' for the copy of '{}'", scene_name, kObjects, task));
    return;
  }
  platform::Object* copy = scene.Create(platform::ObjectKind::Spr, name, kObjects);
  if (!copy) return;
  copy->SetRaw(Str::res, look.res);
  scene.SetNum(*copy, Num::pos_x, look.x);
  scene.SetNum(*copy, Num::pos_y, look.y);
  scene.SetNum(*copy, Num::width, look.w);
  scene.SetNum(*copy, Num::height, look.h);
  // Shifting the drawing by half its size centres it on the position: a look 80 wide and 60 high
  // gets offsets -40 and -30.
  scene.SetNum(*copy, Num::drawoff_x, -look.w / 2);
  scene.SetNum(*copy, Num::drawoff_y, -look.h / 2);
  // The copy is only there to be seen, so it takes no input.
  scene.SetNum(*copy, Num::input, 0);
}

int FindsOnStage(int stage, const std::vector<HoFind>& finds) {
  int count = 0;
  for (const std::string& task : StageTasks(stage))
    for (const HoFind& find : finds)
      if (find.task == task) ++count;
  return count;
}

// Absent fields fall back to the computed stage silently. If only one of the two is there, or
// either is not a whole number, the pair is rejected and traced.
StageState CheckedStage(const SavedStageRequest& request, platform::Log& log) {
  static const std::vector<HoFind> kNoFinds;
  const std::vector<HoFind>& finds = request.finds ? *request.finds : kNoFinds;
  const StageState computed = FromFinds(finds);
  if (!request.extra || !request.extra->is_object()) return computed;
  const Value& extra = *request.extra;
  const bool has_stage = extra.contains(kStageField);
  const bool has_finds = extra.contains(kFindsField);
  if (!has_stage && !has_finds) return computed;
  const std::optional<int> stage = has_stage ? WholeNumber(extra[kStageField]) : std::nullopt;
  const std::optional<int> count = has_finds ? WholeNumber(extra[kFindsField]) : std::nullopt;
  if (stage && count && Agrees({*stage, *count}, finds)) return {*stage, *count};
  log.Write(
      fmt::format("{}: saved stage {} with {} finds does not match the finds; stage {} "
                  "taken from them",
                  request.scene, has_stage ? platform::ForTrace(extra[kStageField]) : "none",
                  has_finds ? platform::ForTrace(extra[kFindsField]) : "none", computed.stage));
  return computed;
}

}  // namespace game::level2
