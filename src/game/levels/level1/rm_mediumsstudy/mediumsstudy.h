#pragma once
// The medium's study, chapter 1's start room: four zoom zones, the sedative
// for Ethan, the box over the book scene's gate, the monster on the tool
// stand and the road description. Its rows are in mediumsstudy_rows.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::level1 {

class MediumsStudy : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/rm_mediumsstudy/mod_mediumsstudy";
  static constexpr const char* kRoom = "rm_mediumsstudy";

  MediumsStudy();

  bool Close() override;
  // Ethan's entrance, also started by the sedative's composite window.
  void see_ethan_start();

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::level1
