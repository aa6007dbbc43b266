#include "game/levels/common/walkthrough_lists.h"

namespace game {

void WalkthroughLists::Build() {
  level1_progress = {"opn_mediumsstudy", "get_keycard", "use_keycard", "get_allseeingball",
                     "win_crackinthewall"};
  level2_progress.clear();
  level3_progress.clear();
  levelext_progress.clear();
}

}  // namespace game
