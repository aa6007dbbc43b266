/*
 * Multiplies a scene object and its children into numbered copies. CopyStruct has Shape check the
 * arguments before the scene is touched, records the source's position, and calls CopyTree for
 * each index but the source's own. CopyTree derives every name from the source tree and recurses
 * through its children. Refusals are traced, and nothing is returned to the caller.
 */
#include "game/toolkit/struct_copy.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/string_helpers.h"
#include "game/toolkit/table_helpers.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

// More copies than this are refused: a count that large is a mistake.
constexpr double kMaxCopies = 10000;

// The position in this list is the error number passed to Fail, so entries must not be reordered.
// Entry 0 is blank because 0 stands for no failure in Shape.
constexpr const char* kMessages[] = {
    "",
    "pos_step must be table because count is table",
    "#pos_step ~= 2",
    "pos_step[1] not number",
    "pos_step[1] not integer",
    "pos_step[2] not number",
    "pos_step[2] not integer",
    "pos_step not number",
    "pos_step not integer",
    "#count ~= 2",
    "count[1] not number",
    "count[1] not integer",
    "count[2] not number",
    "count[2] not integer",
    "count not number",
    "count not integer",
    "count < 2",
    "fromname not exist",
    "struct contains wrong prefix childs, registrate conversion rules",
};

bool Whole(const Value& v) {
  return v.is_number() && v.get<double>() == std::floor(v.get<double>());
}

// The first failing check of a pair of elements (number, then whole), from
// the check number `first`; 0 when both pass.
int CheckPair(const Value& pair, int first) {
  // Each element owns two numbers in a row. With first = 3, a fractional second element gives 3 +
  // 2 + 1 = 6, the message for pos_step[2].
  for (std::size_t i = 0; i < 2; ++i) {
    const int base = first + 2 * static_cast<int>(i);
    if (!pair[i].is_number()) return base;
    if (!Whole(pair[i])) return base + 1;
  }
  return 0;
}

// The position of the last digit anywhere in the name, which need not be its last character; npos
// when there is none.
std::size_t LastDigit(const std::string& name) {
  for (std::size_t i = name.size(); i > 0; --i)
    if (std::isdigit(static_cast<unsigned char>(name[i - 1]))) return i - 1;
  return std::string::npos;
}

}  // namespace

std::string StructCopy::RowName(const std::string& name, int k) {
  const std::size_t at = LastDigit(name);
  if (at == std::string::npos || name[at] != '1') return name;
  // Only one character is replaced: "obj_a1" with k = 12 becomes "obj_a12", and "obj_21" with k =
  // 3 becomes "obj_23".
  return name.substr(0, at) + std::to_string(k) + name.substr(at + 1);
}

std::string StructCopy::GridName(const std::string& name, int i, int j) {
  const std::size_t at = LastDigit(name);
  // The at < 2 test keeps at - 2 from wrapping around. For indices 2 and 3, "obj_1_1" becomes
  // "obj_2_3".
  if (at == std::string::npos || at < 2 || name.compare(at - 2, 3, "1_1") != 0) return name;
  return name.substr(0, at - 2) + fmt::format("{}_{}", i, j) + name.substr(at + 1);
}

void StructCopy::Fail(int n, const Value& offending) {
  LdTrace(world_, {fmt::format("Error {} in ld.CopyStruct: {}", n, kMessages[n]), offending});
}

// Turns a count into rows and columns, or traces the first failing check and returns nothing. The
// step is checked before the count, so its error is the one reported when both are bad.
std::optional<StructCopy::Index> StructCopy::Shape(const Value& count, const Value& step) {
  // A map counts as a grid too, but its ListLength is 0, so it ends in error 9.
  const bool grid = count.is_array() || count.is_object();
  int failed = 0;
  if (!step.is_null()) {
    if (grid && !step.is_array())
      failed = 1;
    else if (grid && ListLength(step) != 2)
      failed = 2;
    else if (grid)
      failed = CheckPair(step, 3);
    else if (!step.is_number())
      failed = 7;
    else if (!Whole(step))
      failed = 8;
    if (failed) {
      Fail(failed, step);
      return std::nullopt;
    }
  }
  if (grid && ListLength(count) != 2)
    failed = 9;
  else if (grid)
    failed = CheckPair(count, 10);
  else if (!count.is_number())
    failed = 14;
  else if (!Whole(count))
    failed = 15;
  if (failed) {
    Fail(failed, count);
    return std::nullopt;
  }
  // A plain count is one row: 5 gives {1, 5}, the source and four copies.
  const double rows = grid ? count[0].get<double>() : 1.0;
  const double columns = grid ? count[1].get<double>() : count.get<double>();
  // The product alone is not enough: {-2, -3} multiplies to 6 but has no valid row.
  if (rows * columns < 2 || rows < 1 || columns < 1) {
    Fail(16, rows * columns);
    return std::nullopt;
  }
  // The limit is tested on doubles, before the casts to int below, which would be undefined for
  // values out of int's range.
  if (rows * columns > kMaxCopies) {
    LdTrace(world_, {"Error in ld.CopyStruct: count too large", rows * columns});
    return std::nullopt;
  }
  return Index{static_cast<int>(rows), static_cast<int>(columns)};
}

void StructCopy::CopyStruct(const std::string& source, const Value& count, const Value& step) {
  const std::optional<Index> shape = Shape(count, step);
  if (!shape) return;
  platform::SceneGraph& scene = world_.platform().scene();
  const platform::Object* src = scene.Find(source);
  if (!src) {
    Fail(17, source);
    return;
  }
  // The position is kept in members because CopyTree needs it for each root copy.
  source_x_ = src->Get(platform::Num::pos_x);
  source_y_ = src->Get(platform::Num::pos_y);
  const std::string root = scene.ParentName(source);
  const bool grid = count.is_array() || count.is_object();
  for (int i = 1; i <= shape->row; ++i)
    for (int j = 1; j <= shape->column; ++j)
      if (i != 1 || j != 1) CopyTree(source, root, {i, j}, grid, true, step);
}

std::string StructCopy::KindFor(const std::string& name) {
  const std::string prefix = Prefix(name, std::nullopt).value_or("");
  if (prefix == "obj" || prefix == "spr") return prefix;
  if (prefix == "fx") return "partsys";
  if (prefix == "txt") return "text";
  // An unknown prefix is traced but does not stop the copy.
  Fail(18, prefix + " in " + name);
  LdTrace(world_, {name + " copied as obj"});
  return "obj";
}

void StructCopy::CopyTree(const std::string& name, const std::string& parent, Index at, bool grid,
                          bool root, const Value& step) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string copy = grid ? GridName(name, at.row, at.column) : RowName(name, at.column);
  // Since index (1, 1) is not passed in, an unchanged name means it holds no number to replace.
  // The object's children are then skipped as well.
  if (copy == name) {
    LdTrace(world_, {"Error in ld.CopyStruct: no number to replace in the name", name});
    return;
  }
  world_.hubs().ld.CopyObj(name, copy, {.kind = KindFor(name), .parent = parent});
  // Without the copy there is no parent for the children, so the branch ends here.
  if (!scene.Exists(copy)) return;
  // Only the root is moved by the step; applying it to children too would add the offset again at
  // each level. With source x = 100 and a step of 50, column 3 lands at 200.
  if (root) {
    const double col_step =
        grid ? platform::ToNumber(step.is_array() ? step[1] : Value()) : platform::ToNumber(step);
    const double row_step = grid && step.is_array() ? platform::ToNumber(step[0]) : 0.0;
    scene.SetNum(copy, platform::Num::pos_x, source_x_ + (at.column - 1) * col_step);
    scene.SetNum(copy, platform::Num::pos_y, source_y_ + (at.row - 1) * row_step);
  }
  // The children listed are those of the source, whose names still carry the "1" to replace; the
  // new copy becomes their parent.
  for (const std::string& child : scene.ChildNames(name))
    CopyTree(child, copy, at, grid, false, step);
}

}  // namespace game::toolkit
