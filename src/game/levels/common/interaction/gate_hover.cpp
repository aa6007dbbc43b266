/*
 * Answers the pointer entering and leaving a gate with a cursor, a fading glow and a popup. Scene
 * actions, defined operations and direct hub calls all lead to GateMouseEnter or GateMouseLeave.
 * The class keeps no hover state: each fade starts from the glow's current alpha, so entering and
 * leaving may interrupt each other midway.
 */
#include "game/levels/common/interaction/gate_hover.h"

#include <cmath>

#include "game/levels/common/cursor_ids.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

// A cursor given by id or by its constant's name.
std::optional<int> CursorArg(const Cmn& cmn, const Value& args, std::size_t i) {
  // A number wins over a name; with neither, GateMouseEnter falls back to the default cursor.
  if (auto id = IntArg(args, i)) return id;
  if (auto name = TextArg(args, i)) return CursorIdOf(cmn, *name);
  return std::nullopt;
}

// (cursor, popup, gate): the hover's cursor and popup.
GateHoverOptions HoverArgs(const Cmn& cmn, const Value& args) {
  return {.cursor = CursorArg(cmn, args, 0), .popup = TextArg(args, 1)};
}

// The gate a binding names, or else the object that sent the event.
std::optional<std::string> GateArg(const Value& args, std::size_t i, const Value& sender) {
  if (auto gate = TextArg(args, i)) return gate;
  if (sender.is_object() && sender.contains("name") && sender["name"].is_string())
    return sender["name"].get<std::string>();
  return std::nullopt;
}

}  // namespace

void GateHover::Publish(const GameModule::OperationDefiner& define) {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.GateMouseEnter = [this](const std::string& gate, const GateHoverOptions& hover) {
    GateMouseEnter(gate, hover);
  };
  hub.GateMouseLeave = [this](const std::string& gate) { GateMouseLeave(gate); };
  // The action handlers hold the world and call through the hub, so they run whatever function the
  // hub holds at that moment and do not touch this object directly.
  World* w = &world_;
  platform::ActionRegistry& actions = world_.platform().actions();
  actions.Register("GateMouseEnter", [w](const Value& args, const Value& sender) {
    if (auto gate = GateArg(args, 2, sender))
      w->hubs().common_impl.GateMouseEnter(*gate, HoverArgs(w->hubs().cmn, args));
  });
  actions.Register("GateMouseLeave", [w](const Value& args, const Value& sender) {
    if (auto gate = GateArg(args, 0, sender)) w->hubs().common_impl.GateMouseLeave(*gate);
  });
  define("GateMouseEnter", [this](const Value& args) {
    // An operation gets no sender, so without a gate name nothing happens.
    if (auto gate = TextArg(args, 2)) GateMouseEnter(*gate, HoverArgs(world_.hubs().cmn, args));
  });
  define("GateMouseLeave", [this](const Value& args) {
    if (auto gate = TextArg(args, 0)) GateMouseLeave(*gate);
  });
}

// Hover cursors bypass the game mode's cursor rule.
void GateHover::SetCursorNow(int id) { world_.platform().cursors().Set(id); }

// A gate whose res is null or empty glows through a separate object: "gr_door" gives
// "gr_door_focus".
std::string GateHover::GlowOf(const std::string& gate) const {
  const Value res = world_.platform().scene().GetParam(gate, "res");
  const bool input_only = res.is_null() || (res.is_string() && res.get<std::string>().empty());
  return input_only ? gate + "_focus" : gate;
}

void GateHover::FadeGlow(const std::string& gate, double to) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string glow = GlowOf(gate);
  if (!scene.Exists(glow)) {
    world_.log().Write("common_impl: the gate glow '" + glow + "' is missing");
    return;
  }
  const double a = scene.GetNum(glow, Num::alp);
  // The time shrinks with the distance left, which keeps the speed constant: going from alpha 0.4
  // to 1 takes 0.6 of kFadeTime.
  const double time = kFadeTime * std::abs(to - a);
  platform::TrackPlayer& tracks = world_.platform().tracks();
  // The alpha is already at the target, but an earlier fade may still be running and would carry
  // it away, so that track is stopped.
  if (time <= 0.0) {
    tracks.Stop(glow, platform::TrackTarget::Of(Num::alp));
    scene.SetNum(glow, Num::alp, to);
    return;
  }
  tracks.Play(glow, platform::TrackTarget::Of(Num::alp), {{0.0, 0, {a}}, {time, 0, {to}}}, false);
}

void GateHover::GateMouseEnter(const std::string& gate, const GateHoverOptions& hover) {
  SetCursorNow(hover.cursor.value_or(CursorIdOf(world_.hubs().cmn, "CURSOR_DEFAULT")));
  FadeGlow(gate, 1.0);
  if (hover.popup) world_.hubs().common_impl.PopupShow(*hover.popup);
}

// Hides the popup whether or not the entry showed one, since nothing here remembers it.
void GateHover::GateMouseLeave(const std::string& gate) {
  SetCursorNow(CursorIdOf(world_.hubs().cmn, "CURSOR_DEFAULT"));
  FadeGlow(gate, 0.0);
  world_.hubs().common_impl.PopupHide();
}

}  // namespace game
