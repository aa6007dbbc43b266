#pragma once
// The inscription's fixed stages and what lies around them: the boards that
// hide each stage, the task sprites and their looks, the static copies that
// keep a found object drawn, and the check of the saved stage fields.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/ho_scene/ho_finds.h"
#include "platform/value.h"

namespace platform {
class Log;
class SceneGraph;
}  // namespace platform

namespace game::level2 {

inline constexpr int kInscriptionStages = 6;
// The last stage with a board; the guard's stage follows it.
inline constexpr int kInscriptionBoards = 5;
inline constexpr const char* kGuardTask = "obj_dummy";

// The tasks of stage s (1 to 6), in the word order of its riddle.
const std::vector<std::string>& StageTasks(int stage);
// Every task, stage by stage.
std::vector<std::string> AllInscriptionTasks();
std::string InscriptionSprite(const std::string& task);
std::string InscriptionBoard(int stage);
std::string InscriptionStatic(const std::string& task);

// Where a task stands: its stage and its place (from 1) in the riddle.
struct TaskPlace {
  int stage = 0;
  int index = 0;
};
std::optional<TaskPlace> PlaceOf(const std::string& task);

// The picture and place of a task's sprite, and the size its copy is drawn at.
struct SpriteLook {
  std::string res;
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};
using SpriteLooks = std::map<std::string, SpriteLook>;

// The looks of the task sprites as the scene data has them.
SpriteLooks ReadLooks(const platform::SceneGraph& scene);
// The saved table of looks, task to {res, pos_x, pos_y}.
platform::Value LooksTable(const SpriteLooks& looks);
// A task's saved look, its size from `fallback`; none when the saved record
// is missing or not a picture text and two numbers.
std::optional<SpriteLook> SavedLook(const platform::Value& table, const std::string& task,
                                    const SpriteLook& fallback);

// The static copy of a found task under the scene's objects, made once.
void MakeStaticCopy(platform::SceneGraph& scene, const std::string& scene_name,
                    const std::string& task, const SpriteLook& look);

// The stage and its finds, as the save has them or computed from the finds.
struct StageState {
  int stage = 1;
  int found_on_stage = 0;
};
struct SavedStageRequest {
  const platform::Value* extra = nullptr;  // the entry's own fields
  const std::vector<HoFind>* finds = nullptr;
  std::string scene;  // for the trace line
};
// The saved fields when they agree with the finds; else the first stage not
// complete, with one trace line when fields were there but wrong.
StageState CheckedStage(const SavedStageRequest& request, platform::Log& log);
// The finds of `stage` among `finds`.
int FindsOnStage(int stage, const std::vector<HoFind>& finds);

}  // namespace game::level2
