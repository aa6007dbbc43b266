#pragma once
// The machinery of the panel's two lists (progress and rooms): records in
// columns of 35, five columns to a page, scroll arrows. Records and columns
// are made once per number and reused afterwards.
#ifdef HOG_CHEATS

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CheaterModule;

struct CheatListRecord {
  int obj_num = 1;
  std::string type;  // "room" or "progress"
  int column = 1;
  std::string text;
  double text_r = 0.0, text_g = 0.0, text_b = 0.0;
  std::function<void()> event_mdown = {};
  std::function<void()> event_menter = {};
  std::function<void()> event_mleave = {};
  std::optional<double> color_r = {};
  std::optional<double> color_g = {};
  std::optional<double> color_b = {};
};

struct CheatListColumn {
  int counter = 1;
  int amount = 0;
  std::string type;
};

class ListRecords {
 public:
  static constexpr double kRowPitch = 20.0;
  static constexpr std::string_view kBack = "assets/shared/cheater/editor_back";
  static constexpr std::string_view kFont = "assets/shared/cheater/courier_new";

  static std::string Base(std::string_view type, int n);
  static std::string ColumnName(std::string_view type, int n);
  static std::string HubName(std::string_view type);
  static std::string ArrowName(std::string_view type, std::string_view side);

  explicit ListRecords(CheaterModule& console) : console_(console) {}

  void CreateRecord(const CheatListRecord& record);
  void CreateColumn(const CheatListColumn& column);
  // Without a side: columns 5, 6, ... while they exist. With one: the column
  // that has just left the view after a scroll to that side.
  void DetachColumn(std::string_view type, std::optional<std::string_view> side = std::nullopt);
  void SetArrow(std::string_view side, std::string_view type, bool shown);

 private:
  void MakeRecordObjects(const std::string& base);
  // The "M" and "D" flags of an event's record.
  int Flags(const std::string& event, std::string& prefix) const;
  bool Framed(const std::string& event) const;

  CheaterModule& console_;
};

}  // namespace game

#endif  // HOG_CHEATS
