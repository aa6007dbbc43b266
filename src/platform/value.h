#pragma once
// Dynamic values: message payloads, sender records, scene data, saved records.
// Only the declaration: a file that builds, reads or stores a value includes
// <nlohmann/json.hpp> itself.
#include <nlohmann/json_fwd.hpp>

namespace platform {

using Value = nlohmann::json;

// Reads a number that may have been written as a number, a boolean or a
// numeric text ("1"/"0" arrive from records built by hand).
double ToNumber(const Value& v, double fallback = 0.0);
bool ToBool(const Value& v, bool fallback = false);

}  // namespace platform
