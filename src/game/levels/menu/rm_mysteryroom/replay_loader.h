#pragma once
// Loads a replayed scene's own module into the menu world. A module loaded
// again first loses its earlier load: its root and loose objects, its scene
// data read afresh, and the event-bus entries its earlier Init and Load
// registered, so no handler runs twice or on deleted objects.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/replays/replay_catalogue.h"

namespace game {
class World;
struct SubscriberEntry;
}  // namespace game

namespace game::mysteryroom {

class ReplayLoader {
 public:
  explicit ReplayLoader(World& world) : world_(world) {}

  // Load for the entry of that kind; a replay left started is resumed from
  // memory and not loaded again.
  void Load(const ReplaySceneRow& row, std::string_view kind);
  bool Loaded(std::string_view module) const { return loaded_.contains(std::string(module)); }

 private:
  bool Resumes(const ReplaySceneRow& row) const;
  void ForgetEarlierLoad(const ReplaySceneRow& row, const std::string& path);
  void PrepareRelations(const std::string& module);
  void NoteEntries(const std::string& module, const std::set<const SubscriberEntry*>& before);

  World& world_;
  std::set<std::string, std::less<>> loaded_;
  // The bus entries each module's last load registered.
  std::map<std::string, std::vector<const SubscriberEntry*>, std::less<>> entries_;
};

}  // namespace game::mysteryroom
