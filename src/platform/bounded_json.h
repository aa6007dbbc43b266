#pragma once
// Reads JSON text while bounding how deep it nests: the reader stops at the
// first bracket past the limit, so a file of nested brackets costs no more
// than the limit's worth of memory and one pass over the text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/value.h"

namespace platform {

enum class JsonFault { None, NotJson, TooDeep };

struct BoundedJson {
  std::optional<Value> value;  // empty on any fault
  JsonFault fault = JsonFault::None;
};

// The value of `text` (one JSON value, nothing after it), refused when it is
// not JSON or when a record or list lies deeper than `max_depth` levels (the
// outermost one is level 1).
BoundedJson ParseBoundedJson(std::string_view text, int max_depth);

}  // namespace platform
