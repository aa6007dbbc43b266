/*
 * Wires the hint parts together and offers them by two routes: function slots on the common_impl
 * hub and named operations that take untyped arguments. Both routes end in the same member
 * objects, so a call has the same effect whichever way it comes in. The published lambdas capture
 * this, so the object must outlive them and stay at its address. Init clears the per-start state
 * and leaves the bindings as they are.
 */
#include "game/levels/common/hints/hint_rules.h"

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

// Members are built in the order the class declares them, and the later ones are handed the
// earlier ones, so button_ must stay last and records_, screen_ and hud_ ahead of effects_.
HintRules::HintRules(World& world)
    : world_(world),
      records_(world),
      screen_(world),
      hud_(world),
      effects_(world, records_, screen_, hud_),
      dispatch_(records_, screen_, effects_, hud_),
      button_(world, records_, screen_, effects_, dispatch_, hud_) {}

void HintRules::Publish(const GameModule::OperationDefiner& define) {
  PublishEntries();
  DefineOperations(define);
}

void HintRules::PublishEntries() {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.ButtonHint_Click = [this](bool hint_state) { button_.Click(hint_state); };
  hub.AddHintRecord = [this](const std::string& event, const HintRecord& record) {
    records_.Add(event, record);
  };
  hub.HasHintRecord = [this](const std::string& event) { return records_.Has(event); };
  hub.FindHintRecord = [this](const std::string& event) { return records_.Find(event); };
  hub.HintShowAnimEnd = [this](const std::string& target, const std::string& place) {
    effects_.ShowAnimEnd(target, place);
  };
  hub.HintHideInventoryEnd = [this](const std::string& target) {
    effects_.HideInventoryEnd(target);
  };
  hub.DeleteHintFx = [this] { effects_.DeleteFx(); };
}

void HintRules::DefineOperations(const GameModule::OperationDefiner& define) {
  define("ButtonHint_Click",
         [this](const Value& args) { button_.Click(FlagArg(args, 0).value_or(false)); });
  define("DeleteHintFx", [this](const Value&) { effects_.DeleteFx(); });
  define("HintShowAnimEnd", [this](const Value& args) {
    const auto target = TextArg(args, 0);
    // Without a target the call is dropped, while a missing place is passed on as "".
    if (target) effects_.ShowAnimEnd(*target, TextArg(args, 1).value_or(""));
  });
  define("HintHideInventoryEnd", [this](const Value& args) {
    if (const auto target = TextArg(args, 0)) effects_.HideInventoryEnd(*target);
  });
}

void HintRules::Init() {
  records_.Reset();
  button_.Reset();
}

}  // namespace game
