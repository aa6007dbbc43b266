/*
 * Spreads each joint's part over the rows of its uses. JoinUses finds the rows and the joint's
 * zone, Join extends one row, and the Append overloads put the part under a test of the other
 * uses. The rows are changed in place and parts are appended, so a second call on the same spec
 * would add them all again.
 */
#include "game/levels/common/room_pattern/joint_uses.h"

#include <algorithm>

#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

namespace names = room_names;
using namespace steps;

namespace {

// For uses {a, b, c} and event b this gives {a, c}: the row of b does the joint's part only once a
// and c are done.
std::vector<std::string> Others(const JointSpec& joint, const std::string& event) {
  std::vector<std::string> others;
  for (const std::string& use : joint.uses)
    if (use != event) others.push_back(use);
  return others;
}

// A joint of one use guards nothing.
template <typename List, typename Guarded>
void Append(List& to, const std::vector<std::string>& others, const List& part, Guarded guarded) {
  if (part.empty()) return;
  if (others.empty())
    to.insert(to.end(), part.begin(), part.end());
  else
    to.push_back(guarded(others, part));
}

void Append(EndState& to, const std::vector<std::string>& others, const EndState& ops) {
  Append(to, others, ops, WhenAll);
}

void Append(Steps& to, const std::vector<std::string>& others, const Steps& steps) {
  Append(to, others, steps,
         [](const auto& events, const Steps& s) { return IfAllDone(events, s); });
}

// The plain use animation as a step, so the joint's can follow it.
Step OwnAnimation(const UseSpec& use, const std::string& room) {
  const std::string where = use.zone.empty() ? room : use.zone;
  // A sound given in the row wins even if it is an empty string; the naming rule serves only when
  // none is set.
  return Play(use.anim.empty() ? names::UseAnim(where, use.event) : use.anim,
              use.sound.value_or(names::UseSound(use.event, room)));
}

struct Joining {
  const JointSpec& joint;
  const std::string& zone;  // the joint's
  const std::string& room;
};

void Join(UseSpec& use, const Joining& at, JoinedUses& out) {
  const JointSpec& joint = at.joint;
  const std::vector<std::string> others = Others(joint, use.event);
  if (use.zone == at.zone) {
    Append(use.zone_end, others, joint.zone_end);
  } else if (!at.zone.empty() && !joint.zone_end.empty()) {
    // This use's row has no handler in the joint's zone, so the part goes back to the caller with
    // the zone it belongs to.
    JointZoneEnd part{.event = use.event, .zone = at.zone};
    Append(part.end, others, joint.zone_end);
    out.zone_ends.push_back(std::move(part));
  }
  Append(use.room_end, others, joint.room_end);
  Append(use.before, others, joint.before);
  // Steps the row already has are kept, and the joint's follow them.
  if (!joint.animate.empty() && use.animate.empty()) use.animate = {OwnAnimation(use, at.room)};
  Append(use.animate, others, joint.animate);
  Append(use.then, others, joint.then);
}

}  // namespace

JoinedUses JoinUses(RoomSpec& spec) {
  JoinedUses out;
  for (const JointSpec& joint : spec.joints) {
    std::vector<UseSpec*> rows;
    for (const std::string& event : joint.uses) {
      auto use = std::find_if(spec.uses.begin(), spec.uses.end(),
                              [&event](const UseSpec& u) { return u.event == event; });
      if (use == spec.uses.end())
        out.strays.push_back(event);
      else
        rows.push_back(&*use);
    }
    auto zoned = std::find_if(rows.begin(), rows.end(),
                              [](const UseSpec* use) { return !use->zone.empty(); });
    const std::string zone = zoned == rows.end() ? std::string() : (*zoned)->zone;
    for (UseSpec* use : rows) Join(*use, {.joint = joint, .zone = zone, .room = spec.room}, out);
  }
  return out;
}

}  // namespace game
