/*
 * Moves the silhouettes by keeping a target x for each in pos_ and sending the sprites there.
 * Reset sets the starting targets; Found changes them after a timed fade, while FoundAtOnce does
 * the same without waiting.
 */
#include "game/levels/level1/ho_hofamilyhistory/silhouette_strip.h"

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::level1 {

namespace {
constexpr double kY = -30.0;
constexpr double kHold = 0.5;
constexpr double kFade = 0.5;
constexpr double kSlide = 0.6;
constexpr double kOfferAfter = 0.5;
}  // namespace

std::string SilhouetteStrip::Silhouette(int i) {
  return "spr_hofamilyhistory_task" + std::to_string(i);
}

// Centres of slots: silhouette 1 starts at -280, 8 at 280, and 9 at 360, beyond the crop's right
// edge at 320.
double SilhouetteStrip::StartX(int i) { return (i - 4) * kDist - kDist / 2.0; }

void SilhouetteStrip::Reset() {
  for (int i = 1; i <= kCount; ++i) {
    pos_[static_cast<std::size_t>(i - 1)] = StartX(i);
    scene_.stage().Place(Silhouette(i), StartX(i), kY);
    scene_.stage().Input(Silhouette(i), i <= kVisible);
  }
  scene_.stage().Crop(kGroup, {-320.0, -70.0, 640.0, 80.0});
}

void SilhouetteStrip::Found(int i, int n) {
  const std::string name = Silhouette(i);
  // Switched off at once, since the sprite stays visible through the hold and the fade.
  scene_.stage().Input(name, false);
  scene_.stage().Delay(name, kHold, [this, i, n, name] {
    scene_.stage().Fade(name, 1.0, 0.0, kFade, [this, i, n] {
      Slide(i);
      scene_.stage().Delay(Silhouette(i), kOfferAfter, [this, n] { Offer(kVisible + n); });
    });
  });
}

void SilhouetteStrip::FoundAtOnce(int i, int n) {
  scene_.stage().Hide(Silhouette(i));
  for (int j = i + 1; j <= kCount; ++j) {
    double& x = pos_[static_cast<std::size_t>(j - 1)];
    x -= kDist;
    scene_.stage().Place(Silhouette(j), x, kY);
  }
  Offer(kVisible + n);
}

void SilhouetteStrip::Slide(int found) {
  for (int j = found + 1; j <= kCount; ++j) {
    double& x = pos_[static_cast<std::size_t>(j - 1)];
    x -= kDist;
    scene_.stage().SlideX(Silhouette(j), x, kSlide);
  }
}

void SilhouetteStrip::Offer(int i) const {
  // From the fifth find on the number passes 12 (8 + 5 = 13), and nothing is left to offer.
  if (i >= 1 && i <= kCount) scene_.stage().Input(Silhouette(i), true);
}

}  // namespace game::level1
