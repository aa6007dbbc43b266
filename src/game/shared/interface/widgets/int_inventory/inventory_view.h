#pragma once
// Which entries of the inventory bar are in view: the arithmetic of the
// view position, scrolling and the kind of move a re-layout asks for.
namespace game {

// View position of the entry at index k with L the leftmost index and n
// slots: -1 off the left side, 0 .. n - 1 a visible slot, n off the right.
int InvGetObjPos(int k, int left, int n);

// The leftmost index after an add brought the entry at k into view.
int LeftAfterAdd(int k, int left, int n);

// The leftmost index after the entry at k was removed.
int LeftAfterRemove(int k, int left, int n);

// The leftmost index that shows the entry at k; unchanged when in view.
int LeftToShow(int k, int left, int n);

// 1 leaving the view, 2 entering it, 0 staying on its side.
int MoveKind(int old_pos, int new_pos, int n);

}  // namespace game
