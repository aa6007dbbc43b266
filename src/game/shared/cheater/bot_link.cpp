#include "game/shared/cheater/bot_link.h"

#ifdef HOG_CHEATS

#include <string>

#include "game/shared/world.h"

namespace game::bot_link {

namespace {

void Call(World& world, std::string_view operation) {
  const GameModule* bot = world.Find(kName);
  if (!bot) {
    world.log().Write("cheater." + std::string(operation) + ": no test bot loaded; skipped");
    return;
  }
  if (!bot->CallOperation(operation))
    world.log().Write("cheater." + std::string(operation) + ": the test bot has no such operation");
}

}  // namespace

void Init(World& world) {
  if (world.platform().modules().Exists(kPath)) world.LoadModule(kPath);
  Call(world, "BotInit");
}

void TryStartStop(World& world) { Call(world, "BotTryStartStop"); }

}  // namespace game::bot_link

#endif  // HOG_CHEATS
