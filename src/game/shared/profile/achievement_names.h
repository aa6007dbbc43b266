#pragma once
// The achievements of the profile record, by name: the record's keys, the
// toast's and the achievements room's text ids follow from them.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 21> kAchievementNames = {
    "not_skip_mg_0",  "not_skip_mg_1", "not_skip_mg_2", "not_skip_mg_3",      "not_skip_mg_4",
    "not_hint_ho_0",  "not_hint_ho_1", "not_hint_ho_2", "not_hint_ho_3",      "not_hint_ho_4",
    "ho_three_1",     "ho_three_2",    "ho_three_3",    "ho_three_obj_three", "ho_five_obj_five",
    "ho_ten_obj_ten", "ho_ten_min",    "ho_one_min",    "mg_one_min",         "get_collect2_2",
    "get_collect_2"};

}  // namespace game
