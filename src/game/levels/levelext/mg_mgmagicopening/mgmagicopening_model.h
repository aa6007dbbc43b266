#pragma once
// The chalk figure's state and rules, without the scene: sixteen vertices
// and fifty edges (the cycle round them first, then the chords), the vertex
// the chalk stands on and the one it came from, the edges drawn, the click
// rule and their form in the saved entry.
#include <array>
#include <optional>
#include <string>

#include "platform/value.h"

namespace game::levelext {

struct ChalkEdge {
  int a = 0;
  int b = 0;
};

// What a click did; `edge` is the one drawn by a move.
struct ChalkClick {
  enum class Kind { Select, Move, Error };
  Kind kind = Kind::Error;
  int edge = 0;
};

class ChalkModel {
 public:
  static constexpr int kVertices = 16;
  static constexpr int kEdges = 50;
  // Edges 1 to 16 walk round the figure; the rest are chords.
  static constexpr int kCycleEdges = 16;
  using Drawn = std::array<bool, kEdges>;

  // Edge k (1 to 50).
  static const ChalkEdge& Edge(int k);
  static bool IsChord(int k) { return k > kCycleEdges; }
  // The first edge joining the two vertices, or nothing.
  static std::optional<int> EdgeBetween(int a, int b);

  int Selected() const { return selected_; }
  int Previous() const { return previous_; }
  bool IsDrawn(int k) const { return drawn_[k - 1]; }
  const Drawn& DrawnEdges() const { return drawn_; }
  // Whether the vertex takes a click now.
  bool Clickable(int v) const;

  ChalkClick Click(int v);
  // Nothing selected and nothing drawn.
  void Reset();
  // The cycle drawn; the vertices stay.
  void Skip();
  bool IsWin() const;
  // Some chord is drawn.
  bool IsLost() const;

  // `state`: the vertices (absent while none) and `line_check`; `value` is
  // left empty.
  void Write(platform::Value& entry) const;
  // An absent `state` is the empty board. Otherwise `selected_button` and
  // `preselected_button` are absent or whole numbers 1 to 16, the second
  // only with the first, and `line_check` is fifty booleans with no chord.
  // False, with the reason, when it fails (then nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  int selected_ = 0;
  int previous_ = 0;
  Drawn drawn_{};
};

}  // namespace game::levelext
