#pragma once
// The play-choice dialog "playchoice": one panel per run (main story, and
// the bonus chapter once unlocked) with a picture of where the run stands, a
// play button that starts or continues it and a reset button.
#include <string>
#include <string_view>

#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;
struct DialogState;
struct ProgressCommon;

class PlayChoiceDialog {
 public:
  static constexpr std::string_view kName = "playchoice";
  static constexpr double kPanelOffset = 189;

  PlayChoiceDialog(World& world, DialogState& state) : world_(world), state_(state) {}

  DialogHandler Handler();
  void Open();
  void Play(const std::string& type);
  void Reset(const std::string& type);
  void Close();

  // The picture of a run: its stored room's thumbnail when the stored chapter
  // and room are registered, the common picture of the type otherwise.
  std::string RoomPicture(const std::string& type, const ProgressCommon& run) const;

  // A step of the phones' tutorial funnel.
  struct FunnelStep {
    std::string_view step;
    int number = 0;
  };

 private:
  void LayOut(bool bonus);
  void Fill(const std::string& type);
  bool IsRoomOf(const std::string& chapter, const std::string& room) const;
  // On phones and tablets only.
  void ReportFunnel(const FunnelStep& step);

  World& world_;
  DialogState& state_;
};

}  // namespace game
