#pragma once
// The numbered menu of debug switches under the panel's main button: a
// click on the button shows or hides it, a click on an entry runs it, and
// Alt followed by a digit runs entry n without opening it.
#ifdef HOG_CHEATS

#include <string>
#include <string_view>
#include <vector>

namespace game {

class CheaterModule;

struct CheckboxEntry {
  std::string_view operation;
  std::string_view caption;
};

class CheckboxMenu {
 public:
  static constexpr std::string_view kButton = "spr_cheater_but";
  static constexpr std::string_view kEntryPrefix = "spr_cheater_but_cheboxary_";
  static constexpr std::string_view kFont = "assets/shared/cheater/arial";
  static constexpr std::string_view kBack = "assets/shared/cheater/editor_back";

  // The entries in menu order; entry n is the n-th.
  static const std::vector<CheckboxEntry>& Entries();

  explicit CheckboxMenu(CheaterModule& console) : console_(console) {}

  // Builds the entries and takes the main button over.
  void Init();
  // Shows or hides every entry.
  void ListShow();
  // Runs entry n (from 1); false when there is none.
  bool RunEntry(int n);

 private:
  void Add(int n, const CheckboxEntry& entry);
  void Hover(const std::string& text, bool on);

  CheaterModule& console_;
};

}  // namespace game

#endif  // HOG_CHEATS
