/*
 * Keeps the stages' fixed data in constant arrays and builds scene object names from it. Each
 * stage row views its piece array through a span and copies nothing, so the arrays must live as
 * long as the rows do. Callers get a row by stage number and pass it back with a piece number to
 * name that piece's objects.
 */
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stages.h"

#include <array>

namespace game::level2 {

namespace {

constexpr const char* kPrefix = "mgpharmacistapprentice_";

// Cards slide on one row: their y is the scene data's, never set.
constexpr std::array<ApprenticePieceRow, 5> kCards = {{
    {1, 5, {561, 0}, {953, 0}},
    {2, 4, {953, 0}, {855, 0}},
    {3, 3, {659, 0}, {757, 0}},
    {4, 2, {855, 0}, {659, 0}},
    {5, 1, {757, 0}, {561, 0}},
}};

// The start slots are the solved slots in another arrangement. Sorted by solved y the pieces are 3
// (245), 1 (335) and 2 (500), which gives their orders 1, 2 and 3.
constexpr std::array<ApprenticePieceRow, 3> kPieces = {{
    {1, 2, {864, 245}, {653, 335}},
    {2, 3, {653, 335}, {781, 500}},
    {3, 1, {781, 500}, {864, 245}},
}};

// Order stays 0 because this stage compares slots, not a sequence. Square 6 already starts on its
// solved slot.
constexpr std::array<ApprenticePieceRow, 9> kSquares = {{
    {1, 0, {600, 200}, {600, 520}},
    {2, 0, {760, 200}, {600, 360}},
    {3, 0, {920, 200}, {600, 200}},
    {4, 0, {600, 360}, {920, 520}},
    {5, 0, {760, 360}, {760, 520}},
    {6, 0, {920, 360}, {920, 360}},
    {7, 0, {600, 520}, {760, 360}},
    {8, 0, {760, 520}, {920, 200}},
    {9, 0, {920, 520}, {760, 200}},
}};

// Row k must hold stage k + 1, as the lookup goes by index. Each radius is small enough that one
// drop can't match two slots: cards stand 98 apart with radius 45, squares 160 apart with radius
// 60.
const std::array<ApprenticeStageRow, kApprenticeStages> kStages = {{
    {1, "card", kCards, {561, 953}, std::nullopt, 45, ApprenticeRule::ByX},
    {2, "piece", kPieces, {561, 963}, ApprenticeRange{160, 560}, 70, ApprenticeRule::ByY},
    {3,
     "square",
     kSquares,
     {500, 1000},
     ApprenticeRange{100, 600},
     60,
     ApprenticeRule::OnCorrectSlot},
}};

// The kind argument is the leading "obj_" or "spr_", not the stage's own kind. The number isn't
// checked against the table.
std::string PieceName(const char* kind, const ApprenticeStageRow& stage, int number) {
  return std::string(kind) + kPrefix + stage.kind + std::to_string(number);
}

}  // namespace

// Stages 1 to 3 map to indexes 0 to 2; 0 or 4 gives null, so callers with an unchecked number must
// test the result.
const ApprenticeStageRow* ApprenticeStage(int stage) {
  if (stage < 1 || stage > kApprenticeStages) return nullptr;
  return &kStages[static_cast<std::size_t>(stage - 1)];
}

std::string ApprenticeInput(const ApprenticeStageRow& stage, int number) {
  return PieceName("obj_", stage, number);
}

std::string ApprenticePicture(const ApprenticeStageRow& stage, int number) {
  return PieceName("spr_", stage, number);
}

std::string ApprenticeHighlight(const ApprenticeStageRow& stage, int number) {
  return ApprenticePicture(stage, number) + "_add";
}

std::string ApprenticeGroup(int stage) {
  return std::string("obj_") + kPrefix + "stage_" + std::to_string(stage);
}

}  // namespace game::level2
