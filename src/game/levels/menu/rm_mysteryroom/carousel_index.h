#pragma once
// The mystery room's frames step through their lists with wrap-around, and a
// saved index is checked before it picks an entry.
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace game::mysteryroom {

enum class Step { Left, Right };

// 1-based: left of the first entry is the last, right of the last the first.
// A list of no entries stays at 1.
int StepIndex(int index, Step step, int length);

struct SavedIndexCheck {
  int length = 0;
  platform::Log& log;
  std::string_view what;  // names the trace line: "mg"
};

// The saved whole number 1..length; anything else counts as 1, with a trace
// line.
int SavedIndex(const platform::Value& saved, const SavedIndexCheck& check);

}  // namespace game::mysteryroom
