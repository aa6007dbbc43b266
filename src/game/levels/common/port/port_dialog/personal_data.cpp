/*
 * Answers the system rows about personal data by going through the native bridge and the shared
 * system window. Loading reopens that window on the "loaddata" row, and deletion clears the native
 * data before the game leaves for the intro.
 */
#include "game/levels/common/port/port_dialog/personal_data.h"

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void PersonalData::LoadData() {
  CommonDialogs& common = frame_.world().hubs().common;
  // Not the system Close: the busy flag and the queue stay as they are.
  common.DialogWindowHide("system");
  frame_.world().hubs().common.DialogWindowShow("system", std::string("loaddata"), false);
}

std::string PersonalData::LoadedText() {
  const Value text = frame_.world().platform().bridge().Call(
      platform::account_calls::kGetPersonalData, Value::object());
  // Without a text from the native side the row keeps its own.
  if (!text.is_string() || text.get_ref<const std::string&>().empty())
    return "str_dialog_system_loaddata";
  return text.get<std::string>();
}

void PersonalData::DeleteData() {
  World& world = frame_.world();
  world.hubs().common.DialogWindowHide("system");
  platform::NativeBridge& bridge = world.platform().bridge();
  bridge.Call(platform::account_calls::kDeletePersonalData, Value::object());
  bridge.Call(platform::account_calls::kSetConsent, Value{{"value", 0}});
  // Frees the system window directly, since the queued hand-over of SystemClose would bring up the
  // next row just as the room changes.
  frame_.FreeSystemWindow();
  // The menu's own clean-up is optional: a missing room or operation is logged, and the move to
  // the intro still happens.
  const GameModule* menu = world.Find("rm_menu");
  if (!menu || !menu->CallOperation("GDPRDeleteData"))
    world.log().Write("port_dialog: rm_menu.GDPRDeleteData is not available; skipped");
  world.hubs().common.GotoRoom("rm_intro", {});
}

}  // namespace game
