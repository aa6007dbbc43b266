#pragma once
// Theresa's room, chapter 2's third room: the map on the wall with its
// route, the keeper's closet with its spirit, the hiding place under the
// floorboard with the moon code, and the library's three books. Its rows are
// in theresasroom_rows.cpp, the books and the potion's room animation in
// theresasroom_hooks.cpp, the route in map_route.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level2/rm_theresasroom/map_route.h"

namespace game::level2 {

class TheresasRoom : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level2/rm_theresasroom/mod_theresasroom";
  static constexpr const char* kRoom = "rm_theresasroom";
  static constexpr const char* kForest = "rm_forest2";

  TheresasRoom();

  bool Init() override;

  // The library book closed last, 1 to 3; none after a load (not saved).
  std::optional<int> last_book() const { return last_book_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void RegisterExtraHandlers();
  void OpenBook(int n);
  void CloseBook(int n);
  // The placed returning spell's scroll calls out the book after the last closed.
  void ScrollEnd();
  void PotionRoomAnimation();

  std::optional<int> last_book_;
  MapRoute route_;
};

}  // namespace game::level2
