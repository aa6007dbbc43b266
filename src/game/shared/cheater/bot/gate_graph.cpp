#include "game/shared/cheater/bot/gate_graph.h"

#include <algorithm>

#include "game/shared/cheater/bot/name_prefix.h"

namespace game::bot {

namespace {

std::string_view KindOf(std::string_view place) { return place.substr(0, place.find('_')); }

std::string_view Bare(std::string_view place) {
  const std::size_t cut = place.find('_');
  return cut == std::string_view::npos ? std::string_view() : place.substr(cut + 1);
}

// The second piece of the name split at "_".
std::string SecondPiece(std::string_view place) {
  std::string_view rest = Bare(place);
  return std::string(rest.substr(0, rest.find('_')));
}

}  // namespace

std::string MakeGate(std::string_view from, std::string_view to) {
  std::string gate = "g";
  gate.append(KindOf(to)).append("_").append(Bare(from)).append("_").append(Bare(to));
  return gate;
}

bool GateGraph::IsRoomChild(const std::string& room1, const std::string& room2) const {
  const std::string first = "opn_" + SecondPiece(room1);
  const std::string second = "opn_" + SecondPiece(room2);
  for (const std::string& event : sources_.order) {
    if (event == first) return true;
    if (event == second) return false;
  }
  return false;
}

void GateGraph::Build(GateGraphSources sources) {
  sources_ = std::move(sources);
  nodes_.clear();
  const std::vector<std::string>& names = sources_.room_names;
  for (const std::string& room : names) {
    if (KindOf(room) != "rm") continue;
    nodes_.try_emplace(room);
    for (const std::string& other : names) {
      if (other == room) continue;
      if (Present(MakeGate(room, other)) && IsRoomChild(room, other)) {
        nodes_[room].childs.push_back(other);
        nodes_[other].parent = room;
      }
      if (Present(MakeGate(other, room)) && IsRoomChild(other, room)) nodes_[room].parent = other;
    }
  }
  for (const std::string& scene : names) {
    const std::string_view kind = KindOf(scene);
    if ((kind != "ho" && kind != "mg") || nodes_.count(scene)) continue;
    for (const std::string& other : names) {
      if (other == scene || !Present(MakeGate(other, scene))) continue;
      nodes_[other].childs.push_back(scene);
      nodes_[scene].parent = other;
    }
  }
}

bool GateGraph::IsParentRoom(const std::string& place, const std::string& other) const {
  const GateNode* node = Node(place);
  return node && node->parent == other;
}

void GateGraph::AddZone(const std::string& zone) {
  if (nodes_.count(zone) || !Begins(zone, "zz")) return;
  for (const std::string& room : sources_.room_names) {
    if (!Begins(room, "rm") || !Present(MakeGate(room, zone))) continue;
    nodes_[zone] = GateNode{{}, room};
    std::vector<std::string>& childs = nodes_[room].childs;
    childs.insert(childs.begin(), zone);
    return;
  }
}

void GateGraph::AddSubZone(const std::string& zone, const std::string& subzone) {
  AddZone(zone);
  if (!nodes_.count(zone) || nodes_.count(subzone) || !Present(MakeGate(zone, subzone))) return;
  nodes_[subzone] = GateNode{{}, zone};
  std::vector<std::string>& childs = nodes_[zone].childs;
  childs.insert(childs.begin(), subzone);
}

const GateNode* GateGraph::Node(const std::string& place) const {
  auto it = nodes_.find(place);
  return it == nodes_.end() ? nullptr : &it->second;
}

std::optional<std::string> GateGraph::Connected(const std::string& target,
                                                const std::string& start) {
  std::set<std::string> visited;
  return Search(target, start, visited);
}

std::optional<std::string> GateGraph::Search(const std::string& target, const std::string& start,
                                             std::set<std::string>& visited) {
  if (target == start) return start;
  AddZone(target);
  AddZone(start);
  const GateNode* node = Node(start);
  if (!node) return std::nullopt;
  std::vector<std::string> next = node->childs;
  if (node->parent) next.push_back(*node->parent);
  for (const std::string& place : next) {
    if (visited.count(place)) continue;
    visited.insert(place);
    if (place == target) return start;
    if (std::optional<std::string> found = Search(target, place, visited)) return found;
  }
  return std::nullopt;
}

}  // namespace game::bot
