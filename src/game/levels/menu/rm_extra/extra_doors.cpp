#include "game/levels/menu/rm_extra/extra_doors.h"

#include "game/levels/common/content/content_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::extra {

void ExtraDoors::Report(const std::string& event) {
  world_.platform().bridge().Call("analyticsEvent", platform::Value{{"event", event}});
}

void ExtraDoors::BonusChapter() {
  ProfileRecord& record = world_.record();
  Common& common = world_.hubs().common;
  if (!record.bonusunlock.value_or(false)) {
    common.DialogWindowShow("common", std::string("unlockextra"), false);
    return;
  }
  record.currentprogress = kBonusProgress;
  const ProgressCommon& run = record.progress[kBonusProgress].common;
  if (run.gamewin && !run.gamestart.value_or(false)) {
    Report("extra_finishext");
    common.DialogWindowShow("common", std::string("finishext"), true);
  } else if (!run.gamestart.value_or(false)) {
    common.DialogWindowShow("gamemode", std::string("newgame"), false);
  } else {
    ShowCursor(world_, "CURSOR_DEFAULT");
    world_.hubs().cmn.is_inmenunow = false;
    Report("extra_bonus_chapter");
    common.LevelSwitch(run.chapter, std::nullopt);
  }
}

void ExtraDoors::SecretRoom(const std::string& room) {
  if (!world_.record().secretunlock.value_or(false)) {
    world_.hubs().common.DialogWindowShow("common", std::string("unlocksecret"), false);
    return;
  }
  ClickSound(world_);
  ContentActions(world_, "menu").Travel(room);
}

void ExtraDoors::Goto(const std::string& room) {
  ContentActions(world_, "menu").Travel(room);
  ClickSound(world_);
}

}  // namespace game::extra
