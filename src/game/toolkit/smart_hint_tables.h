#pragma once
// The smart hint search's location tables, built once per chapter: each
// place's steps in story order, what hangs under which room, and which
// places each holder's gates lead to. The zone relations, the environment
// sounds and the scenery videos read them.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::toolkit {

// A room's entry lists the places under it; a zone's, scene's or
// mini-game's names the room (or zone) it hangs under.
struct PlaceConnection {
  std::optional<std::string> holder;
  std::vector<std::string> places;
};

struct SmartHintTables {
  using Lists = std::map<std::string, std::vector<std::string>, std::less<>>;

  // Absent until the first SmartHint_Init.
  bool built = false;
  Lists smart_hint;
  Lists smart_hint_full;
  std::map<std::string, PlaceConnection, std::less<>> smart_hint_connections;
  // Holder -> the places its gates lead to, in the order found.
  Lists smart_hint_connections_full;
  // The holders in the walkthrough order they were scanned.
  std::vector<std::string> holder_order;
  std::map<std::string, int, std::less<>> smart_hint_prg_id;

  void Clear() { *this = SmartHintTables{}; }
  // The first holder, in scan order, whose gate set holds the place.
  std::optional<std::string> RoomParent(const std::string& place) const;
  const PlaceConnection* Connection(const std::string& place) const;
  const std::vector<std::string>* List(const Lists& lists, const std::string& place) const;
};

}  // namespace game::toolkit
