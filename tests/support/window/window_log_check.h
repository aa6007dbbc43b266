#pragma once
// What a window run's log may never hold: lines that name a part of the
// game that the game asks for and does not have.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/log.h"

namespace testing_support {

inline constexpr std::string_view kMissingPartLines[] = {
    "room.Init: no 'room_hub'",
    "room_impl.Init: no 'spr_room_black_screen'",
    "subroom.Init: no 'subroom'",
    "subroom.Init: no 'subroom_input'",
    "interface.CustomLockShow is not available",
    "int_tutorial: arrow ",
    "has no animation function",
};

// Every line is checked; a line that is only an event's name is a stray
// trace that no flag asked for.
inline void ExpectNoMissingPartLines(const platform::Log& log) {
  for (const std::string& line : log.Lines()) {
    for (std::string_view part : kMissingPartLines)
      EXPECT_EQ(line.find(part), std::string::npos) << line;
    EXPECT_NE(line, "use_treat") << "a stray trace line";
  }
}

}  // namespace testing_support
