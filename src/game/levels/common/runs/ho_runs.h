#pragma once
// Hidden-object runs: the finds of a scene or mini search, kept in order in
// `found` of its win entry so that leaving and reloading keep them, and the
// queries over them.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {

class RunContext;
class RunHud;
struct ProgressEntry;

class HoRuns {
 public:
  HoRuns(RunContext& context, RunHud& hud) : context_(context), hud_(hud) {}

  void InitHo(const std::string& scene);
  void ProcessHoStart(const std::string& scene);
  void HoTaskFind(const std::string& object, const platform::Value& task,
                  std::optional<bool> no_anim);
  void MiniHoTaskFind(const std::string& object, const platform::Value& task,
                      const std::optional<std::string>& place, std::optional<bool> no_anim);
  bool HoItemFind(const std::string& item, std::optional<bool> no_check,
                  std::optional<double> delay);

  bool IsFound(const std::string& scene, const platform::Value& task);
  int CountTaskFound(const std::string& scene, const platform::Value& task);
  bool HoTaskIsFound(const std::string& scene, const std::string& object);
  int GetCompletedTaskCount(const std::string& scene);

 private:
  // Appends a task row and starts the run; false without an entry.
  bool RecordTask(const std::string& scene, const std::string& object,
                  const platform::Value& task);
  void RecordItem(const std::string& scene, const std::string& item, const std::string& id,
                  const std::string& target, bool no_check);
  // The rows of `found`, or null.
  const platform::Value* Found(const char* op, const std::string& scene);

  RunContext& context_;
  RunHud& hud_;
};

}  // namespace game
