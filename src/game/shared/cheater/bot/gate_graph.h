#pragma once
// The bot's map of the chapter: a tree of rooms, scenes and zoom zones read
// from the names of the gate objects that exist, with the room opened first
// in the event order as the parent, and the route search over it.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game::bot {

// "g" + kind of `to` + "_" + `from` less its kind + "_" + `to` less its kind.
std::string MakeGate(std::string_view from, std::string_view to);

struct GateNode {
  std::vector<std::string> childs;
  std::optional<std::string> parent;
};

struct GateGraphSources {
  std::vector<std::string> room_names;
  // The event order's events, first to last.
  std::vector<std::string> order;
  std::function<bool(const std::string& object)> exists;
};

class GateGraph {
 public:
  void Build(GateGraphSources sources);

  // Whether room1's opening comes before room2's in the event order.
  bool IsRoomChild(const std::string& room1, const std::string& room2) const;
  bool IsParentRoom(const std::string& place, const std::string& other) const;
  // Adds a zoom zone under the first room with a gate to it.
  void AddZone(const std::string& zone);
  void AddSubZone(const std::string& zone, const std::string& subzone);
  // The place next to `target` on the first path found from `start`.
  std::optional<std::string> Connected(const std::string& target, const std::string& start);

  const GateNode* Node(const std::string& place) const;

 private:
  std::optional<std::string> Search(const std::string& target, const std::string& start,
                                    std::set<std::string>& visited);
  bool Present(const std::string& object) const {
    return sources_.exists && sources_.exists(object);
  }

  GateGraphSources sources_;
  std::map<std::string, GateNode, std::less<>> nodes_;
};

}  // namespace game::bot
