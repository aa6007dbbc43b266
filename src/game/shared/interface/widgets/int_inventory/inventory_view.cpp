/*
 * Works out view positions and leftmost indexes from plain integers, with no state kept between
 * calls, so a caller has to store the returned index itself.
 */
#include "game/shared/interface/widgets/int_inventory/inventory_view.h"

namespace game {

int InvGetObjPos(int k, int left, int n) {
  if (k < left) return -1;
  if (k - left < n) return k - left;
  return n;
}

int LeftAfterAdd(int k, int left, int n) {
  if (k <= left) return k;
  while (k >= left + n) ++left;
  return left;
}

int LeftAfterRemove(int k, int left, int n) {
  if (k < left) return left - 1;
  // The view closes the gap from the left while it can.
  if (k < left + n && left > 0) return left - 1;
  return left;
}

int LeftToShow(int k, int left, int n) {
  if (k < left) return k;
  if (k >= left + n) return k - n + 1;
  return left;
}

int MoveKind(int old_pos, int new_pos, int n) {
  // Leaving is tested first: a jump across the view, such as -1 to 7 with n = 7, meets both
  // conditions and gives 1.
  if ((old_pos > -1 && new_pos == -1) || (old_pos < n && new_pos == n)) return 1;
  if ((old_pos == -1 && new_pos > -1) || (old_pos == n && new_pos < n)) return 2;
  return 0;
}

}  // namespace game
