#pragma once
// The two-ring lock on screen: pieces on their rings, the rings' turns, the
// slides and the glows, laid out from the model; each piece's number and the
// current set's line numbers read upright.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mglock/mglock_model.h"
#include "game/shared/content_declaration.h"

namespace game::level1 {

class MglockView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kGroup = "obj_mglock";

  explicit MglockView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Piece(int set, int index);
  // The piece's number, drawn on it.
  static std::string Label(int set, int index);
  // The number of a line where the inner ring of the set takes its piece.
  static std::string LineMark(int set, int line);
  // Ring 1 (innermost) to 3.
  static std::string Ring(int ring);
  // The word on a ring that it turns.
  static std::string TurnWord(int ring);
  static std::string Glow(const std::string& ring) { return ring + "_add"; }
  // Every object of the lock that the tables name.
  static ContentDeclaration Content();

  // Every piece and ring from the model: placed pieces on their inner ring,
  // the others at their start; only the current set's unplaced pieces and
  // its turning ring take clicks.
  void Lay(const MglockModel& model);
  void PlacePlaced(int set, int index);
  void PlaceStart(int set, int index, bool input);
  void SetRingInputs(int stage);
  // The lines of the stage's set show their numbers where no piece is yet.
  void ShowLineMarks(const MglockModel& model);
  // Nothing of the lock takes clicks any more.
  void InputOff();

  // In the tables' sense: a turn lowers it.
  double RingAngle(int ring) const;
  // The ring and the pieces it carries; their numbers stay upright.
  void TurnRing(int ring, double from, double to, EndFn end);
  void Slide(int set, int index, int spoke, bool inward, EndFn end);
  void GlowTo(const std::string& ring, double alpha);

 private:
  // The piece's draw offset, with its number kept in the middle of it.
  void SetDrawOffset(int set, int index, platform::Vec2 offset);
  // The number turned back against the piece and its ring.
  void KeepNumberUpright(int set, int index);

  MiniGameStage& stage_;
};

}  // namespace game::level1
