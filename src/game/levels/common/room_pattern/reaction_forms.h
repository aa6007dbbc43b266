#pragma once
// The variants of a use place's reaction that rows can state: its text
// chosen by progress, and the states in which a click on the place does
// something else than react (another click row's step, or nothing).
#include <string>
#include <vector>

namespace game {

// The text once `event` is done, in place of the reaction's own.
struct TextOnceDone {
  std::string event;
  std::string text;
};

// Tried in order before the reaction: the first whose events are all done
// (and, with `parents`, the click event's prerequisites) runs the click row
// `click` in place of the reaction, or nothing when `click` is empty.
struct ReactionCase {
  std::vector<std::string> done{};
  std::string click{};
  bool parents = false;
};

}  // namespace game
