#pragma once
// One request of the popup: a text id and the five strings its text's
// placeholders take ("" when not given).
#include <array>
#include <string>
#include <vector>

namespace game {

struct PopupRequest {
  std::string text;
  std::array<std::string, 5> params;

  // From the facade's text and parameters; those past the fifth are dropped.
  static PopupRequest From(const std::string& text, const std::vector<std::string>& params);
};

}  // namespace game
