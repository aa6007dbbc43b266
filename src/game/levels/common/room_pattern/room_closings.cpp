/*
 * Finds which of a room's events shut other rooms behind the player. The walk over the rows hands
 * their end states to one collector, which turns map locks and deleted exits into room module
 * names and follows conditional branches too. Results are merged by event, so an event met in
 * several tables gets one closing, placed where it first produced something.
 */
#include "game/levels/common/room_pattern/room_closings.h"

#include <algorithm>
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"

namespace game {

namespace names = room_names;

namespace {

// A linear search instead of a set, so the names keep the order in which the rows first gave them.
void AddOnce(std::vector<std::string>& to, std::string name) {
  if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(std::move(name));
}

void CollectShut(const EndState& ops, std::vector<std::string>& out) {
  constexpr std::string_view kExit = "grm_";
  constexpr std::string_view kGlow = "_focus";
  for (const EndOp& op : ops) {
    if (op.kind == EndOp::Kind::MapLock) AddOnce(out, "rm_" + op.name);
    // A room shut only under a condition is listed like one shut outright; the condition itself is
    // not kept.
    if (op.kind == EndOp::Kind::When) CollectShut(op.then, out);
    // Deleting an exit's glow shuts nothing. Without the suffix test, grm_hall_tower_focus would
    // be read as an exit to "rm_tower_focus".
    if (op.kind != EndOp::Kind::Delete || !op.name.starts_with(kExit) || op.name.ends_with(kGlow))
      continue;
    // grm_{from}_{to}: room names hold no underscore.
    const std::string exit = names::Bare(op.name);
    // For grm_hall_tower, Bare leaves "hall_tower" and the cut gives "rm_tower". A name with no
    // second underscore has no destination and adds nothing.
    const std::size_t cut = exit.find('_');
    if (cut != std::string::npos) AddOnce(out, "rm_" + exit.substr(cut + 1));
  }
}

// Adds the event's closing, or widens the one it has.
void Add(std::vector<RoomClosing>& out, const std::string& event,
         const std::vector<const EndState*>& ends, const std::vector<std::string>& declared = {}) {
  std::vector<std::string> shut;
  for (const EndState* end : ends) CollectShut(*end, shut);
  if (shut.empty() && declared.empty()) return;
  auto it = std::find_if(out.begin(), out.end(),
                         [&event](const RoomClosing& c) { return c.event == event; });
  // The iterator is taken from insert because growing the vector may move its elements; the loops
  // below write through it.
  if (it == out.end()) it = out.insert(out.end(), RoomClosing{.event = event});
  for (const std::string& room : declared) AddOnce(it->declared, room);
  for (std::string& room : shut) AddOnce(it->shut, std::move(room));
}

}  // namespace

std::vector<std::string> ShutBy(const EndState& ops) {
  std::vector<std::string> out;
  CollectShut(ops, out);
  return out;
}

std::vector<RoomClosing> RoomClosings(const RoomSpec& spec,
                                      const std::vector<JointZoneEnd>& joint_ends) {
  std::vector<RoomClosing> out;
  // The first visit is the one row that passes declared closings; the others bring just what their
  // end states shut.
  Add(out, names::FirstVisit(spec.room), {&spec.first_visit.end}, spec.first_visit.closes);
  for (const GetSpec& get : spec.gets) Add(out, get.event, {&get.zone_end, &get.room_end});
  for (const UseSpec& use : spec.uses) Add(out, use.event, {&use.zone_end, &use.room_end});
  for (const ClickSpec& click : spec.clicks) {
    std::vector<const EndState*> ends = {&click.zone_end, &click.room_end};
    for (const EndState& more : click.more_room_ends) ends.push_back(&more);
    Add(out, click.event, ends);
  }
  for (const ClickSequenceSpec& s : spec.ordered_clicks)
    Add(out, s.event, {&s.zone_end, &s.room_end});
  for (const HandlerSpec& handler : spec.handlers) Add(out, handler.event, {&handler.end});
  if (const std::optional<PieceSpec>& piece = spec.collectibles.piece)
    Add(out, names::PieceEvent(piece->number), {&piece->room_end});
  for (const JointZoneEnd& part : joint_ends) Add(out, part.event, {&part.end});
  return out;
}

std::vector<RoomClosing> RoomBase::Closings() const {
  // The rows are asked for before joined_ is read: Spec() builds them on first use, and joined_
  // holds what joining their uses left over.
  const RoomSpec& spec = Spec();
  return RoomClosings(spec, joined_.zone_ends);
}

}  // namespace game
