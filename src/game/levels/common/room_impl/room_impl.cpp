/*
 * Supplies the fades used in room transitions. Init sets the black screen's name and the fade time
 * and makes sure that object exists. ShowBlack, HideBlack, Show and Hide then each start one alpha
 * track through Fade, whose end is reported to the room module as EventAnimEnd with the phase it
 * was given.
 */
#include "game/levels/common/room_impl/room_impl.h"

#include <fmt/format.h>

#include "game/levels/common/black_screen.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

void RoomImplModule::Init() {
  VIA_BLACK_SCREEN = true;
  BLACK_NAME = "spr_room_black_screen";
  FADE_TIME = 0.5;
  // This must follow the assignments above, since it looks up and creates the object by
  // BLACK_NAME.
  EnsureBlack();
}

// The black screen comes with the framework's scene data; without it a
// transition would have nothing to fade and never end.
void RoomImplModule::EnsureBlack() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(BLACK_NAME)) return;
  world().log().Write(
      fmt::format("room_impl.Init: no '{}' in the scene data; a plain one is made", BLACK_NAME));
  // The room hub is the parent when it exists, otherwise the level root.
  const std::string_view parent =
      scene.Exists(RoomModule::kHub) ? RoomModule::kHub : platform::roots::kLevel;
  if (!CreatePlainBlackScreen(scene, BLACK_NAME, parent, {-32.0, -32.0, 64.0, 64.0})) return;
  // A newly made screen starts hidden and inactive; one from the scene data returned earlier and
  // keeps its own values.
  scene.SetNum(BLACK_NAME, Num::pos_z, kBlackDepth);
  scene.SetNum(BLACK_NAME, Num::visible, 0.0);
  scene.SetNum(BLACK_NAME, Num::active, 0.0);
}

// Runs before every black fade, so position and scale are right whatever the scene data or an
// earlier change left there.
void RoomImplModule::PlaceBlack() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(BLACK_NAME, Num::pos_x, kBlackX);
  scene.SetNum(BLACK_NAME, Num::pos_y, kBlackY);
  scene.SetNum(BLACK_NAME, Num::scale_x, kBlackScaleX);
  scene.SetNum(BLACK_NAME, Num::scale_y, kBlackScaleY);
}

void RoomImplModule::ShowBlack(const std::string& phase) {
  PlaceBlack();
  // Each black fade takes half of FADE_TIME: at 0.5 that is 0.25 s to cover and 0.25 s to uncover,
  // together as long as one plain Show or Hide.
  Fade(phase, BLACK_NAME, 0.0, 1.0, FADE_TIME / 2.0);
}

void RoomImplModule::HideBlack(const std::string& phase) {
  PlaceBlack();
  Fade(phase, BLACK_NAME, 1.0, 0.0, FADE_TIME / 2.0);
}

void RoomImplModule::Hide(const std::string& phase, const std::string& object) {
  Fade(phase, object, 1.0, 0.0, FADE_TIME);
}

void RoomImplModule::Show(const std::string& phase, const std::string& object) {
  Fade(phase, object, 0.0, 1.0, FADE_TIME);
}

// A new fade of the same object replaces the running one, whose end is then
// never reported: each phase ends once per request.
void RoomImplModule::Fade(const std::string& phase, const std::string& object, double from,
                          double to, double seconds) {
  World& w = world();
  // Two keys make the fade: the start value at time 0 and the end value at `seconds`.
  std::vector<platform::TrackPlayer::Key> keys = {{0.0, 0, {from, 0.0, 0.0}},
                                                  {seconds, 0, {to, 0.0, 0.0}}};
  const bool started = w.platform().tracks().Play(
      object, platform::TrackTarget::Of(Num::alp), std::move(keys), false, [&w, phase] {
        // The phase was captured by value because the caller's string may be gone by now. The room
        // module is looked up only at this point, so if it is no longer found the end is dropped.
        if (auto* room = w.FindAs<RoomModule>(RoomModule::kName)) room->EventAnimEnd(phase);
      });
  // A fade that never starts has no end to report, so this trace line is the only sign of the
  // waiting phase.
  if (!started)
    w.log().Write(fmt::format("room_impl: the fade of '{}' cannot start; phase '{}' is stuck",
                              object, phase));
}

}  // namespace game
