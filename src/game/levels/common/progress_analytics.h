#pragma once
// The analytics reports made when a progress event is set done: walkthrough
// percentages of the story and the bonus chapter, and on phones and tablets
// the opened location, the item got, the mini-game completed and the
// hidden-object scene or mini search completed.
#include <string>
#include <string_view>

namespace game {

class World;
struct WalkthroughLists;

class ProgressAnalytics {
 public:
  // The native bridge's analytics entry and the event ids it is given.
  static constexpr std::string_view kBridgeCall = "analyticsEvent";
  static constexpr std::string_view kMainProgress = "game_progress_main";
  static constexpr std::string_view kBonusProgress = "game_progress_bonus";
  static constexpr std::string_view kLocationUnlocked = "location_unlocked";
  static constexpr std::string_view kItemGot = "item_got";
  static constexpr std::string_view kMiniGameComplete = "minigame_complete";
  static constexpr std::string_view kHiddenObjectComplete = "hidden_object_complete";
  // The marketing service of the phone bridge: its presence and its placements.
  static constexpr std::string_view kMarketingPresent = "marketingPresent";
  static constexpr std::string_view kMarketingPlacement = "marketingPlacement";

  ProgressAnalytics(World& world, const WalkthroughLists& lists) : world_(world), lists_(lists) {}

  // Everything SetEventDone reports for one event.
  void EventDone(const std::string& event);

  // 12.5 -> "12.50 %".
  static std::string Percent(double value);

  // On phones and tablets: the completion of a hidden-object scene or mini
  // search, by its name without prefix ("hofamilyhistory", "fakewall").
  static void SceneComplete(World& world, const std::string& scene);

 private:
  void ReportWalkthrough(const std::string& event);
  void ReportOnDevice(const std::string& kind, const std::string& event);
  void ReportWin(const std::string& event);
  void RequestPlacement(const std::string& location);
  void Report(std::string_view id, const std::string& field, const std::string& value);
  std::string RoomOnScreen();

  World& world_;
  const WalkthroughLists& lists_;
};

}  // namespace game
