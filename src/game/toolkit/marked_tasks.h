#pragma once
// Marked tasks of a hidden-object scene: the player drags a piece onto a
// zone or clicks a zone; an animation plays, the task's mark lifts and the
// bus hears scene + "_unmark_" + task.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/marked_task_entry.h"
#include "platform/scene_object.h"

namespace game {
class World;
}

namespace game::toolkit {

class MarkedTasks {
 public:
  static constexpr double kLiftedZ = 50;
  static constexpr double kFailedDropZ = 1;
  static constexpr int kEndFrame = 999;

  explicit MarkedTasks(World& world) : world_(world) {}

  void MarkedTaskHoInit(const std::string& ho_name, const MarkedTaskTable& arr_task);
  void MarkedTaskHo_unmark(const std::string& ho_name, const std::string& task);
  // What puts one task into its unmarked end state without the animation.
  std::function<void()> MarkedTaskHo_unmark_func(const std::string& task,
                                                 const MarkedTaskEntry& param,
                                                 const std::string& ho_name);

  // The entry with the scene's default names filled in.
  static MarkedTaskEntry WithDefaults(const MarkedTaskEntry& entry, const std::string& ho_name,
                                      const std::string& task);

 private:
  void WireDragDrop(const std::string& ho_name, const std::string& task, const MarkedTaskEntry& e);
  void WireClick(const std::string& ho_name, const std::string& task, const MarkedTaskEntry& e);
  MarkedTaskEntry::Step ZoneClick(const std::string& ho_name, const std::string& task,
                                  const MarkedTaskEntry& e);
  bool Present(const std::string& name);
  // Sets a handler that runs the kept one (when there was one) and then `then`.
  void Wrap(const std::string& object, platform::InputEvent event,
            std::function<void(const platform::Value&)> then);
  void Set(const std::string& object, platform::InputEvent event,
           std::function<void(const platform::Value&)> fn);
  void Cursor(std::string_view constant);
  std::optional<MarkedTaskEntry> EntryOnScreen(const std::string& task);
  void Unmark(const std::string& ho_name, const std::string& task, const MarkedTaskEntry& e);
  void PlaySuccess(const std::string& ho_name, const std::string& task, const MarkedTaskEntry& e);
  void DropFailed(const MarkedTaskEntry& e);

  World& world_;
};

}  // namespace game::toolkit
