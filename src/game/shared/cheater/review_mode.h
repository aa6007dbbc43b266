#pragma once
// Review mode: the game stands still under a field on which each click drops
// a numbered note (a blinking mark, a text box beside it and a link band);
// notes are typed, moved and resized, and the review key saves the screen
// and ends the mode.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <string_view>

#include "platform/message_bus.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace game {

class CheaterModule;

class ReviewMode {
 public:
  static constexpr std::string_view kField = "obj_cheater_review_field";
  static constexpr std::string_view kCaption = "txt_cheater_review_field";
  static constexpr double kMarkSize = 64.0;
  static constexpr double kBackHalfWidth = 150.0;
  static constexpr double kBackOffset = 186.0;
  static constexpr double kLinkHalfWidth = 9.0;
  static constexpr double kMinScale = 0.1;
  static constexpr double kMaxScale = 10.0;

  static std::string Mark(int n);
  static std::string Back(int n);
  static std::string Box(int n);
  static std::string Text(int n);
  static std::string Link(int n);
  static std::string Timer(int n);

  explicit ReviewMode(CheaterModule& console) : console_(console) {}

  // Drops the wait for a saved notice (the console is being torn down).
  void Stop();
  // Takes the templates' parameters.
  void Init();
  // The review key: enter, or save the screen and leave.
  void Toggle();
  bool On() const { return enabled_; }
  bool Typing() const { return typing_; }
  int Count() const { return count_; }
  // Click on the field: a new note at the pointer.
  void AddMark();
  // Enter in a note's box (commits it) or in the command field (runs it).
  void TextEditingDone();
  // The scale keys while a mark is dragged: +0.1 or -0.1, held in 0.1..10.
  void ScaleDragged(double step);
  void UpdateLink(int n);

 private:
  platform::Value Template(std::string_view name) const;
  void Make(platform::ObjectKind kind, const std::string& name, std::string_view templ, double x,
            double y);
  void BindDrag(int n, bool mark);
  void BackUpdate();
  void Release();

  CheaterModule& console_;
  platform::Value templates_ = platform::Value::object();
  bool enabled_ = false;
  bool typing_ = false;
  int count_ = 0;
  std::optional<int> dragged_;
  platform::SubscriptionId saved_ = platform::kNoSubscription;
};

}  // namespace game

#endif  // HOG_CHEATS
