#pragma once
// The pharmacist's apprentice game on the mini-game rig over chapter 2's
// real assets, the pharmacy a stand-in that holds the entry gate (the
// other rooms stand-ins without one), with the
// dialogue view for the pharmacist's words; and the player's moves: pieces
// dragged onto slots, held mid-drag, and a stage solved by drags.
#include <string>

#include "game/levels/level2/level2_games.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice.h"
#include "game/shared/interface/widget_ids.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class ApprenticeRig : public OneGameRig<ApprenticeRig, game::level2::Mgpharmacistapprentice> {
 public:
  static constexpr const char* kGame = "mg_mgpharmacistapprentice";
  // The cards' row in the scene data; a drop's y does not count in stage 1.
  static constexpr double kCardY = 420.0;

  ApprenticeRig() : OneGameRig(ApprenticeRows()) {}

  const game::level2::ApprenticeModel& Model() { return Game()->model(); }
  int Stage() { return Model().Stage(); }
  const game::level2::ApprenticeStageRow& Row() { return Model().Row(); }
  std::string InputOf(int number) { return game::level2::ApprenticeInput(Row(), number); }
  std::string PictureOf(int number) { return game::level2::ApprenticePicture(Row(), number); }
  // The piece's slot in the model.
  platform::Vec2 Slot(int number) {
    const int i = Model().IndexOf(number);
    return i < 0 ? platform::Vec2{} : Model().Table()[static_cast<std::size_t>(i)].slot;
  }
  // Where a player points at the slot.
  platform::Vec2 At(platform::Vec2 slot) { return Row().y ? slot : platform::Vec2{slot.x, kCardY}; }
  // The points these tests give lie in the stage's frame, which the screen
  // may shift: the pointer goes where that point is drawn.
  platform::Vec2 OnScreen(platform::Vec2 at) {
    const auto origin = scene().SceneToLocal(game::level2::ApprenticeGroup(Stage()), {0.0, 0.0});
    return origin ? platform::Vec2{at.x - origin->x, at.y - origin->y} : at;
  }
  // Dragged by its input object, released at the point, the glide waited for.
  void DropAt(int number, platform::Vec2 at) {
    DragTo(InputOf(number), OnScreen(at));
    Wait(0.5);
  }
  void DropOnSlot(int number, platform::Vec2 slot) { DropAt(number, At(slot)); }
  // Pressed on the piece and moved to the point, the button still down.
  void HoldAt(int number, platform::Vec2 local) {
    const platform::Object* o = scene().Find(InputOf(number));
    if (!o) return;
    const platform::Vec2 at = OnScreen(local);
    const platform::Vec2 a = platform::InputAreaCentre(scene(), *o);
    platform::InputSystem& input = platform().input();
    input.MouseMove(a);
    input.MouseDown(a);
    input.MouseMove({(a.x + at.x) / 2.0, (a.y + at.y) / 2.0});
    input.MouseMove(at);
  }
  void Release(platform::Vec2 at) {
    platform().input().MouseUp(OnScreen(at));
    Wait(0.5);
  }
  // Each piece dragged onto its solved slot in turn.
  void SolveStage() {
    for (const game::level2::ApprenticePieceRow& p : Row().pieces) {
      const platform::Vec2 now = Slot(p.number);
      if (now.x == p.correct.x && (!Row().y || now.y == p.correct.y)) continue;
      DropOnSlot(p.number, p.correct);
    }
  }
  // The change's wait and fade-out, the pharmacist's words clicked
  // through, and the next stage's fade-in.
  void ThroughWords() {
    Wait(2.5);
    Talk(1);
  }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  platform::Value Saved() { return Entry(kWin).extra; }
};

}  // namespace testing_support
