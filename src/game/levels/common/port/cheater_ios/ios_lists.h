#pragma once
// The phone panel's list window: the chapter's rooms, its open walkthrough
// events (with a filter keyboard) or the example actions, one list at a
// time, 32 pixels a row, with a scroll thumb for lists over 16 rows.
#ifdef HOG_CHEATS

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class World;
class ProgressExecutor;

struct ExampleAction {
  std::string name;
  std::function<void()> callFunc;
};

class IosLists {
 public:
  static constexpr std::string_view kWindow = "obj_dialog_cheater_list_full";
  static constexpr std::string_view kFull = "obj_dialog_cheater_full";
  static constexpr std::string_view kList = "obj_dialog_cheater_list";
  static constexpr std::string_view kScroll = "obj_dialog_cheater_scroll_full";
  static constexpr std::string_view kThumb = "spr_dialog_cheater_scroll";
  static constexpr std::string_view kKeyboard = "obj_dialog_cheater_keyboard";
  static constexpr std::string_view kKeyPrefix = "wnd_cheater_ios_keyboard_";
  static constexpr std::string_view kBackspace = "wnd_cheater_ios_keyboard_backspace";
  static constexpr std::string_view kFilter = "txt_dialog_cheater_keyboard";
  static constexpr std::string_view kInfo = "txt_dialog_cheater_keyboard_info";
  static constexpr std::string_view kRowBack = "assets/levels/common/port/cheater_ios/back_list";
  static constexpr std::string_view kRowFont = "assets/levels/common/port/cheater_ios/font";
  static constexpr std::string_view kKeySound = "assets/levels/common/port/keyboard/aud_enter_name";
  static constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz0123456789_";
  static constexpr double kListY = -233;
  static constexpr double kRowHeight = 32;
  static constexpr int kRowsShown = 16;
  static constexpr double kThumbTravel = 474;
  static constexpr std::size_t kMaxFilter = 15;

  IosLists(World& world, ProgressExecutor& progress) : world_(world), progress_(progress) {}

  void Bind();
  // Builds the open-event list ("progress") or the example list (any other type).
  void Update(const std::vector<std::string>& events, const std::vector<ExampleAction>& actions,
              std::string_view type);
  void ProgressUpdate();
  void RoomUpdate();
  void ExampleUpdate(std::vector<ExampleAction> actions);
  void ShowWindow(bool keyboard);
  // Closes the window and resets the filter.
  void Close();
  void Drag();
  void ButtonTap(char c);
  void BackspaceTap();
  void ButtonFadeOn();

  double value() const { return value_; }
  const std::string& filter() const { return filter_; }

 private:
  struct Row {
    std::string type;
    std::size_t index;
    int k;
    std::string caption;
  };
  void NewListGroup();
  void AddRow(const Row& row, std::function<void()> tap);
  void SetScroll(std::size_t rows);
  // Counts the open events that hold the filter and dims those that do not.
  int CountAndDim();
  void UndimAll();
  void Result(int count);

  World& world_;
  ProgressExecutor& progress_;
  std::vector<ExampleAction> actions_;
  std::string filter_;
  char last_key_ = 0;
  double value_ = 0;
};

}  // namespace game

#endif  // HOG_CHEATS
