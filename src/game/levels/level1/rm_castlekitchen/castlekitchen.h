#pragma once
// The castle kitchen, chapter 1's third room: the lion statue and its eyes,
// the fireplace, the basket that falls with a skeleton, the first stone's
// three clicks and Agatha's power puzzle behind them, whose win hands over
// the first lock element before the fall into the spirits room. Its tables
// are in castlekitchen_data.cpp; its sequences in castlekitchen_scenes.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/cut_scene.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_castlekitchen/agathapower.h"

namespace game::level1 {

class CastleKitchen : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_castlekitchen/mod_castlekitchen";
  static constexpr const char* kRoom = "rm_castlekitchen";
  static constexpr const char* kStoneZone = "zz_firststone";
  static constexpr const char* kStoneEvent = "clk_firststone";
  // The stone's click count in the extra of its event's entry.
  static constexpr const char* kClickField = "click";

  CastleKitchen();

  bool Init() override;

  // The saved click count: none when absent or not a count from 0 to 3.
  std::optional<int> SavedClicks() const;

 protected:
  RoomSpec Describe() override;

 private:
  // Data tables.
  std::vector<ZoneSpec> Zones();
  std::vector<GetSpec> PickUps();
  std::vector<UseSpec> FireplaceUses();
  std::vector<UseSpec> StatueAndBasketUses();
  std::vector<ReactionSpec> Reactions() const;
  std::vector<ClickSpec> Clicks() const;
  std::vector<HandlerSpec> StoryHandlers() const;
  std::vector<BindSpec> Binds();
  UseSpec Eye(const std::string& event, const std::string& other, const std::string& side);
  void RegisterStoryHandlers();

  // Step pieces that need code.
  AnimateFn EyeStage(const std::string& event, const std::string& other);
  AnimateFn LighterStages();
  void FireplaceAmbience(bool zone_open);
  void PreOpenSteps();
  void TakeLockElement();

  // The first stone.
  void ClickStone();
  void TurnStone();
  void ShowNote();
  void HideNoteAndShowMonster();
  void FinishClick(int count);
  void StoneZoneHandler();
  void StoreClicks(std::optional<int> count);

  // The story.
  void Falling();
  void SkeletonFall();
  void SetColour(double v) const;
  void BuildSequences();

  AgathaPower agatha_;
  CutSceneRunner videos_;
  CutSceneSpec falling_;
};

}  // namespace game::level1
