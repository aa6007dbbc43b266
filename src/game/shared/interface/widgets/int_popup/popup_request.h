#pragma once
// One request of the popup: a text id and the five strings its text's
// placeholders take ("" when not given).
#include <array>
#include <string>

#include "platform/value.h"

namespace game {

struct PopupRequest {
  std::string text;
  std::array<std::string, 5> params;

  // From the facade's argument list [text, p0, ..., p4]; missing or
  // non-text entries count as "".
  static PopupRequest FromArgs(const platform::Value& args);
};

}  // namespace game
