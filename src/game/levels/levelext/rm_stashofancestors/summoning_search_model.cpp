/*
 * Accepts a saved row as the k-th find only when both its task and its object match; a missing
 * field fails.
 */
#include "game/levels/levelext/rm_stashofancestors/summoning_search_model.h"

namespace game::levelext {

bool SummoningSearchModel::IsFind(const platform::Value& row, int k) {
  return row.is_object() && row.value("task", platform::Value()) == Task(k) &&
         row.value("object", platform::Value()) == Object(k);
}

}  // namespace game::levelext
