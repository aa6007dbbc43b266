#pragma once
// The system dialogs' button table: each row names its buttons' captions and
// the handlers they run; the texts come from "str_dialog_system_" + row.
#include <array>
#include <optional>
#include <string_view>

namespace game {

struct SystemButton {
  std::string_view caption;  // caption key
  std::string_view func;     // handler name
};

struct SystemRow {
  std::string_view name;
  std::optional<SystemButton> left, center, right;
};

inline constexpr std::size_t kSystemRowCount = 16;
extern const std::array<SystemRow, kSystemRowCount> kSystemRows;

// The row of that name, or null.
const SystemRow* FindSystemRow(std::string_view name);

}  // namespace game
