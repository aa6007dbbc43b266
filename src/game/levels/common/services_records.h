#pragma once
// The services layer's records in the profile: achievements, puzzle pieces
// and collectibles, made at every start of the rules layer and for every new
// profile (the next profile load replaces them with the saved ones).
#include <array>
#include <string_view>

#include "game/shared/profile/achievement_names.h"
#include "game/shared/profile/profile_record.h"

namespace platform {
class Platform;
}

namespace game {

struct ServicesRecords {
  static constexpr const std::array<std::string_view, 21>& kAchievements = kAchievementNames;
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
