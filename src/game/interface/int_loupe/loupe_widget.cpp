/*
 * Supplies the basic loupe's names, room table and drag calls to the shared overlay. Drag events
 * on the handle are forwarded by operation name to the services module, while the table tells
 * which event belongs to a room. After a hide the view goes back under its room, switched off,
 * ready for the next show.
 */
#include "game/interface/int_loupe/loupe_widget.h"

#include <array>

#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

// Both views point at string literals; FillList copies them into owned strings.
struct LoupeRoomRow {
  std::string_view room;
  std::string_view cur_event;
};

// The size is written out: adding a row without raising it does not compile, while removing one
// without lowering it leaves a blank row that FillList would store under an empty name.
constexpr std::array<LoupeRoomRow, 4> kRooms = {{
    {"secretroomofparrallelworld", "use_wondermagnifier_1"},
    {"terrace", "use_wondermagnifier_2"},
    {"roomofvillainessfrom", "use_wondermagnifier_3"},
    {"darkcorridorofparallelworld", "use_wondermagnifier_4"},
}};

// The module is looked up on every call, so it may be loaded after the loupe. A missing module and
// a missing operation write the same log line.
void CallServices(World& world, const char* operation) {
  const GameModule* services = world.Find("common_impl");
  if (!services || !services->CallOperation(operation))
    world.log().Write(std::string("int_loupe: the services layer has no ") + operation);
}

// `self` is not constructed yet: it is only kept for the handle's calls.
LoupeSetup BasicSetup(LoupeWidget* self) {
  // The world is asked for when the handle fires, by which time the widget is complete. The
  // operation names are literals, so the kept pointers stay valid.
  auto call = [self](const char* operation) {
    return [self, operation] { CallServices(self->world(), operation); };
  };
  return {.root = std::string(LoupeWidget::kName),
          .path = std::string(LoupeWidget::kPath),
          .overlay = std::string(LoupeWidget::kOverlay),
          .handle = std::string(LoupeWidget::kHandle),
          .view_suffix = "_loupe",
          .start_drag = call("LoupeStartDrag"),
          .drag = call("LoupeDrag"),
          .drop = call("LoupeDragDrop")};
}

}  // namespace

LoupeWidget::LoupeWidget() : LoupeOverlay(BasicSetup(this)) {}

// Cleared first so that a repeated Init rebuilds the list from the table alone.
void LoupeWidget::FillList() {
  list.clear();
  for (const LoupeRoomRow& row : kRooms)
    list[std::string(row.room)] = LoupeRoom{std::string(row.cur_event)};
}

// The match is exact: "terrace" gives "use_wondermagnifier_2", while a name outside the list gives
// no value.
std::optional<std::string> LoupeWidget::CurrentEvent(const std::string& room) const {
  const auto it = list.find(room);
  if (it == list.end()) return std::nullopt;
  return it->second.cur_event;
}

// Undoes what Show did to the view's parent and switches; left under the overlay, the view would
// no longer belong to its room.
void LoupeWidget::PutViewAway(const std::string& room, const std::string& view) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.Attach(view, room);
  overlays::SetSwitches(scene, view, false);
}

}  // namespace game
