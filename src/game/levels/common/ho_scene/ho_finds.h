#pragma once
// The finds of a scene read back from its saved `found` list. The list comes
// from outside, so only well-formed rows of the scene's own list count: a row
// that is no record, whose task is not text or not on the list, a repeat
// beyond the times the list names it, and rows beyond the list's length are
// each skipped with a trace line.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/value.h"

namespace platform {
class Log;
}

namespace game {

struct HoFind {
  std::string task;    // the task name or item id
  std::string object;  // what was clicked or placed
  std::string target;  // where a panel item was placed, or empty
  std::size_t row = 0;  // its place in the saved list
  // How many valid finds of the same task came before it.
  int occurrence = 0;
};

struct HoFindsRequest {
  const platform::Value* found = nullptr;           // the saved rows, or none
  // The scene's task names or item ids; a task found more than once is
  // listed once per find.
  const std::vector<std::string>* names = nullptr;
  std::string scene;                                // for the trace lines
  // What a row's item carries before the list name, where the scene records
  // its finds under names of its own ("hoplunderersstory_obj_7").
  std::string key_prefix{};
};

// Without a log the skips are not traced (a count during play).
std::vector<HoFind> ValidFinds(const HoFindsRequest& request, platform::Log* log);

}  // namespace game
