#pragma once
// `botcontroller_impl`: where testers register handlers for named events in
// the bot's registries. This game registers none.
#ifdef HOG_CHEATS

#include <string>

#include "game/shared/cheater/bot/bot_paths.h"
#include "game/shared/protocols.h"

namespace game::bot {

class BotControllerImpl : public ServiceModule {
 public:
  BotControllerImpl() : ServiceModule(std::string(kBotImplName)) {}
  void Init() override {}
};

}  // namespace game::bot

#endif  // HOG_CHEATS
