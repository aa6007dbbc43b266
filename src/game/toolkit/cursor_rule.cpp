/*
 * Replaces the requested cursor id step by step before handing it to the platform: the mode check
 * comes first, then the helper's availability, then the "ext" program's own set of helper cursors.
 */
#include "game/toolkit/cursor_rule.h"

#include <string>

#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game::toolkit {

int CursorConstant(World& world, std::string_view constant, int fallback) {
  const auto& cursors = world.hubs().cmn.cursors;
  auto it = cursors.find(constant);
  return it == cursors.end() ? fallback : it->second;
}

bool CursorRule::CursorsOn() const {
  return ModeAllows(world_.record(), ModeHelp::toolkit_cursors);
}

void CursorRule::ShCur(int id) {
  platform::Platform& p = world_.platform();
  if (!CursorsOn()) {
    p.cursors().Set(Id("CURSOR_DEFAULT", kCursorDefault));
    return;
  }
  const int helper1 = Id("CURSOR_HELPER1", kHelper1Fallback);
  // This must precede the "ext" mapping: an id turned into the use cursor no longer matches
  // helper1, so it is not mapped to helper2. With the fallback ids, 11 becomes 5 here, or else 14
  // under "ext".
  if (id == helper1) {
    const platform::Object* helper = p.scene().Find(kHelperWidget);
    if (!helper || !platform::TakesInput(p.scene(), *helper)) id = Id("CURSOR_USE", kCursorUse);
  }
  if (world_.hubs().prg.current == "ext") {
    if (id == helper1)
      id = Id("CURSOR_HELPER2", kHelper2Fallback);
    else if (id == Id("CURSOR_HELPER1_DRAG", kHelper1DragFallback))
      id = Id("CURSOR_HELPER2_DRAG", kHelper2DragFallback);
    else if (id == Id("CURSOR_HELPER1_HOWER", kHelper1HoverFallback))
      id = Id("CURSOR_HELPER2_HOWER", kHelper2HoverFallback);
  }
  p.cursors().Set(id);
}

}  // namespace game::toolkit
