/*
 * Gives the widget and its look one spelling of the scene object names and of the row and slot
 * counts. Fixed names are constants; the repeated contents rows and page image slots get theirs
 * from a number, so loops over them run from 1 to kTocRows or kSlots. The names have to match the
 * layout's objects, since the scene is searched by them.
 */
#pragma once
// The names of the strategy guide's layout objects, shared by its core and
// its look.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace game::guide_objects {

inline constexpr std::string_view kRoot = "int_strategy_guide";
// Its input switch gates the widget's buttons: off while the guide opens or closes.
inline constexpr std::string_view kLookRoot = "int_strategy_guide_impl";
inline constexpr std::string_view kToc = "obj_int_strategy_guide_toc";
inline constexpr std::string_view kPage = "obj_int_strategy_guide_page";
inline constexpr std::string_view kEmpty = "obj_int_strategy_guide_empty";
inline constexpr std::string_view kTitle = "txt_int_strategy_guide_title";
inline constexpr std::string_view kCount = "txt_int_strategy_guide_count";
inline constexpr std::string_view kPageText = "txt_int_strategy_guide_page";
inline constexpr std::string_view kClose = "btn_int_strategy_guide_button_close";
inline constexpr std::string_view kTocButton = "btn_int_strategy_guide_button_toc";
inline constexpr std::string_view kNext = "btn_int_strategy_guide_button_next";
inline constexpr std::string_view kPrev = "btn_int_strategy_guide_button_prev";
inline constexpr std::string_view kImageWindow = "wnd_int_strategy_guide_image";
inline constexpr std::string_view kImage = "spr_int_strategy_guide_image";
inline constexpr std::string_view kImageFrame = "int_strategy_guide_image";

inline constexpr int kTocRows = 9;
// Equals kGuideMaxImages and the largest slot layout; FillSlots loops to this number.
inline constexpr int kSlots = 6;

// Rows count from 1: TocRow(3) is "obj_int_strategy_guide_toc_chapter_3".
inline std::string TocRow(int row) {
  return fmt::format("obj_int_strategy_guide_toc_chapter_{}", row);
}
inline std::string TocRowText(int row) {
  return fmt::format("txt_int_strategy_guide_toc_chapter_{}", row);
}
inline std::string Slot(int slot) {
  return fmt::format("obj_int_strategy_guide_page_image_{}", slot);
}
inline std::string SlotSprite(int slot) {
  return fmt::format("spr_int_strategy_guide_page_image_{}", slot);
}

}  // namespace game::guide_objects
