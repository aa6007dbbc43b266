#pragma once
// The strip of silhouettes on the portrait wall's panel: twelve in list
// order behind a window of eight 80 px slots. A find fades its silhouette
// and slides the later ones one slot left; each find offers one more.
// Target places come from `pos`, never from where a silhouette is drawn
// now, so overlapping slides all end on whole slots.
#include <array>
#include <string>

namespace game {
class HoScene;
}

namespace game::level1 {

class SilhouetteStrip {
 public:
  static constexpr int kCount = 12;
  static constexpr int kVisible = 8;
  static constexpr double kDist = 80.0;
  static constexpr const char* kGroup = "obj_hofamilyhistory_tasks";
  static constexpr const char* kLast = "spr_hofamilyhistory_task13";

  static std::string Silhouette(int i);
  // Where silhouette i starts: slots 1 to 8 in the window, 9 to 12 to its right.
  static double StartX(int i);

  explicit SilhouetteStrip(const HoScene& scene) : scene_(scene) {}

  // Every silhouette at its start, the window's crop, the first eight offered.
  void Reset();
  double X(int i) const { return pos_[static_cast<std::size_t>(i - 1)]; }
  // Silhouette i found as find number n: held, faded, then the rest slide
  // and silhouette 8 + n is offered.
  void Found(int i, int n);
  // The same at once, as a load rebuilds it.
  void FoundAtOnce(int i, int n);

 private:
  void Offer(int i) const;
  void Slide(int found);

  const HoScene& scene_;
  std::array<double, kCount> pos_{};
};

}  // namespace game::level1
