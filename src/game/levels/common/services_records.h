#pragma once
// The services layer's records in the profile: achievements, puzzle pieces
// and collectibles, made at every start of the rules layer and for every new
// profile (the next profile load replaces them with the saved ones).
#include <array>
#include <string_view>

#include "game/shared/profile/profile_record.h"

namespace platform {
class Platform;
}

namespace game {

struct ServicesRecords {
  static constexpr std::array<std::string_view, 21> kAchievements = {
      "not_skip_mg_0",  "not_skip_mg_1", "not_skip_mg_2", "not_skip_mg_3",      "not_skip_mg_4",
      "not_hint_ho_0",  "not_hint_ho_1", "not_hint_ho_2", "not_hint_ho_3",      "not_hint_ho_4",
      "ho_three_1",     "ho_three_2",    "ho_three_3",    "ho_three_obj_three", "ho_five_obj_five",
      "ho_ten_obj_ten", "ho_ten_min",    "ho_one_min",    "mg_one_min",         "get_collect2_2",
      "get_collect_2"};
  static constexpr int kPuzzlePieces = 24;
  static constexpr std::string_view kAwardTimer = "tmr_int_achievement_give";

  // Every achievement not done, every counter 0, every list empty; the
  // award tick timer made when absent.
  static void AchievementsInit(ProfileRecord& record, platform::Platform& platform);
  // Made only when absent.
  static void Collectibles2Init(ProfileRecord& record);
  static void CollectInit(ProfileRecord& record);
  static void InitAll(ProfileRecord& record, platform::Platform& platform) {
    AchievementsInit(record, platform);
    Collectibles2Init(record);
    CollectInit(record);
  }
};

}  // namespace game
