#pragma once
// Where the guide's next and previous buttons lead: leafing wraps through
// the contents (-1) in both directions, and the empty page (0) leads back
// to the contents.
namespace game {

inline constexpr int kGuideContents = -1;
inline constexpr int kGuideEmptyPage = 0;

// (page shown, number of pages N)
int GuideNextPage(int page, int count);
int GuidePrevPage(int page, int count);

}  // namespace game
