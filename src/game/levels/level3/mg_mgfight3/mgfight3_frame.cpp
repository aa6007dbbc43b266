/*
 * Links the fight to the HUD around it: opening turns the map button off, and skip and reset go to
 * the controller, where they run as steps like the clicks.
 */
#include "game/levels/level3/mg_mgfight3/mgfight3_frame.h"

#include "game/levels/common/content/content_actions.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_controller.h"

namespace game::level3 {

namespace {

constexpr const char* kPickupSound = "audio/aud_get_inv_sfx";

}  // namespace

void FightFrame::Open() {
  MapButton(false);
  // The mini-game mode is shown only while the win event is not yet done.
  if (!ContentActions(stage_.world(), kGame).Done(kWinEvent)) stage_.ShowMiniGameMode();
}

void FightFrame::MapButton(bool usable) { ContentActions(stage_.world(), kGame).MapButton(usable); }

void FightFrame::Skip() { controller_.Skip(); }

void FightFrame::Reset() { controller_.Reset(); }

// The base has already gone back to the sky square.
void FightFrame::AfterWin() {
  const ContentActions act(stage_.world(), kGame);
  // Keeps the amulet's event, sound and key task from being repeated once the event is done.
  if (act.Done(kAmuletEvent)) return;
  act.Fire(kAmuletEvent);
  stage_.Sound(kPickupSound);
  act.KeyTask(kKeyTask);
}

}  // namespace game::level3
