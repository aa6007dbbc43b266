#pragma once
// The silver waterfall's path puzzle "silverwaterfall", played on the map
// inside its zoom zone once the compass and the dungeon map are in: four
// direction buttons enter a route of fourteen steps, each press saved into
// `state` of the entry of win_silverwaterfall; a full route is walked out as
// footprints up to its first wrong step, then either cleared or won, and the
// win hands over to the room. Built once per chapter load; skip and reset
// come from the mini-game frame.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_state.h"

namespace game::levelext {

class SilverwaterfallPath {
 public:
  static constexpr const char* kName = "silverwaterfall";
  static constexpr const char* kWinEvent = "win_silverwaterfall";
  static constexpr const char* kZone = "zz_silverwaterfall";
  static constexpr const char* kSavedField = "state";
  static constexpr const char* kRoot = "obj_silverwaterfall_mgg_root";
  static constexpr const char* kPlayer = "obj_silverwaterfall_player";
  static constexpr const char* kArrow = "obj_silverwaterfall_arrow";
  static constexpr const char* kArrowShadow = "spr_silverwaterfall_arrow_sh";
  static constexpr const char* kStep = "spr_silverwaterfall_step";
  static constexpr const char* kWrongStep = "spr_silverwaterfall_step_wrong";
  static constexpr const char* kPanel = "spr_silverwaterfall_mmg_interface";
  static constexpr const char* kMap = "spr_silverwaterfall_mmg_map";
  static constexpr const char* kToyAnim = "anm_silverwaterfall_conductorstoy";
  static constexpr double kStepSeconds = 0.3;
  static constexpr double kGlyphSeconds = 0.2;
  static constexpr double kWinWait = 0.5;

  // `owner` is the room; `win` its end of the puzzle.
  SilverwaterfallPath(const GameModule& owner, StepFn win);

  static std::string Button(int n) { return "obj_silverwaterfall_button_" + std::to_string(n); }
  static std::string ButtonLight(int n) {
    return "spr_silverwaterfall_button_" + std::to_string(n) + "_light";
  }
  static std::string GlyphTemplate(int direction) {
    return "txt_silverwaterfall_indicator_" + std::to_string(direction);
  }
  static std::string Glyph(int direction, int slot) {
    return GlyphTemplate(direction) + "_" + std::to_string(slot);
  }
  static std::string Slot(int slot) { return "obj_silverwaterfall_indicator_" + std::to_string(slot); }
  static std::string Footprint(int step) { return std::string(kStep) + "_" + std::to_string(step); }

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's PreOpen, Open and Close while the puzzle is pending.
  ZoneHooks Hooks();
  // Builds the puzzle once per chapter load, from the saved route.
  void Init();
  void Press(int button);
  void Skip();
  void Reset();

  bool Built() const { return built_; }
  const std::vector<int>& Route() const { return model_.state; }

  // The objects the puzzle names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  // The saved route of the progress type the puzzle was built in, or none.
  platform::Value* SavedSlot() const;
  void Load();
  void Save() const;

  void Build();
  void BindButton(int n);
  void Hover(int n, bool in) const;
  void UpdateIndicator(bool animated) const;
  void TurnArrow(int direction) const;
  void MoveEnd();
  void Walk(StepFn end) const;
  void StepSounds(int left) const;
  void Win();
  void ClearView() const;

  const GameModule& owner_;
  StepFn win_;
  SilverwaterfallPathModel model_;
  SilverwaterfallPathState state_{model_};
  RoomPuzzle puzzle_;
  std::string progress_type_{};
  bool built_ = false;
};

}  // namespace game::levelext
