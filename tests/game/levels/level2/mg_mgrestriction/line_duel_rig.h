#pragma once
// Chapter 2's line duel on the mini-game rig, over the real scene data, with
// the forest's stand-in holding the gate and the map button on the HUD:
// saved records written before entry, a seeded source, and a line played
// by an injected press, moves into each next cell and a release.
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/mgrestriction.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

inline MiniGameChapterRows LineDuelRows() {
  return {.spec = GameChapterHolding("mg_mgrestriction"),
          .start_room = MiniGameNamesOf("mg_mgrestriction").room,
          // The crypt stands in for the room the chapter's items name.
          .owners = {{"rm_forest2", "mgrestriction"}, {"rm_crypt2", ""}},
          .rows = {{"opn_mgrestriction", "rm_forest2"},
                   {"win_mgrestriction", "rm_forest2"},
                   {"dlg_theresa1", "rm_forest2"},
                   {"get_signplate", "rm_forest2"}},
          .more_widgets = {game::InterfaceWidget_BtnMap, game::InterfaceWidget_DialogCharacter,
                           game::InterfaceWidget_Window},
          .folders = {"shared/dialogs"}};
}

// A saved duel: the board by rows from the top, and both sides' counters.
struct SavedDuel {
  platform::Value field;
  platform::Value points_player = platform::Value::array({0, 0, 0});
  platform::Value points_enemy = platform::Value::array({0, 0, 0});
};

class LineDuelRig : public OneGameRig<LineDuelRig, game::level2::MgRestriction> {
 public:
  static constexpr const char* kGame = "mg_mgrestriction";
  // The entrance: 0.5 s fade, Theresa's attack (60 frames), 0.5 s fade.
  static constexpr double kAppearance = 2.0;

  LineDuelRig() : OneGameRig(LineDuelRows()) {}

  using Model = game::level2::RestrictionModel;
  const Model& Duel() { return Game()->model(); }

  // A new profile on the chapter, the source seeded.
  void BeginSeeded(std::uint64_t seed) {
    seed_ = seed;
    Begin();
    platform().random().Seed(seed);
  }
  // The saved duel, and the entrance already seen; the game is run again on
  // the saved profile, as a player comes back to it.
  void SaveDuel(const platform::Value& state) {
    Entry("win_mgrestriction").extra["state"] = state;
    Entry("opn_mgrestriction").done = 1;
    Entry("win_mgrestriction").start = 1;
    Reload();
    platform().random().Seed(seed_);
  }
  void SaveDuel(const SavedDuel& duel) {
    SaveDuel(platform::Value{{"field", duel.field},
                             {"points_player", duel.points_player},
                             {"points_enemy", duel.points_enemy}});
  }
  // Into the duel, past the entrance on a first visit.
  void Open() {
    const bool first = !IsDone("opn_mgrestriction");
    Enter(kGame);
    if (first) Wait(kAppearance);
  }
  platform::Vec2 CellCentre(int row, int col) { return Centre(Model::model_get_cell(row, col)); }
  void Press(int row, int col) {
    const platform::Vec2 at = CellCentre(row, col);
    platform().input().MouseMove(at);
    platform().input().MouseDown(at);
  }
  void MoveTo(int row, int col) { platform().input().MouseMove(CellCentre(row, col)); }
  void Release() { platform().input().MouseUp(platform().input().Pointer()); }
  // Pressed on the first cell, moved into each next one, released.
  void Line(const std::vector<game::level2::RestrictionCell>& cells) {
    if (cells.empty()) return;
    Press(cells.front().row, cells.front().col);
    for (std::size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i].row, cells[i].col);
    Release();
  }
  platform::Value Saved() {
    return Entry("win_mgrestriction").extra.value("state", platform::Value());
  }
  // The model's working state in the saved form.
  platform::Value Working() {
    platform::Value entry = platform::Value::object();
    Duel().Write(entry);
    return entry["state"];
  }
  // The function an animation object holds, "" for none.
  std::string Tag(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    return o ? o->Get(platform::Str::anim_tag) : std::string();
  }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  double ChipAlpha(int row, int col, int type) {
    return Alpha(Model::model_get_item(row, col, type));
  }
  // The trace lines that hold the fragment.
  std::vector<std::string> LogWith(std::string_view fragment) {
    std::vector<std::string> out;
    for (const std::string& line : platform().log().Lines())
      if (line.find(fragment) != std::string::npos) out.push_back(line);
    return out;
  }
  // The notice's one button.
  bool PressNoticeButton() { return Click("dialog_common_button_center"); }
  bool NoticeShown() {
    return Exists("dialog_common_button_center") && Reachable("dialog_common_button_center");
  }

 private:
  std::uint64_t seed_ = platform::Random::kDefaultSeed;
};

inline platform::Value StartBoard() {
  platform::Value rows = platform::Value::array();
  for (const auto& row : game::level2::RestrictionModel::model_get_state_default().field)
    rows.push_back(row);
  return rows;
}

}  // namespace testing_support
