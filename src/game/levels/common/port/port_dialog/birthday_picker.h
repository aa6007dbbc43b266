#pragma once
// The birthday picker's three scroll lists (day, month, year): text rows
// copied from one template, three in view, the chosen one in the middle.
// The chosen entry is the one after the list's scroll position.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class World;

struct PickerRow {
  std::string suffix;  // the copy's name is the template's followed by it
  std::string text;
};

// start_year 1890 and current_year 2021 stay fixed: 1890 is only shown
// above the first year that can be chosen, 1891.
inline constexpr int kStartYear = 1890;
inline constexpr int kCurrentYear = 2021;

std::vector<PickerRow> DayRows();
std::vector<PickerRow> MonthRows();
std::vector<PickerRow> YearRows();

class BirthdayPicker : public std::enable_shared_from_this<BirthdayPicker> {
 public:
  static constexpr std::string_view kTemplate = "txt_dialog_birthdaychange_scc";
  static constexpr double kRowHeight = 40;
  static constexpr int kRowsInView = 3;
  enum List { Day, Month, Year };

  explicit BirthdayPicker(World& world) : world_(world) {}

  // Copies the rows once and hangs the lists' drag handlers.
  void Build();
  void SetPosition(List list, int position);
  int Position(List list) const { return lists_[list].position; }
  int ChosenDay() const { return Position(Day) + 1; }
  int ChosenMonth() const { return Position(Month) + 1; }
  int ChosenYear() const { return Position(Year) + kStartYear + 1; }

 private:
  struct ListState {
    std::string object;
    std::vector<std::string> rows;
    int position = 0;
    double drag_y = 0;
    int drag_position = 0;
    platform::Vec2 home{};
  };
  void BuildList(List list, const std::string& object, const std::vector<PickerRow>& rows);
  void HangDrag(List list);
  void Lay(List list);
  void BeginDrag(List list);
  void Drag(List list);

  World& world_;
  std::array<ListState, 3> lists_;
};

}  // namespace game
