/*
 * Checks whether a data row is the k-th find, by task id and object name together.
 */
#include "game/levels/level3/rm_skysquare/treeoflife_search_model.h"

namespace game::level3 {

// The is_object test comes first because value() throws on anything else. A missing key yields
// null, which equals no string. For k = 2 the row must hold "obj2" and "spr_treeoflife3_obj2".
bool TreeOfLifeSearchModel::IsFind(const platform::Value& row, int k) {
  return row.is_object() && row.value("task", platform::Value()) == Task(k) &&
         row.value("object", platform::Value()) == Object(k);
}

}  // namespace game::level3
