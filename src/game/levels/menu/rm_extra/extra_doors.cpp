/*
 * Handles presses on the extras room's doors by checking the unlock flags in the profile record. A
 * locked door only shows a message; an open one travels to a room, opens a dialog or switches to a
 * chapter.
 */
#include "game/levels/menu/rm_extra/extra_doors.h"

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/shared/chapter_directory.h"
#include "game/shared/common/run_place.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::extra {

void ExtraDoors::Report(const std::string& event) {
  world_.platform().bridge().Call("analyticsEvent", platform::Value{{"event", event}});
}

void ExtraDoors::BonusChapter() {
  ProfileRecord& record = world_.record();
  const MenuActions act(world_);
  if (!record.bonusunlock.value_or(false)) {
    act.ShowMessage("unlockextra");
    return;
  }
  // The bonus run becomes the current one before any dialog opens, and it stays so whichever
  // branch follows.
  record.currentprogress = kBonusProgress;
  const ProgressCommon& run = record.progress[kBonusProgress].common;
  // A run that is won and not started again offers the finish dialog, one never started offers a
  // new game, and a started one resumes at its checked chapter. If that check yields no chapter,
  // no switch happens.
  if (run.gamewin && !run.gamestart.value_or(false)) {
    Report("extra_finishext");
    act.ShowDialog({.dialog = "common", .param = "finishext", .from_pointer = true});
  } else if (!run.gamestart.value_or(false)) {
    // A new run starts in the first bonus chapter, also for a saved record
    // that holds no set of this run yet.
    record.progress[kBonusProgress].common.chapter = world_.chapters().FirstOfType(kBonusProgress);
    act.ShowDialog({.dialog = "gamemode", .param = "newgame"});
  } else if (const std::optional<std::string> chapter =
                 CheckedRunChapter(world_, std::string(kBonusProgress))) {
    ShowCursor(world_, "CURSOR_DEFAULT");
    act.SetInMenu(false);
    Report("extra_bonus_chapter");
    act.SwitchChapter(*chapter);
  }
}

void ExtraDoors::SecretRoom(const std::string& room) {
  if (!world_.record().secretunlock.value_or(false)) {
    MenuActions(world_).ShowMessage("unlocksecret");
    return;
  }
  ClickSound(world_);
  MenuActions(world_).Travel(room);
}

void ExtraDoors::Goto(const std::string& room) {
  MenuActions(world_).Travel(room);
  ClickSound(world_);
}

}  // namespace game::extra
