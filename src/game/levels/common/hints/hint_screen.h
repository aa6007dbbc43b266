#pragma once
// What the hint rules read of the screen and the progress: the room on
// screen, the top zoom zone, the open composite window, whether an object
// takes input, and the hidden-object scene's finding phase.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/hints/hint_search.h"
#include "game/levels/common/runs/run_context.h"

namespace game {

class World;

class HintScreen {
 public:
  explicit HintScreen(World& world) : world_(world), context_(world) {}

  std::string CurrentRoom() const { return context_.RoomOnScreen(); }
  std::optional<std::string> TopZone() const;
  std::string CurrentInv() const;
  HintScene Scene() const { return {CurrentRoom(), TopZone(), CurrentInv()}; }
  bool TakesInput(std::string_view object) const;
  bool Exists(std::string_view object) const;
  // The current progress set, null when none is current.
  ProgressSet* CurrentSet() const { return context_.CurrentSet(); }
  bool IsEventDone(const std::string& event) const { return context_.IsDone(event); }
  // The room is a hidden-object scene whose win entry has no `use_object`.
  bool IsHoFinding(const std::string& room) const;

  // The text before the first "_" ("zz" of "zz_rack"), the whole name
  // without one; and the text after it, "" without one.
  static std::string KindOf(std::string_view name);
  static std::string NameOf(std::string_view name);

 private:
  World& world_;
  RunContext context_;
};

}  // namespace game
