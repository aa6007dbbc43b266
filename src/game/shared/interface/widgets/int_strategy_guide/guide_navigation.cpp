#include "game/shared/interface/widgets/int_strategy_guide/guide_navigation.h"

namespace game {

// A number outside -1..N (a saved page beyond a shorter document) leads on
// by the rule of a guide page.
int GuideNextPage(int page, int count) {
  if (page == kGuideContents) return 1;
  if (page == kGuideEmptyPage) return kGuideContents;
  return page + 1 > count ? kGuideContents : page + 1;
}

int GuidePrevPage(int page, int count) {
  if (page == kGuideContents) return count;
  if (page == kGuideEmptyPage) return kGuideContents;
  return page - 1 <= 0 ? kGuideContents : page - 1;
}

}  // namespace game
