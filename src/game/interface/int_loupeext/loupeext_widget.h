#pragma once
// The extended loupe `int_loupeext`: the twin of the basic loupe with a room
// table of its own and its own drag operations. After a hide the room's
// view stays detached until the next show takes it in again; in the living
// room a watched loupe video opens the cassette's composite window.
#include <map>
#include <string>
#include <string_view>

#include "game/interface/int_loupe/loupe_overlay.h"

namespace game {

struct LoupeExtRoom {
  std::string prev_event;
  std::string cur_event;
  int points_count = 0;
};

class LoupeExtWidget : public LoupeOverlay {
 public:
  static constexpr std::string_view kName = "int_loupeext";
  static constexpr std::string_view kPath = "assets/interface/int_loupeext";
  static constexpr std::string_view kOverlay = "obj_int_loupeext";
  static constexpr std::string_view kHandle = "obj_int_loupeext_drag";
  // Where a detached view waits.
  static constexpr double kAwayX = 171;

  LoupeExtWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kOverlay, kHandle})};
  }

  // Bare room name (without "rm_") to its entry.
  std::map<std::string, LoupeExtRoom, std::less<>> list;

 protected:
  void FillList() override;
  void PutViewAway(const std::string& room, const std::string& view) override;
  void AfterHide(const std::string& room) override;
};

}  // namespace game
