/*
 * Gives the dialogs short calls into the scene, the hubs and the framework module. Scene and
 * platform steps go straight to the platform, while showing, hiding and profile changes go through
 * the `common` hub, so its entries must be filled before those run. Helpers that need the
 * framework module look it up on every call and fall back to a default or do nothing when it is
 * absent.
 */
#include "game/shared/common/dialogs/dialog_helpers.h"

#include "game/shared/common/common_module.h"
#include "game/shared/common/cursor_registry.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::dialogs {

using platform::Num;
using platform::Value;

std::string TextArg(const Value& args, std::size_t i) {
  const Value* v = nullptr;
  // A value that is not an array counts as argument 0 alone: for a bare 7, index 0 gives "7" and
  // index 1 gives "". Fractions, booleans and null also come out as "".
  if (args.is_array()) {
    if (i < args.size()) v = &args[i];
  } else if (i == 0) {
    v = &args;
  }
  if (!v) return {};
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer()) return std::to_string(v->get<long long>());
  return {};
}

void SetSwitches(World& world, std::string_view object, bool on) {
  platform::SceneGraph& scene = world.platform().scene();
  // An object the scene lacks is skipped, so callers may switch buttons that a dialog does not
  // have.
  if (!scene.Exists(object)) return;
  for (Num n : {Num::active, Num::visible, Num::input}) scene.SetNum(object, n, on ? 1.0 : 0.0);
}

void SetInput(World& world, std::string_view object, bool on) {
  platform::SceneGraph& scene = world.platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, Num::input, on ? 1.0 : 0.0);
}

platform::Vec2 Pointer(World& world) { return world.platform().input().Pointer(); }

void SetCursor(World& world, std::string_view constant) {
  if (const std::optional<int> id = CursorConstant(world.hubs().cmn, constant))
    world.platform().cursors().Set(*id);
}

void Show(World& world, const std::string& dialog, const std::optional<std::string>& param,
          bool from_pointer) {
  world.hubs().common.DialogWindowShow(dialog, param, from_pointer);
}

void Hide(World& world, const std::string& dialog) {
  world.hubs().common.DialogWindowHide(dialog);
}

double LocalX(World& world, std::string_view object) {
  return world.platform().scene().GetNum(object, Num::pos_x);
}

double ScreenX(World& world, std::string_view object) {
  const auto at = world.platform().scene().PlacementIn(object);
  // An object without a placement also answers 0.0, which a caller cannot tell from a real x of 0.
  return at ? at->x : 0.0;
}

double TextHeight(World& world, std::string_view object) {
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Object* o = scene.Find(object);
  return o ? scene.DrawnSize(*o).y : 0.0;
}

void Refresh(World& world, const std::string& dialog, const std::string& param) {
  auto* common = world.FindAs<CommonModule>(CommonModule::kName);
  const DialogHandler* handler = common ? common->dialogs().registry().Find(dialog) : nullptr;
  // Open expects the point the window came from; with no pointer involved it gets the same centre
  // the registry uses. An unknown dialog or an empty Open does nothing.
  if (handler && handler->Open) handler->Open(param, {512.0, 384.0});
}

int SelectedProfile(World& world) {
  auto* common = world.FindAs<CommonModule>(CommonModule::kName);
  // Row 1 stands in both when nothing is selected and when the framework module is absent.
  return common ? common->profiles().selected().value_or(1) : 1;
}

void SelectProfile(World& world, int row) {
  if (auto* common = world.FindAs<CommonModule>(CommonModule::kName))
    common->profiles().SetSelected(row);
}

bool MenuFromGame(World& world) {
  auto* common = world.FindAs<CommonModule>(CommonModule::kName);
  // Only whether is_fromgame holds a value counts, not which value it holds.
  return common && common->menu().is_fromgame.has_value();
}

void SetShowWindowEnabled(World& world, bool on) {
  if (auto* common = world.FindAs<CommonModule>(CommonModule::kName))
    common->SetEnabledShowWindow(on);
}

void SetPerformanceMode(World& world, int mode) {
  platform::Platform& platform = world.platform();
  platform.settings().SetPerformanceMode(mode);
  // The device follows the value read back from the settings rather than `mode`, so it matches
  // what they hold after the write.
  platform.device().SetPerformanceMode(platform.settings().PerformanceMode() != 0);
}

void SetCurrentProfile(World& world) {
  const platform::ProfileStore::Current current = world.platform().profiles().GetCurrent();
  if (current.state == platform::ProfileStore::CurrentState::Ok)
    world.hubs().common.ProfileSet(current.name, false);
  else
    world.hubs().common.ProfileCheck();
}

}  // namespace game::dialogs
