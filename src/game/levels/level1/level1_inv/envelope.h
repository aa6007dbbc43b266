#pragma once
// The envelope: a click opens the letter beside a 3 x 4 grid; four cells
// pressed in a fixed order reveal it; the revealed letter is taken as the
// letter item with the key task "task1_3". The step handlers are instant,
// so a chapter load rebuilds the opened look, the stage and the pictures.
#include <array>
#include <string>

#include "game/levels/common/composite/composite_runner.h"
#include "game/levels/common/content/content_actions.h"
#include "game/shared/content_declaration.h"
#include "platform/scene_object.h"

namespace game::level1 {

class Envelope {
 public:
  struct Cell {
    int a = 0;
    int b = 0;
  };
  static constexpr std::array<Cell, 4> kWinArr = {{{2, 3}, {3, 1}, {1, 4}, {3, 3}}};
  static constexpr double kFade = 0.25;
  static constexpr double kBlinkStep = 0.25;

  Envelope(World& world, CompositeRunner& runner)
      : world_(world), runner_(runner), act_(world, "envelope") {}

  // Binds the clicks, sets the stage to 1, registers hints and handlers;
  // `define` enters the public get_letter.
  void Init(const GameModule::OperationDefiner& define);
  static DeployInventoryEntry Entry();
  static ContentDeclaration Declared();

  int stage() const { return stage_; }
  bool anim_block() const { return anim_block_; }

 private:
  void Bind(const std::string& object, platform::InputEvent event, std::function<void()> fn);
  void RegisterHints();
  void Subscribe();
  void Open();
  void ClickCell(Cell cell);
  void NextStage();
  void WinAnim();
  void FalseCell(Cell cell);
  void EnterCell(Cell cell);
  void LeaveCell(Cell cell);
  void TakeLetter();

  World& world_;
  CompositeRunner& runner_;
  ContentActions act_;
  int stage_ = 1;
  bool anim_block_ = false;
};

}  // namespace game::level1
