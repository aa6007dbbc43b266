#pragma once
// A composite item as its chapter tables it: the window content, the result
// and the build, and per part the step, the item, the use place, the part
// animation, the image rule, the "_beg" deletions and the "_end" pose. The
// common flow (CompositeRunner) does the rest.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_stage.h"

namespace game {

// The composite item's inventory image after a part goes in: `image`, or
// `when_done_image` once `when_done` is done; "" leaves the image as it is.
struct CompositeImageRule {
  std::string image{};
  std::string when_done{};
  std::string when_done_image{};
};

// A use place's reaction to a click without an item.
struct CompositeReaction {
  std::string anim{};
  std::optional<std::string> sound{};
  std::string text{};
};

using CompositePose = std::function<void(const CompositeStage&)>;
// (stage, the step that came last, the end that finishes the step)
using CompositeBuild =
    std::function<void(const CompositeStage&, const std::string&, CompositeStage::EndFn)>;

struct CompositePart {
  std::string step{};       // "use_corks"
  std::string item{};       // "inv_corks"
  std::string use_place{};  // "obj_ipemptyvessels_use_corks"
  std::string anim{};       // "anm_ipemptyvessels_use_corks"
  std::optional<std::string> sound{};
  CompositeImageRule image{};
  // Shown by "_inv" (alpha 1) besides the part leaving the inventory.
  std::vector<std::string> inv_shows{};
  // Deleted by "_beg" besides the use place.
  std::vector<std::string> beg_deletes{};
  CompositePose end{};
  CompositeReaction reaction{};
};

struct CompositeItem {
  std::string composite{};      // "ipemptyvessels"
  std::string result_sprite{};  // "spr_ipemptyvessels_allseeingsolution"
  std::string result_event{};   // "get_allseeingsolution"
  std::string result_item{};    // "inv_allseeingsolution"
  // A public result is a named operation that HideDeployInv calls.
  bool public_result = false;
  std::vector<CompositePart> parts{};
  // Plays when the last part's animation ends; none finishes at once.
  CompositeBuild build{};
  // The result's further effects after the common steps.
  std::function<void()> after_result{};
  // The objects that its build and poses name, for the content check.
  std::vector<std::string> pose_objects{};

  std::string Item() const { return "inv_" + composite; }
  std::string Content() const { return "deploy_inv_" + composite; }
};

}  // namespace game
