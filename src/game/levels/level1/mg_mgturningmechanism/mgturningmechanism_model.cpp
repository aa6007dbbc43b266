/*
 * Keeps the positions of three elements and the lit flags of three signs, and finds by a fixed
 * table which sign the positions stand for. A click changes one position, after which Formed can
 * name a sign to light. The flags alone go into the saved entry, so the positions start anew from
 * the fixed layout.
 */
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

using platform::Value;
using Model = MgturningmechanismModel;

namespace {

// [element][position - 1]
constexpr std::array<std::array<double, Model::kPositions>, Model::kElements> kAngles = {{
    {-2.075, -4.175, -6.275},
    {-2.185, -4.255, -6.275},
    {-2.025, -4.175, -6.275},
}};

// [sign][element]: the positions that light the sign.
constexpr std::array<std::array<int, Model::kElements>, Model::kSigns> kCombinations = {{
    {3, 3, 3},
    {2, 1, 1},
    {1, 2, 2},
}};

// This start matches no row of kCombinations, so a new layout forms no sign.
constexpr std::array<int, Model::kElements> kStartPositions = {3, 1, 2};
constexpr std::array<const char*, Model::kSigns> kKeys = {"comb1", "comb2", "comb3"};

}  // namespace

double Model::Angle(int element, int position) {
  if (element < 1 || element > kElements || position < 1 || position > kPositions) return 0.0;
  return kAngles[element - 1][position - 1];
}

void Model::InitIndexes() { position_ = kStartPositions; }

// Position 3 goes to 0 and is then raised, so the answer is 1; position 1 gives 2 with wrapped
// false.
int Model::Click(int element, bool& wrapped) {
  int& position = position_[element - 1];
  wrapped = position >= kPositions;
  if (wrapped) position = 0;
  return ++position;
}

int Model::Formed() const {
  for (int k = 0; k < kSigns; ++k)
    if (position_ == kCombinations[k] && !lit_[k]) return k + 1;
  return 0;
}

void Model::Write(Value& entry) const {
  for (int k = 0; k < kSigns; ++k) entry[kKeys[k]] = lit_[k];
}

bool Model::Read(const Value& entry, std::string& why) {
  std::array<bool, kSigns> lit = lit_;
  for (int k = 0; k < kSigns; ++k) {
    if (!entry.contains(kKeys[k])) continue;
    const std::optional<bool> flag = saved::Bool(entry[kKeys[k]]);
    if (!flag) {
      why = std::string("'") + kKeys[k] + "' is not a boolean";
      return false;
    }
    // A stored false leaves a lit sign lit.
    if (*flag) lit[k] = true;
  }
  lit_ = lit;
  return true;
}

}  // namespace game::level1
