#pragma once
// The three stages of the pharmacist's apprentice game as tables: each
// piece's number, its place in the solution, its start and solved slots,
// and each stage's drag ranges, drop radius and the rule that solves it.
#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"

namespace game::level2 {

inline constexpr int kApprenticeStages = 3;

struct ApprenticeRange {
  double min = 0.0;
  double max = 0.0;
};

// How a stage counts as solved.
enum class ApprenticeRule {
  ByX,            // sorted left to right, the k-th piece has order k
  ByY,            // sorted top to bottom, the k-th piece has order k
  OnCorrectSlot,  // every piece on its own solved slot
};

struct ApprenticePieceRow {
  int number = 0;  // names its input object and picture
  int order = 0;   // place in the solution; 0 where the rule needs none
  platform::Vec2 start;
  platform::Vec2 correct;
};

struct ApprenticeStageRow {
  int stage = 0;
  const char* kind = "";  // "card", "piece", "square"
  std::span<const ApprenticePieceRow> pieces;
  ApprenticeRange x;
  // None: the pictures move only sideways and a slot is its x alone.
  std::optional<ApprenticeRange> y;
  // A drop matches a slot closer than this in each coordinate it has.
  double radius = 0.0;
  ApprenticeRule rule = ApprenticeRule::ByX;
};

// Null outside 1 to 3.
const ApprenticeStageRow* ApprenticeStage(int stage);

// "obj_mgpharmacistapprentice_card1", its picture "spr_..." and the
// picture's highlight "spr_..._add".
std::string ApprenticeInput(const ApprenticeStageRow& stage, int number);
std::string ApprenticePicture(const ApprenticeStageRow& stage, int number);
std::string ApprenticeHighlight(const ApprenticeStageRow& stage, int number);
// "obj_mgpharmacistapprentice_stage_1".
std::string ApprenticeGroup(int stage);

}  // namespace game::level2
