#pragma once
// The two small portraits of the wall that open as close-up views, each
// holding one object of the list: view 1 holds obj12, view 2 obj11. While a
// view is open, the other objects of the wall take no clicks.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {
class HoScene;
}

namespace game::level1 {

struct PortraitView {
  const char* small;  // the portrait on the wall, clicked to open the view
  const char* view;   // the zoom zone
  const char* task;   // the list object inside
};

inline constexpr std::array<PortraitView, 2> kPortraitViews = {{
    {"spr_hofamilyhistory_portrait1", "spr_hofamilyhistory_portrait1_big", "obj12"},
    {"spr_hofamilyhistory_portrait2", "spr_hofamilyhistory_portrait2_big", "obj11"},
}};

class PortraitViews {
 public:
  // Whether a task of the list is found, as the scene knows it.
  using FoundFn = std::function<bool(const std::string& task)>;

  PortraitViews(HoScene& scene, FoundFn found) : scene_(scene), found_(std::move(found)) {}

  // Defines both views as zoom zones and binds the small portraits.
  void Define();
  void Open(int view) const;
  // After the find inside a view: the view closes and its small portrait goes.
  void CloseAfterFind(const std::string& task) const;
  // The small portrait that held a found task, at once.
  void RemoveSmall(const std::string& task) const;
  static const PortraitView* Of(const std::string& task);

 private:
  void Update(const PortraitView& view, bool opening);

  HoScene& scene_;
  FoundFn found_;
  // The wall's objects that lost their input while a view is open.
  std::vector<std::string> held_;
};

}  // namespace game::level1
