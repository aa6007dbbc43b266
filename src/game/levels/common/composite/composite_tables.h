#pragma once
// A composite item as its chapter tables it: the window content, the result,
// the build and the poses, and per part the step, the item, the use place,
// the part animation, the image rule and the "_beg" deletions. The common
// flow (CompositeRunner) does the rest.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_stage.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/steps.h"

namespace game {

// Who plays a part's animation.
enum class CompositePlayer {
  Cmn,           // the services layer's player: a transparent animation turns opaque first
  PlayFunction,  // the part's `function`, played as it stands: the alpha stays
};

// State sprites of the composite item's picture, switched by alpha.
struct CompositeSprites {
  std::vector<std::string> show{};
  std::vector<std::string> hide{};
};

// One picture of the composite item: `image` and `sprites` once every step
// of `done` is done and none of `not_done`.
struct CompositeImageCase {
  std::vector<std::string> done{};
  std::vector<std::string> not_done{};
  std::string image{};
  CompositeSprites sprites{};
};

// The composite item's inventory image after a part goes in: the first of
// `cases` that holds, else `image` and `sprites`, or `when_done_image` once
// `when_done` is done; "" leaves the image as it is.
struct CompositeImageRule {
  std::string image{};
  std::string when_done{};
  std::string when_done_image{};
  std::vector<CompositeImageCase> cases{};
  CompositeSprites sprites{};
};

// A use place's reaction to a click without an item.
struct CompositeReaction {
  std::string anim{};
  std::optional<std::string> sound{};
  std::string text{};
  // Once this event is done the animation holds a pose: the text alone.
  std::string anim_until{};
  // A named function of the animation, played as it stands (its alpha
  // stays); "" plays the animation through the services layer.
  std::string function{};
  // Until this event is done a click does nothing, not even lock.
  std::string after{};
};

// A click place that is no step (a book that opens): the click deletes it
// and plays its reaction, so it opens once per chapter start.
struct CompositeOpening {
  std::string place{};
  CompositeReaction reaction{};
};

// One picture of the window content: while the parts `when` are in (their
// step events done), `show` stands. Once every part is in, only the rows
// that name every part stand: the finished object replaces the parts' poses.
// The picture follows from the done steps alone, so a reload rebuilds it.
struct CompositePose {
  std::vector<std::string> when{};  // part steps: "use_corks"
  EndState show{};
  // The composite item's inventory image in this picture; "" keeps it.
  std::string image{};
};

// The depth the part's animation plays at, and the one it rests at from
// the end of that animation. Play only: a replay keeps the scene data's.
struct CompositeDepth {
  double playing = 0.0;
  double after = 0.0;
};

struct CompositePart {
  std::string step{};       // "use_corks"
  std::string item{};       // "inv_corks"
  std::string use_place{};  // "obj_ipemptyvessels_use_corks"
  std::string anim{};       // "anm_ipemptyvessels_use_corks"
  std::optional<std::string> sound{};
  // The part animation's function, set before it plays; "" keeps its own.
  std::string function{};
  CompositePlayer player = CompositePlayer::Cmn;
  std::optional<CompositeDepth> depth{};
  // Played after the part animation, before the step is done.
  Steps follow{};
  CompositeImageRule image{};
  // Shown by "_inv" (alpha 1) besides the part leaving the inventory.
  std::vector<std::string> inv_shows{};
  // Set by "_inv" besides the shown ones.
  EndState inv_sets{};
  // Deleted by "_beg" besides the use place.
  std::vector<std::string> beg_deletes{};
  // Set by "_beg" with its deletions: what hides before the lock.
  EndState beg_sets{};
  CompositeReaction reaction{};
};

// A step taken by a click once every part is in, in the order of the
// item's `clicks`: the click animation takes the place of the part's
// animation `replaces`. The gleam shows which click is next; its area
// replays it on a click, with no event. A click object takes input only
// once the step before it is done, which keeps the order.
struct CompositeClick {
  std::string step{};    // "clk_rheassummoning1"
  std::string object{};  // its click object
  std::string anim{};
  std::optional<std::string> sound{};
  std::string replaces{};
  std::string gleam{};
  std::string gleam_area{};
  // Set by the step's handler after the common after-state.
  EndState sets{};
};

// A further result taken by its own click (a bag's second item).
struct CompositeResult {
  std::string sprite{};
  std::string event{};
  std::string item{};
};

struct CompositeItem {
  std::string composite{};      // "ipemptyvessels"
  std::string result_sprite{};  // "spr_ipemptyvessels_allseeingsolution"
  std::string result_event{};   // "get_allseeingsolution"
  std::string result_item{};    // "inv_allseeingsolution"
  // A public result is a named operation that HideDeployInv calls.
  bool public_result = false;
  // No result to click: the last step grants it at its end, and the result
  // sprite is only where the item flies from.
  bool result_on_last_step = false;
  // The result is a part of this multi-part slot ("stainedglasspart66").
  std::string counted{};
  std::vector<CompositeOpening> openings{};
  // Small pictures that zoom to their big one ("<note>_big") on a click and
  // show their black-bar text ("bbt_" and the name less "spr_").
  std::vector<std::string> notes{};
  std::vector<CompositePart> parts{};
  std::vector<CompositeClick> clicks{};
  std::optional<std::string> gleam_sound{};
  // Taken each by its own click, besides the first result.
  std::vector<CompositeResult> more_results{};
  // Without a `deploy_inventory` entry closing the window grants nothing.
  bool listed = true;
  // Applied after each part and at the replay of a chapter load.
  std::vector<CompositePose> poses{};
  // Plays when the last part's animation and follow-ups end, before that
  // part is set done; none finishes at once.
  Steps build{};
  // The result's further effects after the common steps.
  Steps after_result{};

  std::string Item() const { return "inv_" + composite; }
  std::string Content() const { return "deploy_inv_" + composite; }
};

}  // namespace game
