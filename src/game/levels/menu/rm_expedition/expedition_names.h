/*
 * Builds the names by which the expedition code addresses its scene objects, so that handlers,
 * drawing and the content declaration agree on them. Names for cards and buttons are put together
 * from a slot number or button word, and those for a story room from its module name. The strings
 * must match the scene's own object names exactly.
 */
#pragma once
// The expedition's scene objects, sounds and asset paths; slot is 1..3.
#include <string>
#include <string_view>

namespace game::expedition {

inline constexpr std::string_view kRoom = "rm_expedition";
inline constexpr std::string_view kPath = "assets/levels/menu/rm_expedition/mod_expedition";
// Key of the expedition's entry in the record's progress, and the value the current progress type
// takes when a card is played.
inline constexpr std::string_view kProgressType = "exp";
inline constexpr std::string_view kExtras = "rm_extra";
inline constexpr std::string_view kMysteryRoom = "rm_mysteryroom";
inline constexpr std::string_view kAnims = "obj_expedition_anim";
inline constexpr std::string_view kAmbience = "audio/aud_expedition_env";
inline constexpr std::string_view kPerformanceEvent = "update_performance_mode_expedition";
inline constexpr std::string_view kStripPopup = "expedition";
inline constexpr std::string_view kStripFocusPicture = "assets/levels/common/gr_common_focus";
// The closing slash is needed, as the room's module name is appended directly.
inline constexpr std::string_view kCardFolder = "assets/levels/menu/rm_expedition/layers/rooms/";
inline constexpr std::string_view kMenuButton = "obj_expedition_button_menu";
inline constexpr int kSlots = 3;
inline constexpr double kWidgetFade = 0.6;
inline constexpr int kToastZ = 25;

inline std::string Location(int slot) { return "obj_expedition_location" + std::to_string(slot); }
inline std::string LocationPicture(int slot) {
  return "spr_expedition_location" + std::to_string(slot) + "_back";
}
// Piece names carry "_collectibles2" and item names "_collectibles"; the single digit is all that
// tells the two sets apart.
inline std::string PieceGroup(int slot) { return Location(slot) + "_collectibles2"; }
inline std::string PieceIcon(int slot) {
  return "spr_expedition_location" + std::to_string(slot) + "_collectibles2_icon";
}
inline std::string ItemGroup(int slot) { return Location(slot) + "_collectibles"; }
inline std::string ItemIcon(int slot) {
  return "spr_expedition_location" + std::to_string(slot) + "_collectibles_icon";
}
// "arrow_left", "arrow_right" or "menu".
inline std::string Button(std::string_view button) {
  return "obj_expedition_button_" + std::string(button);
}
inline std::string ButtonFocus(std::string_view button) {
  return "spr_expedition_button_" + std::string(button) + "_focus";
}
// A piece's number is what follows the last underscore of its event.
inline std::string PieceNumber(std::string_view event) {
  const std::size_t at = event.rfind('_');
  // "get_collect2_obj_7" gives "7"; an event without an underscore comes back whole, and one
  // ending in an underscore gives an empty string.
  return std::string(at == std::string_view::npos ? event : event.substr(at + 1));
}
// "rm_extra" becomes "extra"; a name without the prefix is returned unchanged.
inline std::string Bare(std::string_view room) {
  return std::string(room.starts_with("rm_") ? room.substr(3) : room);
}
inline std::string Gates(std::string_view room) { return "obj_" + Bare(room) + "_gates"; }
// For "rm_extra" this gives "grm_extra_expedition", and StripFocus adds "_focus" to that.
inline std::string Strip(std::string_view room) { return "grm_" + Bare(room) + "_expedition"; }
inline std::string StripFocus(std::string_view room) { return Strip(room) + "_focus"; }

}  // namespace game::expedition
