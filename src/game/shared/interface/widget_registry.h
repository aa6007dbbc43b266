#pragma once
// The HUD's widget registry: widget type id -> module name (also the name of
// the widget's root object), and the add counter that gives the z order of
// widgets added without one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class WidgetRegistry {
 public:
  // The standard rows, counter 0.
  void Fill();
  // The module of a type; none for an unknown type or one without a module.
  std::optional<std::string> Module(std::string_view type) const;
  // Enters (or replaces) a custom widget's module.
  void Set(std::string_view type, std::string module) {
    rows_[std::string(type)] = std::move(module);
  }
  // Counts one add and answers the counter's new value.
  int CountAdd() { return ++counter_; }
  int Counter() const { return counter_; }

 private:
  std::map<std::string, std::string, std::less<>> rows_;
  int counter_ = 0;
};

}  // namespace game
