/*
 * Keeps the open zones as a stack: subroom_list_ holds them bottom first and current_ names the
 * top one. Open pushes a zone, turns the room off and starts the look's show animation; Close and
 * CloseAll go through StartClose, which starts the hide animation. The look reports back through
 * EventAnimEnd, and ShowEnd or HideEnd then finishes the step on current_. Without a look those
 * two are called directly, so zones still open and close, just without animation. The room comes
 * back when HideEnd has emptied the stack.
 */
#include "game/shared/subroom/subroom_module.h"

#include <fmt/format.h>

#include "game/shared/common/open_note.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr int kCursorDefault = 1;
constexpr int kCursorDown = 6;

// The fallback id serves a cursor table that has no entry of this name.
int CursorId(const Cmn& cmn, std::string_view name, int fallback) {
  auto it = cmn.cursors.find(name);
  return it == cmn.cursors.end() ? fallback : it->second;
}

}  // namespace

void SubroomModule::Init() {
  current_.reset();
  subroom_list_.clear();
  pos_list_.clear();
  callbacks_.clear();
  // The layer and its outside area must exist before the scene gets their attachment and handlers
  // below.
  EnsureLayer();
  world().platform().scene().Attach(kZoneLayer, platform::roots::kLevel);
  WireOutside();
  if (auto* look = dynamic_cast<SubroomLook*>(world().LoadModule(paths::kSubroomImpl)))
    look->Init();
  else
    world().log().Write("subroom.Init: the zone look subroom_impl is not present; skipped");
}

// The layer and its outside-click area come with the framework's scene data;
// a world without them still opens zones.
void SubroomModule::EnsureLayer() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kZoneLayer)) {
    world().log().Write("subroom.Init: no 'subroom' in the scene data; an empty layer is made");
    // A new layer starts hidden and inactive because no zone is open yet; Open switches it on and
    // RestoreRoom switches it off again.
    if (scene.Create(platform::ObjectKind::Obj, kZoneLayer, platform::roots::kLevel)) {
      scene.SetNum(kZoneLayer, Num::pos_z, kLayerDepth);
      scene.SetNum(kZoneLayer, Num::visible, 0.0);
      scene.SetNum(kZoneLayer, Num::active, 0.0);
    }
  }
  if (!scene.Exists(kOutside) && scene.Create(platform::ObjectKind::Obj, kOutside, kZoneLayer)) {
    world().log().Write("subroom.Init: no 'subroom_input' in the scene data; one is made");
    // The whole wide layout around the 1024 x 768 field.
    scene.SetNum(kOutside, Num::drawoff_x, -171.0);
    // The field has 171 units more on either side: 171 + 1024 + 171 = 1366, so the area runs from
    // x = -171 to x = 1195.
    scene.SetNum(kOutside, Num::width, 1366.0);
    scene.SetNum(kOutside, Num::height, 768.0);
    scene.SetNum(kOutside, Num::input, 1.0);
  }
}

// The handlers look the hub entries up when the event arrives, not here, so an entry replaced
// after Init is the one that runs. They hold the world by reference and are registered under the
// current lifetime owner.
void SubroomModule::WireOutside() {
  platform::Platform& platform = world().platform();
  const platform::OwnerId owner = platform.lifetime().Current();
  World& w = world();
  auto handler = [owner](std::function<void()> fn) {
    return platform::Handler{owner, [fn = std::move(fn)](const Value&) { fn(); }};
  };
  platform.scene().SetHandler(kOutside, platform::InputEvent::MouseDown,
                              handler([&w] { w.hubs().common.CloseSubRoom(); }));
  platform.scene().SetHandler(kOutside, platform::InputEvent::MouseEnter, handler([&w] {
                                w.hubs().cmn.SetCursor(CursorId(w.hubs().cmn, "CURSOR_DOWN",
                                                                kCursorDown));
                              }));
  platform.scene().SetHandler(kOutside, platform::InputEvent::MouseLeave, handler([&w] {
                                w.hubs().cmn.SetCursor(CursorId(w.hubs().cmn, "CURSOR_DEFAULT",
                                                                kCursorDefault));
                              }));
}

// Looked up anew at each use, so a reloaded look is picked up; null when no module of that name
// and type is loaded, which callers must check.
SubroomLook* SubroomModule::look() const { return world().FindAs<SubroomLook>("subroom_impl"); }

// Open attaches and RestoreRoom detaches the object of this name, so a fixed name stands in while
// there is no look.
std::string SubroomModule::BlackName() const {
  const SubroomLook* l = look();
  return l ? l->BlackName() : std::string("spr_subroom_black_screen");
}

bool SubroomModule::IsAnim() const {
  const SubroomLook* l = look();
  return l && l->IsAnim();
}

// The gate's name tells its holder; the candidates are the zones defined
// here and open now.
std::optional<std::string> SubroomModule::GetSubRoomOwner(const std::string& zone) const {
  // For the zone "zz_box" and a candidate "zz_desk" the gate sought is "gzz_desk_box". The answer
  // is the nearest ancestor of that gate whose name starts with "zz_", which need not be the
  // candidate itself.
  constexpr std::string_view kZone = "zz_";
  if (!zone.starts_with(kZone)) return std::nullopt;
  const platform::SceneGraph& scene = world().platform().scene();
  const std::string name = zone.substr(kZone.size());
  // A zone both defined and open is listed twice; that costs a second lookup but cannot change the
  // answer.
  std::vector<std::string> holders;
  for (const auto& [defined, table] : callbacks_) holders.push_back(defined);
  holders.insert(holders.end(), subroom_list_.begin(), subroom_list_.end());
  for (const std::string& holder : holders) {
    if (holder == zone || !holder.starts_with(kZone)) continue;
    const std::string gate = "gzz_" + holder.substr(kZone.size()) + "_" + name;
    if (!scene.Exists(gate)) continue;
    for (std::string at = scene.ParentName(gate); !at.empty(); at = scene.ParentName(at)) {
      if (at.starts_with(kZone)) return at;
      // Reaching an object with one of these prefixes first means this gate is not in a zone. The
      // break leaves the climb alone, and the next candidate is still tried.
      if (at.starts_with("rm_") || at.starts_with("ho_") || at.starts_with("mg_")) break;
    }
  }
  return std::nullopt;
}

// The reference points into a map, so defining other zones leaves it valid. Defining the same zone
// again empties the table it refers to, and Init's clear ends its life.
ZoneCallbacks& SubroomModule::Define(const std::string& zone) {
  return callbacks_.insert_or_assign(zone, ZoneCallbacks{}).first->second;
}

bool SubroomModule::RunMiniHoComplete(const std::string& zone) {
  auto it = callbacks_.find(zone);
  if (it == callbacks_.end() || !it->second.MiniHoComplete) return false;
  // A copy: the hook may define the zone's table anew.
  const std::function<void()> hook = it->second.MiniHoComplete;
  hook();
  return true;
}

// The toolkit's extra lifecycle hooks run around each step, also for a zone
// without callbacks, through the hub (this layer does not know the toolkit).
void SubroomModule::Run(const std::string& zone, std::function<void()> ZoneCallbacks::*callback) {
  // The step's name is found by comparing member pointers; whatever is not one of the first three
  // counts as "Close", so a new callback run through here needs its own case.
  const char* step = callback == &ZoneCallbacks::PreOpen    ? "PreOpen"
                     : callback == &ZoneCallbacks::Open     ? "Open"
                     : callback == &ZoneCallbacks::PreClose ? "PreClose"
                                                            : "Close";
  // The hub receives the step and the moment as one word, such as "PreOpenBefore" or "CloseAfter",
  // together with the zone's name.
  const auto hooks = [this, &zone, step](const char* when) {
    Ld& ld = world().hubs().ld;
    if (ld.ZRMeventRun) ld.ZRMeventRun(std::string(step) + when, zone);
  };
  hooks("Before");
  // Searched after the "Before" hook, so a table which that hook defines is already used for this
  // step.
  auto it = callbacks_.find(zone);
  if (it != callbacks_.end() && it->second.*callback) {
    // A copy: the callback may define the table again.
    const std::function<void()> fn = it->second.*callback;
    fn();
  }
  hooks("After");
}

// A zone missing from the scene measures 0 x 0.
platform::Vec2 SubroomModule::ZoneSize(const std::string& zone) const {
  const platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* o = scene.Find(zone);
  return o ? scene.DrawnSize(*o) : platform::Vec2{0.0, 0.0};
}

// The zone goes on the stack before the look and the callbacks run, so they already see it as
// current. It stays deaf to input until ShowEnd, which comes with the end of the show animation.
void SubroomModule::Open(const std::string& zone, const ZonePoints& points,
                         const std::string& frame,
                         const std::optional<platform::Vec2>& button_position) {
  platform::SceneGraph& scene = world().platform().scene();
  current_ = zone;
  // A mark left from an unfinished close would make IsClosing report the freshly opened zone as
  // closing.
  closing_.erase(zone);
  subroom_list_.push_back(zone);
  // Taken after the push: the first zone stands at depth 1, one opened over it at depth 2.
  const double depth = static_cast<double>(subroom_list_.size());
  if (auto* room = world().FindAs<RoomModule>(RoomModule::kName)) {
    room->SetCurrentRoomActive(false);
    room->SetCurrentRoomInput(false);
  }
  scene.SetNum(kZoneLayer, Num::input, 1.0);
  scene.SetNum(kZoneLayer, Num::visible, 1.0);
  scene.SetNum(kZoneLayer, Num::active, 1.0);
  pos_list_.insert_or_assign(zone, points);
  scene.Attach(BlackName(), kZoneLayer);
  scene.SetNum(kOutside, Num::pos_z, depth);
  scene.SetNum(zone, Num::pos_z, depth);
  scene.SetNum(zone, Num::input, 0.0);
  scene.Attach(zone, kZoneLayer);
  if (SubroomLook* l = look()) l->Show("show", zone, points, frame);
  Run(zone, &ZoneCallbacks::PreOpen);
  // Measured after PreOpen, so changes the callback makes to the zone's drawn size count for the
  // frame.
  const platform::Vec2 size = ZoneSize(zone);
  std::optional<platform::Vec2> button = button_position;
  // A position given by the caller wins; the fixed one fills in for "not_frame" alone, and other
  // frames without a position pass no button.
  if (frame == "not_frame" && !button) button = kNotFrameButton;
  world().hubs().interface.ConstructFrameSubroom(
      {.width = size.x,
       .height = size.y,
       .close_button =
           button ? std::optional<Value>(Value::array({button->x, button->y})) : std::nullopt});
  if (frame == "not_frame" || frame == "under_frame") {
    const std::string anchor = std::string(kButtonAnchor) + zone;
    if (scene.Exists(anchor)) {
      // The anchor becomes a child of the zone; HideEnd deletes it by the same name.
      scene.Attach(anchor, zone);
      scene.SetNum(anchor, Num::pos_z, kButtonDepth);
    }
  }
  // Nobody would report the end of an animation here, so the opening is finished at once.
  if (!look()) ShowEnd();
}

void SubroomModule::EventAnimEnd(const std::string& phase) {
  if (phase == "show")
    ShowEnd();
  else if (phase == "hide")
    HideEnd();
  else
    world().log().Write(fmt::format("subroom.EventAnimEnd: unknown phase '{}'", phase));
}

void SubroomModule::ShowEnd() {
  if (!current_) return;
  // A copy, because the Open callback may open or close a zone and so change current_.
  const std::string zone = *current_;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(zone, Num::bake, 0.0);
  scene.SetNum(zone, Num::input, 1.0);
  Run(zone, &ZoneCallbacks::Open);
}

// Nested tells the look that another zone stays open below: with two zones open it is true, with
// one it is false.
void SubroomModule::Close() {
  if (!current_) return;
  StartClose(*current_, subroom_list_.size() > 1);
}

void SubroomModule::CloseAll() {
  if (subroom_list_.empty()) return;
  // The loop walks a copy because without a look StartClose reaches HideEnd, which pops
  // subroom_list_ during the walk.
  const std::vector<std::string> open = subroom_list_;
  // Closing starts from the top. With A, B and C open, C is closed as not nested, then B and A as
  // nested.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    StartClose(*it, it != open.rbegin());
}

bool SubroomModule::IsClosing() const { return current_ && closing_.contains(*current_); }

// Input goes off first, so the zone takes no clicks during PreClose and the animation. The zone
// stays on the stack until HideEnd.
void SubroomModule::StartClose(const std::string& zone, bool nested) {
  closing_.insert(zone);
  world().platform().scene().SetNum(zone, Num::input, 0.0);
  Run(zone, &ZoneCallbacks::PreClose);
  SubroomLook* l = look();
  if (!l) {
    HideEnd();
    return;
  }
  auto it = pos_list_.find(zone);
  // A zone without stored points is hidden with default ones.
  const ZonePoints points = it != pos_list_.end() ? it->second : ZonePoints{};
  l->Hide("hide", zone, points, nested);
}

// Acts on the zone on top when the end arrives, not on the one that ended.
void SubroomModule::HideEnd() {
  if (!current_) return;
  const std::string zone = *current_;
  platform::SceneGraph& scene = world().platform().scene();
  const std::string anchor = std::string(kButtonAnchor) + zone;
  if (scene.Exists(anchor)) scene.Delete(anchor);
  scene.SetNum(zone, Num::bake, 0.0);
  // The Close callback runs while the zone is still attached, on the stack and marked as closing;
  // the clean-up follows it.
  Run(zone, &ZoneCallbacks::Close);
  closing_.erase(zone);
  scene.Detach(zone);
  if (!subroom_list_.empty()) subroom_list_.pop_back();
  current_ =
      subroom_list_.empty() ? std::nullopt : std::optional<std::string>(subroom_list_.back());
  // Counted after the pop: with one zone left the area goes to depth 0, under that zone's depth of
  // 1.
  scene.SetNum(kOutside, Num::pos_z, static_cast<double>(subroom_list_.size()) - 1.0);
  if (subroom_list_.empty()) RestoreRoom();
}

// Undoes what Open did to the layer, the room and the black screen, and closes an open note. It
// must run with the stack empty, since it hides the layer that carries the zones.
void SubroomModule::RestoreRoom() {
  platform::SceneGraph& scene = world().platform().scene();
  // Phones and tablets would release the closed zone's graphics here; the
  // headless platform keeps none.
  scene.SetNum(kZoneLayer, Num::input, 0.0);
  scene.SetNum(kZoneLayer, Num::visible, 0.0);
  scene.SetNum(kZoneLayer, Num::active, 0.0);
  if (auto* room = world().FindAs<RoomModule>(RoomModule::kName)) {
    room->SetCurrentRoomActive(true);
    room->SetCurrentRoomInput(true);
  }
  scene.Detach(BlackName());
  CloseOpenNote(world().hubs());
}

}  // namespace game
