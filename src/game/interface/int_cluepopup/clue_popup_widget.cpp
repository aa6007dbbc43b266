/*
 * Runs a clue chain from request to readiness for the dismissing click. Show records the request
 * and fades in the light, StartChain then prepares and grows the bubbles and starts the arrow
 * loop, and ChainShown opens the click area once the last bubble stands. The steps are joined by
 * track ends and delays that find the widget by name and, where they touch the chain's state,
 * carry a chain number, so steps of a replaced chain do nothing. The custom lock taken in Show is
 * released in ChainShown.
 */
#include "game/interface/int_cluepopup/clue_popup_widget.h"

#include <fmt/format.h>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

CluePopupWidget::CluePopupWidget() : HudWidget(std::string(kName)) {}

void CluePopupWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  // Everything of an earlier chain is dropped here except chain_, which keeps counting, so delayed
  // steps from before this Init cannot pass for those of a later chain unless their number is
  // still the latest.
  names_ = {};
  count_ = 0;
  position_.reset();
  pending_end_ = {};
  end_op_ = {};
  anim_end_ = true;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kClick, Num::input, 0);
  World* w = &world();
  scene.SetHandler(kClick, platform::InputEvent::MouseDown,
                   platform::Handler{world().platform().lifetime().Current(), [w](const Value&) {
                                       if (auto* self = w->FindAs<CluePopupWidget>(kName))
                                         self->HideAnim();
                                     }});
}

void CluePopupWidget::Show(const Value& params) {
  if (const std::optional<CluePopupParams> parsed = CluePopupParamsFrom(world(), params))
    Show(*parsed);
}

// The open sub-room wins over the current room. None is returned when there is no room or
// GetObjectName gives no name for it.
std::optional<std::string> CluePopupWidget::DefaultPlace() const {
  Common& common = world().hubs().common;
  std::optional<std::string> place;
  if (common.IsInSubRoom()) place = common.GetCurrentSubRoom();
  if (!place) place = common.GetCurrentRoom();
  return place ? GetObjectName(*place) : std::nullopt;
}

void CluePopupWidget::Show(const CluePopupParams& params) {
  const std::optional<std::string> place = params.loc_name ? params.loc_name : DefaultPlace();
  // Checked before the lock and the members are touched, so a refused request leaves a running
  // chain as it was.
  if (!place || params.obj_name.empty() || params.count < 1) {
    world().log().Write("int_cluepopup: a chain needs a place, an object and one bubble at least");
    return;
  }
  world().hubs().common_impl.CustomLock(true, std::string(kLockName));
  names_ = {*place, params.obj_name};
  count_ = params.count;
  position_ = params.position;
  // Kept apart from end_op_ until the chain is fully shown; ChainShown moves it over.
  pending_end_ = params.func_end;
  anim_end_ = false;
  // Raising the number makes the delayed steps of the previous chain return early; the copy is
  // what this chain's own steps compare with.
  const int chain = ++chain_;
  platform::Platform& platform = world().platform();
  const std::string light = names_.Light();
  // Without a light there is nothing to wait for: the bubbles start at once and the click sound is
  // not played.
  if (!platform.scene().Exists(light)) {
    StartChain(chain);
    return;
  }
  World* w = &world();
  platform.tracks().Play(light, platform::TrackTarget::Of(Num::alp),
                         {{0.0, 0, {0.0}}, {SHOW_ANIM_TIME, 0, {1.0}}}, false, [w, chain] {
                           if (auto* self = w->FindAs<CluePopupWidget>(kName))
                             self->StartChain(chain);
                         });
  Sound("audio/aud_popup_clk");
}

void CluePopupWidget::StartChain(int chain) {
  // The light's fade may end after another Show has replaced this chain.
  if (chain != chain_) return;
  // Bubbles must exist before GrowBubbles puts tracks on them, and have their scale tracks before
  // the arrow loop reads them.
  for (int i = 1; i <= count_; ++i) PrepareBubble(i);
  GrowBubbles(StartPoint());
  ArrowsStatic(chain);
  World* w = &world();
  // Each bubble takes 0.3 s to grow and 0.2 s of pause, so three bubbles give 1.5 s, 0.2 s after
  // the last one has reached full size.
  Delay(
      count_ * (SHOW_ANIM_TIME + SHOW_WAIT_TIME),
      [w, chain] {
        if (auto* self = w->FindAs<CluePopupWidget>(kName)) self->ChainShown(chain);
      },
      std::nullopt);
}

void CluePopupWidget::PrepareBubble(int i) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string bubble = names_.Bubble(i);
  // ClueNames builds each name as the template's name plus this suffix, so the clone must use the
  // very same suffix to be found later. A bubble that already exists is reused.
  if (!scene.Exists(bubble) && !scene.Clone(kBubbleTemplate, names_.Suffix(i), kName)) {
    world().log().Write(fmt::format("int_cluepopup: cannot make '{}'", bubble));
    return;
  }
  const std::string text = names_.Text(i);
  // The text is set before it is measured, because both frames are sized to it: a text 200 wide
  // gives a frame 240 wide, and a missing text object gives the bare 40 of border.
  scene.SetParam(text, "text", names_.TextId(i));
  const platform::Object* drawn = scene.Find(text);
  const double width = (drawn ? scene.DrawnSize(*drawn).x : 0.0) + GRID_BORDER_W;
  const GridParams grid{width, kFrameHeight, GRID_CORNER_W, GRID_CORNER_H, GRID_MID_W, GRID_MID_H};
  Interface& hud = world().hubs().interface;
  hud.FrameGridSet(names_.Frame(i), grid);
  hud.FrameGridSet(names_.FrameAdd(i), grid);
}

// An explicit position comes first, then the light's placement within the widget, then the fixed
// default.
platform::Vec2 CluePopupWidget::StartPoint() const {
  platform::Vec2 p = kDefaultStart;
  const platform::SceneGraph& scene = world().platform().scene();
  if (position_) {
    p = *position_;
  } else if (const auto light = scene.PlacementIn(names_.Light(), kName)) {
    p = {light->x, light->y};
  }
  // The chain ends at y 600 at the lowest.
  const double excess = p.y + DIFF_Y * count_ + kChainTail - kChainBottom;
  // The whole chain is raised by what would stick out: from the default y of 384, three bubbles
  // reach 384 + 3 x 65 + 35 = 614, so the start moves up by 14 to 370.
  if (excess > 0) p.y -= excess;
  return p;
}

// Bubble i grows from the previous bubble's place to its own, starting
// (i - 1) x 0.5 s after the chain's start.
void CluePopupWidget::GrowBubbles(platform::Vec2 p) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  platform::TrackPlayer& tracks = platform.tracks();
  double t = 0;
  for (int i = 1; i <= count_; ++i) {
    const std::string bubble = names_.Bubble(i);
    // A bubble that could not be made takes neither a place nor a time slot; the next one grows
    // where it would have stood.
    if (!scene.Exists(bubble)) continue;
    scene.SetNum(bubble, Num::visible, 1);
    scene.SetNum(bubble, Num::active, 1);
    const platform::Vec2 to{p.x + DIFF_X, p.y + DIFF_Y};
    const double end = t + SHOW_ANIM_TIME;
    // All three tracks begin at time 0 and hold their first value until t, so a bubble whose turn
    // has not come stays transparent, at scale 0 and at its starting point.
    tracks.Play(bubble, platform::TrackTarget::Of(Num::alp),
                {{0.0, 1, {0.0}}, {t, 1, {0.0}}, {end, 3, {1.0}}}, false);
    tracks.Play(bubble, platform::TrackTarget::Pos(),
                {{0.0, 3, {p.x, p.y}}, {t, 3, {p.x, p.y}}, {end, 3, {to.x, to.y}}}, false);
    tracks.Play(bubble, platform::TrackTarget::ScalePair(),
                {{0.0, 3, {0.0, 0.0}}, {t, 3, {0.0, 0.0}}, {end, 3, {1.0, 1.0}}}, false);
    World* w = &world();
    Delay(
        t,
        [w] {
          if (auto* self = w->FindAs<CluePopupWidget>(kName)) self->Sound("audio/aud_popup");
        },
        std::nullopt);
    // The next bubble starts from where this one ends, which gives the chain its steps of 30 to
    // the right and 65 down.
    p = to;
    t += SHOW_ANIM_TIME + SHOW_WAIT_TIME;
  }
}

void CluePopupWidget::ChainShown(int chain) {
  if (chain != chain_) return;
  // A replaced chain has returned above, so its late timer cannot release the lock while the newer
  // chain is still growing.
  world().hubs().common_impl.CustomLock(false, std::string(kLockName));
  if (pending_end_) end_op_ = std::move(pending_end_);
  pending_end_ = {};
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kClick, Num::input, 1);
  // Setting the flag and deleting the timer both stop the arrow loop; a further pass would
  // overwrite the arrow alphas that HideAnim fades.
  anim_end_ = true;
  if (scene.Exists(kArrowTimer)) scene.Delete(kArrowTimer);
}

// The delays are parented to the widget's root. Naming a timer lets it be found and deleted, as
// ChainShown does; nullopt is for steps that are left to run out.
void CluePopupWidget::Delay(double seconds, std::function<void()> fn,
                            const std::optional<std::string>& timer) {
  world().hubs().cmn.DelayFunc(seconds, std::move(fn),
                               {.parent = std::string(kName), .timer = timer});
}

void CluePopupWidget::Sound(const std::string& path) {
  world().hubs().common_impl.PlayAudio("sfx", path, {});
}

}  // namespace game
