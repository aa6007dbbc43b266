#pragma once
// The basic loupe `int_loupe`: the overlay that the magnifier of the
// services layer drives. Its list names the rooms where the magnifier has
// something to reveal and the event it completes there; after a hide the
// room's view goes back into its room.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/int_loupe/loupe_calls.h"
#include "game/interface/int_loupe/loupe_overlay.h"

namespace game {

struct LoupeRoom {
  std::string cur_event;
};

// The magnifier's Hide has no result, the widget protocol's has one: this
// bridge takes the magnifier's call on its own.
class MagnifierLoupeCalls : public LoupeCalls {
 public:
  void Hide() final { HideForMagnifier(); }

 protected:
  virtual void HideForMagnifier() = 0;
};

class LoupeWidget : public LoupeOverlay, public MagnifierLoupeCalls {
 public:
  static constexpr std::string_view kName = "int_loupe";
  static constexpr std::string_view kPath = "assets/interface/int_loupe";
  static constexpr std::string_view kOverlay = "obj_int_loupe";
  static constexpr std::string_view kHandle = "obj_int_loupe_drag";
  static constexpr std::string_view kLens = "obj_loupe_big";

  LoupeWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kOverlay, kHandle, kLens})};
  }

  std::optional<std::string> CurrentEvent(const std::string& room) const override;
  void Show() override { LoupeOverlay::Show(); }

  // Bare room name (without "rm_") to its entry.
  std::map<std::string, LoupeRoom, std::less<>> list;

 protected:
  void HideForMagnifier() override { LoupeOverlay::Hide(); }
  void FillList() override;
  void PutViewAway(const std::string& room, const std::string& view) override;
};

}  // namespace game
