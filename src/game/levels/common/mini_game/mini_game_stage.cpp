/*
 * Gives mini-game code one narrow surface over the scene graph, the track player, the toolkit hubs
 * and the content actions in `act_`. Calls that change a named object mostly pass through `Check`,
 * which looks the name up and leaves a trace tagged with the game's name when it is absent.
 * Effects, cursor and delays are handed to `act_`, while timers, star flights and the answering
 * lock go to the `ld` hub. The class keeps no scene state of its own, so each query reads the live
 * scene.
 */
#include "game/levels/common/mini_game/mini_game_stage.h"

#include <fmt/format.h>

#include "game/levels/common/cursor_ids.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

// `op` only labels the trace, so a failed `Set` on "x" reads "set: no object 'x'" after the game's
// prefix.
bool MiniGameStage::Check(std::string_view op, std::string_view object) const {
  if (world_.platform().scene().Exists(object)) return true;
  Trace(fmt::format("{}: no object '{}'", op, object));
  return false;
}

void MiniGameStage::Trace(std::string_view what) const {
  world_.log().Write(fmt::format("mg_{}: {}", game_, what));
}

bool MiniGameStage::Exists(std::string_view object) const {
  return world_.platform().scene().Exists(object);
}

// Reads without `Check`, so a missing object leaves no trace here and the result is whatever the
// scene returns for it.
double MiniGameStage::Get(std::string_view object, Num n) const {
  return world_.platform().scene().GetNum(object, n);
}

void MiniGameStage::Set(std::string_view object, Num n, double v) {
  if (Check("set", object)) world_.platform().scene().SetNum(object, n, v);
}

void MiniGameStage::SetInput(std::string_view object, bool on) {
  Set(object, Num::input, on ? 1.0 : 0.0);
}

void MiniGameStage::PlaceIn(std::string_view object, std::string_view parent, platform::Vec2 at) {
  // Both names are checked before anything is touched, so a missing parent leaves the object where
  // it was. The `||` stops at the first missing name, which gives one trace and not two.
  if (!Check("place", object) || !Check("place in", parent)) return;
  platform::SceneGraph& scene = world_.platform().scene();
  // Attaching is skipped when the parent is already right. The position is written after it
  // because the coordinates are in the new parent's frame.
  if (scene.ParentName(object) != parent) scene.Attach(object, parent);
  scene.SetNum(object, Num::pos_x, at.x);
  scene.SetNum(object, Num::pos_y, at.y);
}

std::string MiniGameStage::ParentOf(std::string_view object) const {
  return world_.platform().scene().ParentName(object);
}

void MiniGameStage::Reparent(std::string_view object, std::string_view parent) {
  if (Check("reparent", object) && Check("reparent to", parent))
    world_.platform().scene().Attach(object, parent, true);
}

void MiniGameStage::After(double seconds, EndFn fn) { act_.After(seconds, std::move(fn)); }

void MiniGameStage::FlyStar(const std::string& object, const std::string& target, EndFn end) {
  world_.hubs().ld.Anim.FlyStarMode(
      object, platform::Value(target),
      StarFlightParams{.func_end = std::move(end), .isClearTarget = false, .root = std::nullopt});
}

void MiniGameStage::Delete(std::string_view object) {
  platform::SceneGraph& scene = world_.platform().scene();
  // Deleting something already gone is a normal case, so this tests quietly and skips the trace
  // that `Check` would write.
  if (scene.Exists(object)) scene.Delete(object);
}

void MiniGameStage::Animate(std::string_view object, Num n, double from, double to, double seconds,
                            int mode, EndFn end) {
  // With the object missing no track starts and `end` is not run, so a step chained on `end` does
  // not happen either. Otherwise two keys are played: from 0 to 1 over 0.5 seconds gives the value
  // 0 at time 0.0 and 1 at time 0.5.
  if (!Check("animate", object)) return;
  world_.platform().tracks().Play(object, TrackTarget::Of(n),
                                  {{0.0, mode, {from}}, {seconds, mode, {to}}}, false,
                                  std::move(end));
}

void MiniGameStage::Move(std::string_view object, platform::Vec2 from, platform::Vec2 to,
                         double seconds, EndFn end) {
  if (!Check("move", object)) return;
  // Both coordinates travel in one position track, so `end` belongs to the whole move and not to
  // each axis.
  world_.platform().tracks().Play(object, TrackTarget::Pos(),
                                  {{0.0, kMove, {from.x, from.y}}, {seconds, kMove, {to.x, to.y}}},
                                  false, std::move(end));
}

void MiniGameStage::Stop(std::string_view object, Num n) {
  // Uses `Exists` and not `Check`, so stopping a track on an object that is already deleted stays
  // out of the log.
  if (Exists(object)) world_.platform().tracks().Stop(object, TrackTarget::Of(n));
}

void MiniGameStage::Sound(const std::string& path) { act_.Sound(path); }

void MiniGameStage::PlayAnim(const std::string& anim, EndFn end,
                             const std::optional<std::string>& sound) {
  act_.Play(anim, std::move(end), sound);
}

void MiniGameStage::PlayFunction(std::string_view anim, std::string_view function, EndFn end,
                                 const std::optional<std::string>& sound) {
  // The function name must be in `anim_tag` before `Play` is called, since that parameter selects
  // what is played. A missing object skips only this write; the call still reaches `act_.Play`,
  // which receives `end`.
  if (Exists(anim))
    world_.platform().scene().SetParam(anim, "anim_tag", platform::Value(std::string(function)));
  act_.Play(std::string(anim), std::move(end), sound);
}

void MiniGameStage::Lock(bool on) { act_.Lock(on); }

// The toolkit's lock answers whether it was free; the rules layer's lock is
// what keeps the pointer out meanwhile (the toolkit reaches no lock layer).
bool MiniGameStage::TakeLock() {
  const bool was_free = world_.hubs().ld.Lock(platform::Value(1));
  // The rules lock is taken only by the caller that won the toolkit lock. A caller that gets false
  // holds nothing and must not call `FreeLock`, which would open the lock for the current holder.
  if (was_free) act_.Lock(true);
  return was_free;
}

// Releases both layers without asking who took them, so it pairs with a `TakeLock` that returned
// true.
void MiniGameStage::FreeLock() {
  world_.hubs().ld.Lock(platform::Value(0));
  act_.Lock(false);
}

void MiniGameStage::Timer(double seconds, EndFn end) {
  world_.hubs().ld.StartTimer(platform::Value(seconds), std::move(end), {});
}

platform::Random& MiniGameStage::Random() const { return world_.platform().random(); }

bool MiniGameStage::InReplay() const {
  const std::optional<std::string>& type = world_.hubs().prg.current;
  // An unset progress type counts as not being in the replay.
  return type && *type == "scr";
}

void MiniGameStage::ShowMiniGameMode() { world_.hubs().cmn.MiniGameShow(std::nullopt, {}); }

void MiniGameStage::Bind(std::string_view object, platform::InputEvent event,
                         std::function<void()> fn) {
  // Wraps the plain callback so that both kinds of handler share one registration path; the sender
  // record is dropped here.
  BindSender(object, event, [fn = std::move(fn)](const platform::Value&) { fn(); });
}

void MiniGameStage::BindSender(std::string_view object, platform::InputEvent event,
                               std::function<void(const platform::Value&)> fn) {
  if (!Check("bind", object)) return;
  platform::Platform& p = world_.platform();
  // The handler is stored with the lifetime that is current at the moment of binding, not the one
  // current when the input arrives.
  p.scene().SetHandler(object, event, platform::Handler{p.lifetime().Current(), std::move(fn)});
}

void MiniGameStage::Unbind(std::string_view object, platform::InputEvent event) {
  // An empty optional in place of a handler clears the binding for this event only.
  if (Check("unbind", object)) world_.platform().scene().SetHandler(object, event, std::nullopt);
}

void MiniGameStage::Cursor(std::string_view name) { act_.Cursor(name); }

void MiniGameStage::ShowInfoPanel() { world_.hubs().interface.InfoPanelShow(); }

void MiniGameStage::Dialogue(const DialogueSpec& spec) { PlayDialogue(world_, spec); }

bool MiniGameStage::DroppedOver(std::string_view dragged, std::string_view target) const {
  return platform::DropTest(world_.platform().scene(), dragged, target);
}

}  // namespace game
