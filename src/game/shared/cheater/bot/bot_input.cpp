// The bot's simulated mouse and keys, through the platform's injector, and
// its public operations by name.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include "game/shared/world.h"

namespace game::bot {

namespace {

// Reads two neighbouring numbers as a point. From the list 10, 20, 300, 400, position 0 gives (10,
// 20) and position 2 gives (300, 400); a list too short or a value that is not a number gives
// none.
std::optional<platform::Vec2> PointArg(const platform::Value& args, std::size_t at) {
  if (!args.is_array() || args.size() < at + 2 || !args[at].is_number() ||
      !args[at + 1].is_number())
    return std::nullopt;
  return platform::Vec2{args[at].get<double>(), args[at + 1].get<double>()};
}

}  // namespace

void BotController::BotMouseDown(platform::Vec2 p) {
  world().platform().injector().MouseDown(p.x, p.y);
}
void BotController::BotMouseUp(platform::Vec2 p) {
  world().platform().injector().MouseUp(p.x, p.y);
}
void BotController::BotMouseMove(platform::Vec2 p) {
  world().platform().injector().MouseMove(p.x, p.y);
}

void BotController::BotMouseLeave(platform::Vec2 p) {
  world().platform().injector().MouseMove(p.x, p.y);
  world().platform().injector().Leave();
}

void BotController::BotMouseClick(platform::Vec2 p) {
  BotMouseDown(p);
  BotMouseUp(p);
}

void BotController::BotSendKey(int code) { world().platform().injector().Key(code); }

// Returns with the button still down; the drop follows after kDropDelay, which leaves the game
// time to pick the object up. What is dragged is asked only then, and if nothing is, no release is
// sent.
void BotController::BotMouseDragDrop(platform::Vec2 take, platform::Vec2 drop) {
  BotMouseDown(take);
  BotMouseMove(drop);
  Later("tmr_cheater_bot_dragdrop", kDropDelay, [this, drop] {
    const std::string carried = world().platform().input().Dragged();
    if (carried.empty()) return;
    platform::SceneGraph& scene = world().platform().scene();
    std::string object = carried;
    // An inventory holder is carried as a whole, but the item in it is what gets dropped, so the
    // drop is armed on the first child. An empty holder ends the drop here.
    if (object.rfind("itm_int_inventory_", 0) == 0) {
      const std::vector<std::string> children = scene.ChildNames(object);
      if (children.empty()) return;
      object = children.front();
    }
    ArmOneShotDrop(object, drop);
    // Read from the carried holder, not from the child, because the holder is what follows the
    // mouse.
    const bool real = scene.GetNum(carried, platform::Num::realdrag) != 0.0;
    if (real)
      BotMouseUp(drop);
    else
      BotMouseDown(drop);
  });
}

// Callers reach these operations by name with loosely typed arguments, so each one checks its own;
// a call that does not fit is ignored without a trace line.
void BotController::DefinePublicOperations() {
  using platform::Value;
  DefineOperation("BotInit", [this](const Value&) { BotInit(); });
  DefineOperation("BotTryStartStop", [this](const Value&) { BotTryStartStop(); });
  DefineOperation("BotStop", [this](const Value&) { BotStop(); });
  DefineOperation("BotMenuStep", [this](const Value&) { BotMenuStep(); });
  DefineOperation("BotRestartCurrentLevel", [this](const Value&) { BotRestartCurrentLevel(); });
  DefineOperation("BonusEnabled", [this](const Value& args) {
    // A missing or non-boolean argument counts as false and so switches the bonus off.
    BonusEnabled(args.is_array() && !args.empty() && args[0].is_boolean() && args[0].get<bool>());
  });
  // Wraps a method that takes one point, so the argument check is written once for the five mouse
  // operations below.
  auto point_op = [this](const char* name, void (BotController::*op)(platform::Vec2)) {
    DefineOperation(name, [this, op](const Value& args) {
      if (auto p = PointArg(args, 0)) (this->*op)(*p);
    });
  };
  point_op("BotMouseDown", &BotController::BotMouseDown);
  point_op("BotMouseUp", &BotController::BotMouseUp);
  point_op("BotMouseMove", &BotController::BotMouseMove);
  point_op("BotMouseLeave", &BotController::BotMouseLeave);
  point_op("BotMouseClick", &BotController::BotMouseClick);
  DefineOperation("BotMouseDragDrop", [this](const Value& args) {
    auto take = PointArg(args, 0);
    auto drop = PointArg(args, 2);
    if (take && drop) BotMouseDragDrop(*take, *drop);
  });
  DefineOperation("BotSendKey", [this](const Value& args) {
    // A whole number stored as floating point, such as 13.0, is not accepted as a key code.
    if (args.is_array() && !args.empty() && args[0].is_number_integer())
      BotSendKey(args[0].get<int>());
  });
}

}  // namespace game::bot

#endif  // HOG_CHEATS
