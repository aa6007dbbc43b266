/*
 * Runs three small stages that each hold back a find until the player has done something first.
 * Bind hooks up the carpet, the key and the lightning; from there each click leads through an
 * animation to its callback, which unlocks the scene and enables the next object. The key has to
 * open the cap before the lightning takes clicks. CoverGone and StrikeSpent set the finished state
 * directly for a restored scene.
 */
#include "game/levels/levelext/ho_hodeathfunnel/funnel_stages.h"

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::InputEvent;
using platform::Num;

namespace {

constexpr const char* kCarpetStatic = "func_carpet_static";
constexpr const char* kCarpetText = "bbt_hodeathfunnel_carpet";
constexpr const char* kCarpetSound = "audio/levelext/aud_clk_carpet";
constexpr const char* kKeySound = "audio/levelext/aud_get_key";
constexpr const char* kCapSound = "audio/levelext/aud_chest_open";
constexpr const char* kStrikeSound = "audio/levelext/aud_eye_damage";
constexpr const char* kEyeStopsTimer = "tmr_hodeathfunnel_eye_stops";
constexpr const char* kEyeGoneTimer = "tmr_hodeathfunnel_eye_gone";
constexpr const char* kPendantTimer = "tmr_hodeathfunnel_pendant";

}  // namespace

void FunnelStages::Bind() {
  BindCarpet();
  // The resting place is read once, before any drag can move the key, and KeyDropped returns the
  // key to it.
  if (const platform::Object* key = scene_.world().platform().scene().Find(kKey))
    key_rest_ = {key->Get(Num::pos_x), key->Get(Num::pos_y)};
  scene_.OnClick(kKey, [this] { KeyPicked(); });
  scene_.OnPointer(kKey, InputEvent::Drop, [this] { KeyDropped(); });
  scene_.OnClick(kLightning, [this] { Strike(); });
}

// A replay has no carpet stage: the fourth object lies open.
void FunnelStages::BindCarpet() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (scene_.InReplay()) {
    if (scene.Exists(kCover)) scene.Delete(kCover);
    return;
  }
  scene_.Act().CloseUp(kCover, kCarpet,
                       {.opened = [this] { CarpetOpened(); }, .closing = [this] { CarpetClosing(); }});
}

void FunnelStages::CarpetOpened() {
  // The lock lasts until the animation's callback lifts it, so the close-up cannot be left halfway
  // through the carpet's movement.
  scene_.Act().Lock(true);
  scene_.Act().Play(
      kCarpet,
      [this] {
        scene_.Act().Lock(false);
        scene_.PlayFunction(kCarpet, kCarpetStatic, {});
        scene_.Act().Say(kCarpetText);
      },
      std::string(kCarpetSound));
}

// The cover goes as the close-up closes, so it cannot open again and the
// fourth object takes the next click.
void FunnelStages::CarpetClosing() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (scene.Exists(kCover)) scene.Delete(kCover);
  scene_.LineLit(HoHodeathfunnel::kCarpetTask, true);
}

// The restored counterpart of CarpetClosing. The cover may be gone already, as in a replay, hence
// the test.
void FunnelStages::CoverGone() const {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (scene.Exists(kCover)) scene.Delete(kCover);
  scene_.LineLit(HoHodeathfunnel::kCarpetTask, true);
}

void FunnelStages::KeyPicked() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (!scene.Exists(kKey)) return;
  // The key leaves its holder while it is dragged; a missed drop undoes both this and the raised
  // depth.
  scene.Attach(kKey, scene_.Name(), true);
  scene.SetNum(kKey, Num::pos_z, kDragDepth);
  scene_.Act().Sound(kKeySound);
}

void FunnelStages::KeyDropped() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (!scene.Exists(kKey)) return;
  if (scene.Exists(kKeyPlace) && platform::DropTest(scene, kKey, kKeyPlace)) {
    // Locked from here until CapOpened. Key and place are deleted at once, so the drop cannot
    // count twice.
    scene_.Act().Lock(true);
    scene.Delete(kKey);
    scene.Delete(kKeyPlace);
    scene_.Act().Play(kCap, [this] { CapOpened(); }, std::string(kCapSound));
    return;
  }
  scene.SetNum(kKey, Num::pos_z, 0);
  // The resting place was read while the key hung in its holder, so the key returns to that parent
  // before it is placed.
  if (scene.Exists(kKeyHolder)) scene.Attach(kKey, kKeyHolder);
  scene_.stage().Place(kKey, key_rest_.x, key_rest_.y);
}

// The lightning waits for the open cap, so it cannot strike first.
void FunnelStages::CapOpened() {
  scene_.Act().Lock(false);
  scene_.stage().Input(kCap, true);
  scene_.stage().Input(kLightning, true);
}

void FunnelStages::Strike() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (!scene.Exists(kLightning)) return;
  scene_.Act().Lock(true);
  // Restore in the scene also reads the missing lightning as the sign that this stage is open.
  scene.Delete(kLightning);
  scene_.Act().Play(kStrike, [this] { StrikeEnded(); }, std::string(kStrikeSound));
  // Under the lock all three run out before the scene can be left.
  scene_.Delay(kEyeStopsTimer, kEyeStops, [this] {
    // The loop is stopped before the pupil fades, so no later turn moves it.
    scene_.eye_.Stop();
    scene_.stage().Alpha(FunnelEye::kPupil, 0.0);
  });
  // Counted from the click like the others: the pupil goes at 0.38, the eye at 0.5 and the pendant
  // appears at 1.8.
  scene_.Delay(kEyeGoneTimer, kEyeGone, [this] { scene_.stage().Alpha(FunnelEye::kEye, 0.0); });
  scene_.Delay(kPendantTimer, kPendantShows, [this] {
    scene_.stage().ShowAt(kPendant, 0);
    scene_.Act().Play(kPendant, {}, std::nullopt);
  });
}

// Only now does the twelfth object take clicks, and its line lights up with it.
void FunnelStages::StrikeEnded() {
  scene_.Act().Lock(false);
  scene_.stage().Input(HoHodeathfunnel::Object(HoHodeathfunnel::kStrikeTask), true);
  scene_.LineLit(HoHodeathfunnel::kStrikeTask, true);
}

// Sets the end of the strike without playing it. Deleting the pupil also keeps the eye's loop from
// starting, since Start looks for it.
void FunnelStages::StrikeSpent() const {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  for (const char* spent :
       {kKey, kKeyPlace, FunnelEye::kEye, FunnelEye::kPupil, kStrike, kLightning})
    if (scene.Exists(spent)) scene.Delete(spent);
  scene_.stage().Alpha(kPendant, 1.0);
  scene_.Act().Play(kPendant, {}, std::nullopt);
  scene_.stage().ShowAt(kCap, HoStage::kLastFrame);
  scene_.stage().Input(kCap, true);
  scene_.LineLit(HoHodeathfunnel::kStrikeTask, true);
}

}  // namespace game::levelext
