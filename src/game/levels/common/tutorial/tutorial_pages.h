#pragma once
// The tutorial's page table: where each page's box stands, which pages also
// show after the player declined the tutorial, and the arrows of each page.
#include <map>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

struct TutorialArrow {
  double pos_x = 0.0;  // offset from the target, pixels
  double pos_y = 0.0;
  double ang = 0.0;  // radians
  // An object; "inv_" + item means that item's inventory slot.
  std::string target;
};

struct TutorialPage {
  bool noskip = false;
  double posx = 512.0;
  double posy = 350.0;
  // The first page blocks all other input until it is answered.
  bool input = false;
  std::vector<TutorialArrow> arrows;
};

using TutorialPages = std::map<std::string, TutorialPage, std::less<>>;

inline constexpr const char* kTutorialStart = "tutorial_start";

TutorialPages BuildTutorialPages();
// The text id of a page: "str_" + its id.
std::string TutorialText(const std::string& page);
// The arrows as the HUD takes them: a list of {pos_x, pos_y, ang, target}.
platform::Value ArrowsValue(const TutorialPage& page);

}  // namespace game
