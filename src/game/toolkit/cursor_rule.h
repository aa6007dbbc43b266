#pragma once
// The toolkit's cursor rule: cursors show in the casual, advanced and
// hardcore modes and in the custom mode with its cursor option; otherwise the
// default cursor shows whatever was asked.
#include <string_view>

namespace game {
class World;
}

namespace game::toolkit {

// A cursor constant by name (`CURSOR_DEFAULT`...), the fallback when the
// cursor table has not named it.
int CursorConstant(World& world, std::string_view constant, int fallback);

// Ids of the standard cursor table, for when the constants are not loaded.
inline constexpr int kCursorDefault = 1;
inline constexpr int kCursorLoupe = 2;
inline constexpr int kCursorUse = 5;
inline constexpr int kCursorUp = 7;

class CursorRule {
 public:
  // The helper's cursors are not among the standard cursors; these ids stand
  // for them unless the cursor constants name them.
  static constexpr int kHelper1Fallback = 11;
  static constexpr int kHelper1DragFallback = 12;
  static constexpr int kHelper1HoverFallback = 13;
  static constexpr int kHelper2Fallback = 14;
  static constexpr int kHelper2DragFallback = 15;
  static constexpr int kHelper2HoverFallback = 16;
  static constexpr std::string_view kHelperWidget = "int_helper";

  explicit CursorRule(World& world) : world_(world) {}

  void ShCur(int id);

 private:
  bool CursorsOn() const;
  int Id(std::string_view constant, int fallback) const {
    return CursorConstant(world_, constant, fallback);
  }

  World& world_;
};

}  // namespace game::toolkit
