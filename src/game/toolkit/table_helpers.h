#pragma once
// Operations over the toolkit's tables: lists (JSON arrays, keys 1..n),
// maps (JSON objects) and grids (lists of rows). A null element of a list is
// a hole: it is no entry, and a list's length ends before the first hole.
#include <functional>
#include <optional>
#include <vector>

#include "game/shared/hubs/ld_types.h"
#include "platform/random.h"
#include "platform/value.h"

namespace game::toolkit {

// Writes one toolkit trace entry (LogTrace of `ld`).
using TraceFn = std::function<void(const std::vector<platform::Value>&)>;

// The number of list elements from index 1 to the first hole; 0 for maps.
std::size_t ListLength(const platform::Value& t);

GridStep Iterate2d(const platform::Value& grid);
void Reverse(platform::Value& list);
platform::Value Contains(const platform::Value& t, const platform::Value& value, bool key_flag);
TableEqualsResult Equals(const platform::Value& t1, const platform::Value& t2,
                         const TraceFn& trace);
platform::Value Shuffle(const platform::Value& list, platform::Random& random);
double Sum(const platform::Value& t);
int ValuesCount(const platform::Value& t);
int Count(const platform::Value& t, bool recursive, std::optional<int> start);
std::optional<platform::Value> Chain(const platform::Value& n, const TraceFn& trace);
platform::Value Action(const platform::Value& t1, const platform::Value& t2,
                       const TableOperation& op);
platform::Value CellExist(const platform::Value& grid, const platform::Value& pos, bool value_flag);
std::optional<platform::Value> Transpose(const platform::Value& grid, const TraceFn& trace);

}  // namespace game::toolkit
