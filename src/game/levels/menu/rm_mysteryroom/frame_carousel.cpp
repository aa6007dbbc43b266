/*
 * Drives both frames from one shared set of current indexes and the replay lists. An arrow press
 * locks input, swaps the picture under a fading copy and leaves the rest to EndStep, which
 * unlocks, saves the index and refreshes the display. Until then Current still answers the old
 * index.
 */
#include "game/levels/menu/rm_mysteryroom/frame_carousel.h"

#include <string>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_mysteryroom/carousel_index.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::mysteryroom {

using platform::Num;
using platform::Value;

namespace {

// An index without a row gives an empty resource name.
std::string PictureOf(const ReplayLists& lists, std::string_view kind, int index) {
  const ReplaySceneRow* row = lists.At(kind, index);
  return row ? Picture(kind, row->module) : std::string();
}

}  // namespace

void FrameCarousel::Show(std::string_view kind, int index) {
  (kind == kScenes ? current_.ho : current_.mg) = index;
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string counter = FrameCounter(kind);
  scene.SetParam(counter, "text", Value(std::string(kCounterText)));
  scene.SetParam(counter, "text_p1", Value(std::to_string(index)));
  scene.SetParam(counter, "text_p2", Value(std::to_string(lists_.Length(kind))));
  scene.SetParam(FramePicture(kind), "res", Value(PictureOf(lists_, kind, index)));
}

void FrameCarousel::StepDown(std::string_view side, std::string_view kind) {
  ClickSound(world_);
  const Step step = side == "left" ? Step::Left : Step::Right;
  const int next = StepIndex(Current(kind), step, lists_.Length(kind));
  MenuActions(world_).Lock(true);
  platform::SceneGraph& scene = world_.platform().scene();
  // A copy with the old picture lies above and fades, uncovering the new.
  const std::string copy = FramePictureCopy(kind);
  // Clears any leftover copy, so the clone can take that name.
  scene.Delete(copy);
  // The suffix must agree with FramePictureCopy, or the fade and the final delete would miss the
  // clone.
  const bool copied = scene.Clone(FramePicture(kind), "_anm", FrameGroup(kind)) != nullptr;
  scene.SetParam(FramePicture(kind), "res", Value(PictureOf(lists_, kind, next)));
  // With nothing to fade, the step ends at once; otherwise the lock would stay held.
  if (!copied) {
    EndStep(kind, next);
    return;
  }
  scene.SetNum(copy, Num::alp, 1.0);
  // The fade outlives the view, so its callback owns the name.
  const std::string k(kind);
  MenuActions(world_).TweenAlpha(
      copy,
      {.to = 0.0, .seconds = kStepFade, .kind = 0, .end = [this, k, next] { EndStep(k, next); }});
}

void FrameCarousel::EndStep(std::string_view kind, int index) {
  MenuActions(world_).Lock(false);
  WriteIndex(world_.record().progress[std::string(kProgressType)], kind, index);
  Show(kind, index);
  world_.platform().scene().Delete(FramePictureCopy(kind));
}

}  // namespace game::mysteryroom
