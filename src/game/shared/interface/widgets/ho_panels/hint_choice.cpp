/*
 * Picks the objects a hint will point at, in two steps: collect at most one usable alternative per
 * entry, then draw among them.
 */
#include "game/shared/interface/widgets/ho_panels/hint_choice.h"

#include <algorithm>

#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/world.h"

namespace game::ho {

namespace {

bool AllFindable(World& world, const HoHintAlternative& alt) {
  // An alternative with no objects passes, since all_of is true for an empty list.
  return std::all_of(alt.objects.begin(), alt.objects.end(),
                     [&world](const std::string& o) { return Findable(world, o); });
}

}  // namespace

std::optional<std::vector<std::string>> ChooseHint(World& world, const OpenEntries& entries) {
  std::vector<const std::vector<std::string>*> candidates;
  int failed = 0;
  for (const std::vector<HoHintAlternative>* alternatives : entries) {
    if (!alternatives) continue;
    for (const HoHintAlternative& alt : *alternatives) {
      if (AllFindable(world, alt)) {
        // Points into the caller's entries, which must stay alive until the copy on return.
        candidates.push_back(&alt.objects);
        break;
      }
      ++failed;
    }
  }
  if (candidates.empty()) {
    // Alternatives that were tried and failed keep this silent.
    if (failed == 0) world.log().Write(std::string(kNoTasksTrace));
    return std::nullopt;
  }
  // The empty check above is required: Draw takes a remainder by the count.
  return *candidates[Draw(world, candidates.size())];
}

}  // namespace game::ho
