#pragma once
// The phone and tablet helpers on the hub `port`, rebuilt by the rules layer
// at every start. The portable layout is on on every platform of this game.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;

class PortHelpers {
 public:
  // What must be earned for the end-of-content report, in this order.
  static constexpr std::array<std::string_view, 11> kListedAchievements = {
      "ho_three_obj_three", "ho_five_obj_five", "ho_ten_obj_ten", "ho_one_min",
      "ho_ten_min",         "mg_one_min",       "not_hint_ho_4",  "not_skip_mg_4",
      "get_collect2_2",     "get_collect_2",    "ho_three_3"};
  static constexpr std::array<std::string_view, 2> kParts = {"main_game", "bonus_game"};
  static constexpr std::string_view kContentComplete = "content_complete";

  explicit PortHelpers(World& world) : world_(world) {}

  void Publish();

  int inDevices() const;
  std::string ios_lang() const;
  // Records a finished part, then answers whether everything is done; the
  // first time it is, the end-of-content event is reported.
  bool IsAllProgressDone(const std::optional<std::string>& complete_part);

 private:
  bool ListedAchievementsDone() const;

  World& world_;
};

}  // namespace game
