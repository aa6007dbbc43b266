#pragma once
// Text helpers of the toolkit: object names are split at "_".
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game::toolkit {

// Splits at every occurrence of a one-character divider (default "_"),
// keeping empty pieces; a longer divider never matches. An empty text gives
// no pieces.
std::vector<std::string> Divide(const std::string& text, std::optional<std::string> divider);
std::optional<std::string> Prefix(const std::string& text, std::optional<std::string> divider);
std::optional<std::string> Postfix(const std::string& text, std::optional<std::string> divider);
std::string UpperFirst(const std::string& text);
// The name without its kind prefix: what follows the first "_", or "".
std::string Rest(const std::string& name);
// The whole number of the value's text form's trailing digits (at most the
// last 10); absent when the text does not end in a digit.
std::optional<long long> Getnumber(const platform::Value& value);

}  // namespace game::toolkit
