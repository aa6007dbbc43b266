/*
 * Implements lookups, comparison, counting and element-wise operations on JSON lists, maps and
 * grids. ForEachEntry and At give them a common view: list keys start at 1 and nulls are no
 * entries. Recursive walks carry a depth checked against kMaxDepth, and wrong arguments are
 * answered with a null, false or absent result, in several cases with a trace. Reverse changes its
 * argument in place, while the others build new values or only read.
 */
#include "game/toolkit/table_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>

#include <fmt/printf.h>

#include "game/toolkit/value_text.h"

namespace game::toolkit {

namespace {

using platform::Value;

// Nested tables deeper than this are not walked.
constexpr int kMaxDepth = 64;
// Shuffle gives up looking for a new order after this many draws.
constexpr int kMaxShuffleDraws = 64;

// Skipped holes still use up their index: [5, null, 7] visits keys 1 and 3. The callback cannot
// end the walk, so callers that want to stop keep a flag.
template <typename Fn>
void ForEachEntry(const Value& t, Fn&& fn) {
  if (t.is_array()) {
    for (std::size_t i = 0; i < t.size(); ++i)
      if (!t[i].is_null()) fn(Value(i + 1), t[i]);
  } else if (t.is_object()) {
    for (auto it = t.begin(); it != t.end(); ++it)
      if (!it->is_null()) fn(Value(it.key()), it.value());
  }
}

// The entry at a key (a 1-based index for lists, a text for maps); null
// when there is none.
const Value* At(const Value& t, const Value& key) {
  if (t.is_array() && key.is_number()) {
    const double k = key.get<double>();
    // Fractions and values out of range are refused before the cast to an index.
    if (k != std::floor(k) || k < 1 || k > static_cast<double>(t.size())) return nullptr;
    const Value& v = t[static_cast<std::size_t>(k) - 1];
    return v.is_null() ? nullptr : &v;
  }
  if (t.is_object() && key.is_string()) {
    auto it = t.find(key.get<std::string>());
    return it == t.end() || it->is_null() ? nullptr : &*it;
  }
  return nullptr;
}

Value ValueAt(const Value& t, const Value& key) {
  const Value* v = At(t, key);
  return v ? *v : Value();
}

// Writes at a 1-based list index or a map key; the key must suit the container and a list index
// must be at least 1. Writing index 3 of an empty list gives [null, null, v].
void SetAt(Value& t, const Value& key, Value v) {
  if (t.is_array()) {
    const auto i = key.get<std::size_t>() - 1;
    if (t.size() <= i) t.get_ref<Value::array_t&>().resize(i + 1);
    t[i] = std::move(v);
  } else {
    t[key.get<std::string>()] = std::move(v);
  }
}

// Only null and false are untrue; 0 and "" are true.
bool Truthy(const Value& v) { return !v.is_null() && !(v.is_boolean() && !v.get<bool>()); }

// The kind names of the trace (the scripting kinds content knows).
const char* KindName(const Value& v) {
  if (v.is_null()) return "nil";
  if (v.is_number()) return "number";
  if (v.is_string()) return "string";
  if (v.is_boolean()) return "boolean";
  return "table";
}

bool SameKind(const Value& a, const Value& b) {
  return std::string_view(KindName(a)) == KindName(b);
}

std::optional<double> AsNumber(const Value& v) {
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  // The text must be a number to its end: "12" gives 12, "12px" gives nothing.
  return end && *end == '\0' ? std::optional<double>(d) : std::nullopt;
}

struct EqualsCounts {
  int matching = 0;
  int leaves = 0;
};

// Walks t1 and looks each key up in t2. The result tells whether the shapes agree, while counts,
// shared by all levels, gathers how many plain values are equal.
bool CompareTables(const Value& t1, const Value& t2, const TraceFn& trace, int depth,
                   EqualsCounts& counts) {
  if (!IsTable(t1) || !IsTable(t2)) {
    trace({"Error: in ld.TableEquals, type is not a table"});
    return false;
  }
  if (depth > kMaxDepth) {
    trace({"Error: in ld.TableEquals, tables nested too deep"});
    return false;
  }
  // Two maps both have length 0 here, so this tells apart only lists and mixed pairs.
  if (ListLength(t1) != ListLength(t2)) return false;
  bool ok = true;
  ForEachEntry(t1, [&](const Value& key, const Value& v1) {
    // Once an entry has failed, the rest of the walk is idle.
    if (!ok) return;
    const Value v2 = ValueAt(t2, key);
    if (IsTable(v1)) {
      ok = CompareTables(v1, v2, trace, depth + 1, counts);
      return;
    }
    // A key that t2 lacks reads as null, whose kind is "nil", so it fails here too.
    if (!SameKind(v1, v2)) {
      trace(
          {fmt::sprintf("Error: in ld.TableEquals, different keys or types of values in comparable "
                        "tables %s ~= %s",
                        KindName(v1), KindName(v2))});
      ok = false;
      return;
    }
    ++counts.leaves;
    // Differing values of one kind do not end the comparison; they only leave matching behind
    // leaves.
    if (v1 == v2) ++counts.matching;
  });
  return ok;
}

bool IsPlainKind(const Value& v) { return !IsTable(v); }

bool KnownOperator(const std::string& op) {
  static const char* const kOps[] = {"+", "-", "*", "/", "..", "==", "~=", "&", "|", "&&", "||"};
  return std::find(std::begin(kOps), std::end(kOps), op) != std::end(kOps);
}

// The result of a text operation, or nothing when the operands do not suit it.
std::optional<Value> ApplyOperator(const std::string& op, const Value& a, const Value& b) {
  if (op == "+" || op == "-" || op == "*" || op == "/") {
    if (!a.is_number() || !b.is_number()) return std::nullopt;
    const double x = a.get<double>(), y = b.get<double>();
    if (op == "+") return Value(x + y);
    if (op == "-") return Value(x - y);
    if (op == "*") return Value(x * y);
    // Division by zero is not refused: these are doubles, so it gives an infinity or NaN.
    return Value(x / y);
  }
  if (op == "..") {
    const auto joinable = [](const Value& v) { return v.is_number() || v.is_string(); };
    if (!joinable(a) || !joinable(b)) return std::nullopt;
    return Value(ValueText(a) + ValueText(b));
  }
  if (!IsPlainKind(a) || !IsPlainKind(b)) return std::nullopt;
  if (op == "==") return Value(a == b);
  if (op == "~=") return Value(a != b);
  // "&" and "|" return one of the operands, not a boolean: 0 & 5 gives 5, because 0 is true here.
  if (op == "&") return Truthy(a) ? b : a;
  if (op == "|") return Truthy(a) ? a : b;
  if (op == "&&") return Value(Truthy(a) && Truthy(b));
  // Only "||" is left, as Action has already refused unknown operators.
  return Value(Truthy(a) || Truthy(b));
}

// Applies op to the entries of t1, recursing into nested tables. A table t2 is matched by key, any
// other t2 is used for each entry: [1, 2] + [10, 20] gives [11, 22], and [1, 2] + 10 gives [11,
// 12].
Value ActionAt(const Value& t1, const Value& t2, const TableOperation& op, int depth) {
  Value result = t1.is_array() ? Value::array() : Value::object();
  if (depth > kMaxDepth) return false;
  ForEachEntry(t1, [&](const Value& key, const Value& a) {
    const Value b = IsTable(t2) ? ValueAt(t2, key) : t2;
    std::optional<Value> r;
    // Nested tables are taken first, so an operation never receives a table as its left operand.
    if (IsTable(a))
      r = ActionAt(a, b, op, depth + 1);
    else if (const auto* text = std::get_if<std::string>(&op))
      r = ApplyOperator(*text, a, b);
    else if (const auto& fn = std::get<TableBinaryFn>(op))
      r = fn(a, b);
    // Without a result the key is not written, which leaves a hole in a list when a later key is.
    if (r && !r->is_null()) SetAt(result, key, std::move(*r));
  });
  if (ListLength(result) == 0) return false;
  if (result.is_array())
    while (!result.empty() && result.back().is_null()) result.erase(result.size() - 1);
  return result;
}

// Counts plain values only: {"a": 1, "b": [2, 3]} gives 3, and an empty nested table adds nothing.
int ValuesCountAt(const Value& t, int depth) {
  int n = 0;
  if (depth > kMaxDepth) return 0;
  ForEachEntry(
      t, [&](const Value&, const Value& v) { n += IsTable(v) ? ValuesCountAt(v, depth + 1) : 1; });
  return n;
}

int CountAt(const Value& t, bool recursive, int depth) {
  int n = 0;
  ForEachEntry(t, [&](const Value&, const Value& v) {
    // Past the depth limit, or when not recursive, a nested table counts as one entry.
    n += recursive && IsTable(v) && depth < kMaxDepth ? CountAt(v, true, depth + 1) : 1;
  });
  return n;
}

}  // namespace

std::size_t ListLength(const Value& t) {
  if (!t.is_array()) return 0;
  std::size_t n = 0;
  while (n < t.size() && !t[n].is_null()) ++n;
  return n;
}

GridStep Iterate2d(const Value& grid) {
  const std::size_t rows = ListLength(grid);
  const std::size_t columns = rows > 0 ? ListLength(grid[0]) : 0;
  // The position is shared, so copies of the returned function advance together.
  auto index = std::make_shared<std::size_t>(0);
  // The grid is captured by value, so later changes to the caller's grid do not affect the
  // iteration.
  return [grid, rows, columns, index]() -> std::optional<GridCell> {
    // An empty first row makes the product 0 and returns here, before the division by columns
    // below.
    if (*index >= rows * columns) return std::nullopt;
    const std::size_t i = (*index)++;
    // With 2 columns, i = 3 gives r = 1 and c = 1, reported as cell 4 at row 2, column 2.
    const std::size_t r = i / columns, c = i % columns;
    const Value* cell = At(grid[r], Value(c + 1));
    return GridCell{static_cast<int>(i + 1), static_cast<int>(r + 1), static_cast<int>(c + 1),
                    cell ? *cell : Value()};
  };
}

void Reverse(Value& list) {
  const std::size_t n = ListLength(list);
  // Elements from the first hole on stay in place: [1, 2, null, 3] becomes [2, 1, null, 3].
  if (n > 1) std::reverse(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

// A nested table matches through its own entries, one level down, and not as a whole. The last
// match sets the key: 5 in [5, [7, 5]] gives key 2. Without a match the key is 0.
Value Contains(const Value& t, const Value& value, bool key_flag) {
  Value key_found = 0;
  bool any = false;
  ForEachEntry(t, [&](const Value& key, const Value& v) {
    bool match = v == value;
    if (IsTable(v)) {
      match = false;
      ForEachEntry(v, [&](const Value&, const Value& inner) { match = match || inner == value; });
    }
    if (!match) return;
    any = true;
    key_found = key;
  });
  return key_flag ? key_found : Value(any);
}

TableEqualsResult Equals(const Value& t1, const Value& t2, const TraceFn& trace) {
  EqualsCounts counts;
  // A difference in shape drops the counts gathered so far. Lists [1, 2] and [1, 3] agree in shape
  // and give not equal, 1 matching of 2.
  if (!CompareTables(t1, t2, trace, 0, counts)) return {};
  return {counts.matching == counts.leaves, counts.matching, counts.leaves};
}

Value Shuffle(const Value& list, platform::Random& random) {
  const std::size_t n = ListLength(list);
  Value input = Value::array();
  for (std::size_t i = 0; i < n; ++i) input.push_back(list[i]);
  // On an empty list all_of returns true without calling the predicate, so input[0] is not read.
  const bool all_equal =
      std::all_of(input.begin(), input.end(), [&](const Value& v) { return v == input[0]; });
  // Equal elements have no other order, so the draws below would be wasted.
  if (n < 2 || all_equal) return input;
  Value out = input;
  // out starts equal to input, which forces the first draw. Later draws happen only while the
  // order is unchanged, so after the last one the input order may still be returned.
  for (int draw = 0; draw < kMaxShuffleDraws && out == input; ++draw) {
    std::vector<std::pair<double, std::size_t>> keys;
    // Each draw takes n numbers from the random source, so the number of draws shifts what its
    // later users get.
    for (std::size_t i = 0; i < n; ++i) keys.emplace_back(random.Real(), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    out = Value::array();
    for (const auto& key : keys) out.push_back(input[key.second]);
  }
  return out;
}

double Sum(const Value& t) {
  double sum = 0.0;
  // Numeric texts count and everything else adds 0: [1, "2", "x"] gives 3.
  ForEachEntry(t, [&](const Value&, const Value& v) { sum += AsNumber(v).value_or(0.0); });
  return sum;
}

int ValuesCount(const Value& t) { return ValuesCountAt(t, 0); }

int Count(const Value& t, bool recursive, std::optional<int> start) {
  return start.value_or(0) + CountAt(t, recursive, 0);
}

std::optional<Value> Chain(const Value& n, const TraceFn& trace) {
  if (!n.is_number()) {
    trace({"Error in ld.Table.Chain: count not number", n});
    return std::nullopt;
  }
  Value list = Value::array();
  const double last = std::floor(n.get<double>());
  // A count of 3.7 gives [1, 2, 3], and one below 1 gives an empty list.
  for (double i = 1; i <= last; ++i) list.push_back(static_cast<long long>(i));
  return list;
}

// Null reports an unusable operation or a t1 that is no table, which keeps it apart from the false
// that ActionAt returns.
Value Action(const Value& t1, const Value& t2, const TableOperation& op) {
  if (const auto* text = std::get_if<std::string>(&op); text && !KnownOperator(*text))
    return nullptr;
  if (const auto* fn = std::get_if<TableBinaryFn>(&op); fn && !*fn) return nullptr;
  if (!IsTable(t1)) return nullptr;
  return ActionAt(t1, t2, op, 0);
}

// pos is the list {row, column}, both from 1. A cell holding false counts as absent, one holding 0
// as present.
Value CellExist(const Value& grid, const Value& pos, bool value_flag) {
  if (!IsTable(grid) || !IsTable(pos)) return false;
  const Value* row = At(grid, ValueAt(pos, Value(1)));
  if (!row || !Truthy(*row)) return false;
  const Value* cell = At(*row, ValueAt(pos, Value(2)));
  if (!cell || !Truthy(*cell)) return false;
  return value_flag ? *cell : Value(true);
}

std::optional<Value> Transpose(const Value& grid, const TraceFn& trace) {
  if (!IsTable(grid)) {
    trace({"Error in ld.Table.Transpose: count not table"});
    return std::nullopt;
  }
  const std::size_t rows = ListLength(grid);
  const std::size_t columns = rows > 0 ? ListLength(grid[0]) : 0;
  Value out = Value::array();
  for (std::size_t j = 0; j < columns; ++j) {
    Value row = Value::array();
    // The first row sets the width, so a shorter row yields nulls and the excess of a longer one
    // is dropped.
    for (std::size_t i = 0; i < rows; ++i) row.push_back(ValueAt(grid[i], Value(j + 1)));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace game::toolkit
