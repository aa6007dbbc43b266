#pragma once
// The symbol ring on screen: six symbol groups, each with its click sprite
// and highlight, that slide between the places, fade for a skip or a reset,
// and lose their input once the ring is solved.
#include <functional>
#include <string>
#include <vector>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_model.h"
#include "game/shared/content_declaration.h"

namespace game::level3 {

class SymbolsView {
 public:
  using EndFn = std::function<void()>;
  using Arrangement = SymbolsModel::Arrangement;
  // Every step of the ring's animations.
  static constexpr double kStep = 0.25;
  static constexpr const char* kExitFocus = "grm_mgsymbolsmovement_plunderershall_focus";

  explicit SymbolsView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Group(int symbol);
  static std::string ClickSprite(int symbol);
  static std::string Highlight(int symbol);
  // Every object of the ring that the tables name.
  static ContentDeclaration Content();

  // Each symbol on its place at once, shown, only the selected one lit.
  void Lay(const SymbolsModel& model);
  void Light(int symbol, bool on);
  // Each step's symbol slides to its new place; `end` once, when they stand.
  void Slide(const std::vector<SymbolStep>& steps, EndFn end);
  // Each symbol fades out, stands on its place of `to` and fades in again;
  // `end` once, when all have faded in.
  void FadeTo(const Arrangement& to, EndFn end);
  // The goal order shown, the highlights out, the symbols taking no input.
  void ShowSolved();

 private:
  void Put(int symbol, int place);

  MiniGameStage& stage_;
};

}  // namespace game::level3
