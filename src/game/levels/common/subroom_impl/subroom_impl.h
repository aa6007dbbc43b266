#pragma once
// `subroom_impl`: the look of the zoom zones. A zone flies out of its start
// point and grows over a darkened backdrop, and flies back and shrinks when
// it closes; the end of each animation is reported to `subroom`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/subroom/subroom_look.h"
#include "platform/tracks.h"

namespace game {

class SubroomImplModule : public SubroomLook {
 public:
  static constexpr std::string_view kName = "subroom_impl";
  static constexpr std::string_view kLock = "subroom";

  SubroomImplModule() : SubroomLook(std::string(kName)) {}

  void Init() override;
  std::string BlackName() const override { return BLACK; }
  bool IsAnim() const override { return IsAnim_; }
  void Show(const std::string& phase, const std::string& zone, const ZonePoints& points,
            const std::string& frame) override;
  void Hide(const std::string& phase, const std::string& zone, const ZonePoints& points,
            bool nested) override;

  std::string BLACK = "spr_subroom_black_screen";
  double BLACK_ALP = 0.8;
  double SHOW_TIME = 0.5;  // seconds
  double HIDE_TIME = 0.5;

 private:
  void EnsureBlack();
  void Lock(bool on);
  void FitInput(const std::string& zone);
  void PhaseEnd(const std::string& phase, bool hide);
  bool PlayTrack(const std::string& object, platform::TrackTarget target,
                 std::vector<platform::TrackPlayer::Key> keys, std::function<void()> on_end = {});

  bool IsAnim_ = false;
};

}  // namespace game
