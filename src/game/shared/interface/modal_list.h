#pragma once
// The stack of modal widgets on screen, by module name: a modal widget
// pushes itself when it opens and pops the top entry when it closes; the
// back key of phones closes the top entry. Entries are plain names: a pop
// does not check who closes.
#include <optional>
#include <string>
#include <vector>

namespace game {

class ModalList {
 public:
  void Add(const std::optional<std::string>& name) {
    if (name) names_.push_back(*name);
  }
  void RemoveTop() {
    if (!names_.empty()) names_.pop_back();
  }
  std::optional<std::string> Top() const {
    if (names_.empty()) return std::nullopt;
    return names_.back();
  }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace game
