#pragma once
// A row of entries shown a few slots at a time and scrolled by two arrows:
// the inventory bar and the item panel. The arithmetic of the view, where
// each entry stands, what kind of move a re-layout asks for and which arrow
// takes clicks.
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene_graph.h"

namespace game {

// View position of the entry at index k with L the leftmost index and n
// slots: -1 off the left side, 0 .. n - 1 a visible slot, n off the right.
int InvGetObjPos(int k, int left, int n);

// The leftmost index that shows the entry at k; unchanged when in view.
int LeftToShow(int k, int left, int n);

// An add brings its entry into view the way a show does.
inline int LeftAfterAdd(int k, int left, int n) { return LeftToShow(k, left, n); }

// The leftmost index after the entry at k was removed.
int LeftAfterRemove(int k, int left, int n);

// 1 leaving the view, 2 entering it, 0 staying on its side.
int MoveKind(int old_pos, int new_pos, int n);

// Where the holder of a view position stands: the slot, or the place just
// off the side it left by.
struct SlotPlaces {
  const std::array<platform::Vec2, 7>& slots;
  platform::Vec2 before;
  platform::Vec2 after;
};
platform::Vec2 SlotPoint(const SlotPlaces& places, int pos, int n);

// One entry's move in a re-layout.
struct StripMove {
  std::string name;
  int from = 0;
  int to = 0;
  int kind = 0;
};

// A re-layout: every entry's move, and which arrow has entries off its side.
struct StripLayout {
  std::vector<StripMove> moves;
  bool left_arrow = false;
  bool right_arrow = false;
};

class SlotStrip {
 public:
  void Reset(int visible);
  int Left() const { return left_; }
  int Visible() const { return visible_; }
  int PositionOf(int index) const { return InvGetObjPos(index, left_, visible_); }
  bool InView(int index) const;

  // One step towards `side` ("left" or "right"); false when none is left.
  bool Scroll(std::string_view side, int entries);
  // Brings the entry at `index` into view; false when it already was.
  bool Show(int index);
  void Removed(int index, const std::string& name);
  // Remembers where an entry's holder was placed.
  void Place(const std::string& name, int pos) { positions_[name] = pos; }

  // The moves from the remembered positions to the current view, which
  // become the remembered ones. An entry not placed yet stays where it is.
  StripLayout Relayout(const std::vector<std::string>& names);

 private:
  int left_ = 0;
  int visible_ = 7;
  std::map<std::string, int, std::less<>> positions_;
};

// The arrows of a strip named `widget`: "obj_<widget>_btn_<side>" takes
// clicks while entries lie off its side, "spr_<widget>_btn_<side>_na" shows
// while none do.
void SetStripArrows(platform::SceneGraph& scene, std::string_view widget,
                    const StripLayout& layout);

}  // namespace game
