#pragma once
// The panel's progress list: the walkthrough in columns, coloured by kind,
// darker when done; a press brings the walkthrough to that event. Done
// events are hidden until the filter shows them.
#ifdef HOG_CHEATS

#include <array>
#include <optional>
#include <string_view>

namespace game {

class CheaterModule;
class ListRecords;

struct RowColour {
  std::string_view prefix;
  std::array<double, 3> rgb;
};

class ProgressList {
 public:
  static constexpr std::string_view kType = "progress";
  static constexpr std::string_view kCheckLabel = "txt_cheater_progress_check";
  static constexpr std::string_view kLeftArrowSprite = "spr_cheater_progress_arrow_left";

  // The row colour of an event, done or open.
  static std::array<double, 3> Colour(std::string_view event, bool done);

  ProgressList(CheaterModule& console, ListRecords& records)
      : console_(console), records_(records) {}

  void Show(std::optional<int> shift = std::nullopt);
  void CheckDown();
  // Value 0 on enter, 1 on leave.
  void MouseOver(int row, int value);

 private:
  void Reset();

  CheaterModule& console_;
  ListRecords& records_;
};

}  // namespace game

#endif  // HOG_CHEATS
