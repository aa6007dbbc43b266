/*
 * Works out which entries of a row are in view and how their holders move when the view changes.
 * The free functions are pure arithmetic on an index, the leftmost index and the slot count;
 * SlotStrip keeps the last two and the last known position of each name. Scroll, Show and Removed
 * only shift the view or drop a name, and a later Relayout turns the difference into moves and
 * arrow states.
 */
#include "game/shared/interface/widgets/slot_strip/slot_strip.h"

#include <fmt/format.h>

namespace game {

// With left 2 and n 7, index 1 gives -1, index 5 gives 3 and index 9 gives 7.
int InvGetObjPos(int k, int left, int n) {
  if (k < left) return -1;
  if (k - left < n) return k - left;
  return n;
}

// Shifts as little as possible: with left 0 and n 7, index 9 gives 3, which puts it in the last
// slot.
int LeftToShow(int k, int left, int n) {
  if (k < left) return k;
  if (k >= left + n) return k - n + 1;
  return left;
}

int LeftAfterRemove(int k, int left, int n) {
  // Entries after the removed one drop by one index, so the view follows them and keeps showing
  // the same entries.
  if (k < left) return left - 1;
  // The view closes the gap from the left while it can.
  if (k < left + n && left > 0) return left - 1;
  return left;
}

int MoveKind(int old_pos, int new_pos, int n) {
  // A jump across the whole view, from -1 to n, meets this test first and counts as leaving.
  if ((old_pos > -1 && new_pos == -1) || (old_pos < n && new_pos == n)) return 1;
  if ((old_pos == -1 && new_pos > -1) || (old_pos == n && new_pos < n)) return 2;
  return 0;
}

platform::Vec2 SlotPoint(const SlotPlaces& places, int pos, int n) {
  if (pos < 0) return places.before;
  // Also covers a slot count larger than the table of places.
  if (pos >= n || static_cast<std::size_t>(pos) >= places.slots.size()) return places.after;
  return places.slots[static_cast<std::size_t>(pos)];
}

void SlotStrip::Reset(int visible) {
  left_ = 0;
  visible_ = visible;
  positions_.clear();
}

bool SlotStrip::InView(int index) const {
  const int p = PositionOf(index);
  return p >= 0 && p < visible_;
}

bool SlotStrip::Scroll(std::string_view side, int entries) {
  if (side == "left" && left_ > 0) {
    --left_;
    return true;
  }
  // Stops once the last entry is in view: 9 entries in 7 slots allow left to reach 2.
  if (side == "right" && left_ + visible_ < entries) {
    ++left_;
    return true;
  }
  return false;
}

bool SlotStrip::Show(int index) {
  const int left = LeftToShow(index, left_, visible_);
  if (left == left_) return false;
  left_ = left;
  return true;
}

void SlotStrip::Removed(int index, const std::string& name) {
  left_ = LeftAfterRemove(index, left_, visible_);
  positions_.erase(name);
}

StripLayout SlotStrip::Relayout(const std::vector<std::string>& names) {
  StripLayout layout;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const int to = PositionOf(static_cast<int>(k));
    const auto it = positions_.find(names[k]);
    // After one scroll right, the entry in slot 0 goes from 0 to -1 with kind 1, and the one
    // waiting at 7 goes to 6 with kind 2.
    const int from = it == positions_.end() ? to : it->second;
    positions_[names[k]] = to;
    layout.left_arrow = layout.left_arrow || to == -1;
    layout.right_arrow = layout.right_arrow || to == visible_;
    layout.moves.push_back({names[k], from, to, MoveKind(from, to, visible_)});
  }
  return layout;
}

void SetStripArrows(platform::SceneGraph& scene, std::string_view widget,
                    const StripLayout& layout) {
  for (const auto& [side, on] :
       {std::pair{"left", layout.left_arrow}, std::pair{"right", layout.right_arrow}}) {
    const std::string arrow = fmt::format("obj_{}_btn_{}", widget, side);
    const std::string unavailable = fmt::format("spr_{}_btn_{}_na", widget, side);
    if (scene.Exists(arrow)) scene.SetNum(arrow, platform::Num::input, on ? 1 : 0);
    if (scene.Exists(unavailable)) scene.SetNum(unavailable, platform::Num::visible, on ? 0 : 1);
  }
}

}  // namespace game
