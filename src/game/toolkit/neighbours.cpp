/*
 * Forwards the toolkit's requests to other modules by two routes. Most commands go by module and
 * operation name through Call, which traces a target that cannot be reached; others use the typed
 * hubs directly. Queries find a typed module and turn its absence into an empty or absent answer.
 * Nothing found is kept between calls, so a module may come or go in the meantime.
 */
#include "game/toolkit/neighbours.h"

#include <fmt/format.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

constexpr std::string_view kInterface = "interface";
constexpr std::string_view kCommonImpl = "common_impl";
constexpr std::string_view kCommon = "common";

}  // namespace

void Neighbours::Missing(std::string_view module, std::string_view op) {
  world_.log().Write(fmt::format("ld: {}.{} is not available; skipped", module, op));
}

// An absent module and an operation the module does not accept end in the same trace line. The
// caller gets no result, so it cannot tell a skipped call from one that ran.
void Neighbours::Call(std::string_view module, std::string_view op, const platform::Value& args) {
  const GameModule* m = world_.Find(module);
  if (!m || !m->CallOperation(op, args)) Missing(module, op);
}

void Neighbours::LockShow() { Call(kInterface, "LockShow"); }
void Neighbours::LockHide() { Call(kInterface, "LockHide"); }
void Neighbours::CustomLockShow(const std::string& name) {
  Call(kInterface, "CustomLockShow", {name});
}
void Neighbours::CustomLockHide(const std::string& name) {
  Call(kInterface, "CustomLockHide", {name});
}

// Goes through the typed hub, so Missing plays no part here.
void Neighbours::WidgetSetVisible(const std::string& widget, bool visible, bool fade) {
  world_.hubs().interface.WidgetSetVisible(widget, visible, {.fade = fade});
}

void Neighbours::InventoryItemRemove(const std::string& item) {
  Call(kInterface, "InventoryItemRemove", {item});
}

void Neighbours::PopupShow(const std::string& name) { Call(kCommonImpl, "PopupShow", {name}); }
void Neighbours::PopupHide() { Call(kCommonImpl, "PopupHide"); }
void Neighbours::WrongApply() { Call(kCommonImpl, "WrongApply"); }

void Neighbours::PlayAudio(const std::string& type, const std::string& path, bool loop,
                           double fade) {
  // Arguments are matched by position, and the loop flag travels as 1 or 0 rather than as a
  // boolean.
  Call(kCommonImpl, "PlayAudio", {type, path, loop ? 1 : 0, fade});
}

// An absent answer means the rules module was not found; an empty list means it was found but no
// record matches. Callers must keep the two apart.
std::optional<std::vector<std::string>> Neighbours::UseEventsOf(const std::string& item) {
  auto* rules = world_.FindAs<CommonImplModule>(kCommonImpl);
  if (!rules) {
    Missing(kCommonImpl, "hint");
    return std::nullopt;
  }
  std::vector<std::string> events;
  // A record is tested for being an object first, because value() throws on other JSON types. A
  // missing field reads as "" and so does not match "use".
  for (const auto& [event, record] : rules->hint().records)
    if (record.is_object() && record.value("type", "") == "use" &&
        record.value("inv_obj", "") == item)
      events.push_back(event);
  return events;
}

void Neighbours::GotoRoom(const std::string& room) {
  // The nulls keep the two unused argument positions filled.
  Call(kCommon, "GotoRoom", {room, nullptr, nullptr});
}

void Neighbours::GotoSubRoom(const std::string& zone, const platform::Value& options) {
  Call(kCommon, "GotoSubRoom", {zone, options});
}

void Neighbours::LevelSwitch(const std::string& chapter, const std::string& param) {
  world_.hubs().common.LevelSwitch(chapter, param);
}

bool Neighbours::ApplyObj(const std::string& obj, const std::string& target,
                          const ApplyOptions& options) {
  return world_.hubs().common.ApplyObj(obj, target, options);
}

std::string Neighbours::CurrentRoom() {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  if (!room) {
    Missing(RoomModule::kName, "GetCurrent");
    return {};
  }
  return room->GetCurrent();
}

std::vector<std::string> Neighbours::OpenZones() {
  // Answers a copy, so the caller may keep or change it without touching the hub's list; an unset
  // list reads as no open zones.
  const auto& zones = world_.hubs().cmn.list_zz;
  return zones ? *zones : std::vector<std::string>{};
}

std::optional<std::pair<bool, bool>> Neighbours::IsZoomable(const std::string& room) {
  // Absent both when the room has no such module and when the module gives no flags. Neither case
  // is traced.
  auto* scene = world_.FindAs<SceneModule>(room);
  return scene ? scene->IsZoomable() : std::nullopt;
}

std::optional<bool> Neighbours::ConsoleIsLdCheater() {
  auto* console = world_.FindAs<DeveloperConsole>("cheater");
  if (!console) return std::nullopt;
  return console->IsLdCheater();
}

void Neighbours::CubeGoOut() { Call("int_cube", "GoOut"); }

}  // namespace game::toolkit
