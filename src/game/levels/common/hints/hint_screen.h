#pragma once
// What the hint rules read of the screen and the progress: the room on
// screen, the top zoom zone, the open composite window, whether an object
// takes input, and the hidden-object scene's finding phase.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/hints/hint_search.h"

namespace game {

class World;
struct ProgressSet;

class HintScreen {
 public:
  explicit HintScreen(World& world) : world_(world) {}

  std::string CurrentRoom() const;
  std::optional<std::string> TopZone() const;
  std::string CurrentInv() const;
  HintScene Scene() const { return {CurrentRoom(), TopZone(), CurrentInv()}; }
  bool TakesInput(std::string_view object) const;
  bool Exists(std::string_view object) const;
  // The current progress set, null when none is current.
  ProgressSet* CurrentSet() const;
  bool IsEventDone(const std::string& event) const;
  // The room is a hidden-object scene whose win entry has no `use_object`.
  bool IsHoFinding(const std::string& room) const;

  // The text before the first "_" ("zz" of "zz_rack"), and after it.
  static std::string_view KindOf(std::string_view name);
  static std::string_view NameOf(std::string_view name);

 private:
  World& world_;
};

}  // namespace game
