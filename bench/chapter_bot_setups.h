#pragma once
// The bot's set-up of each built chapter of the catalogue, by the chapter's
// name, for the benchmarks that play a chapter by its place; a later chapter
// adds its row.
#ifdef HOG_CHEATS

#include <functional>
#include <map>
#include <string>

#include "support/bot_rig.h"
#include "support/level1_bot_setup.h"
#include "support/level2_bot_setup.h"

namespace bench_support {

inline const std::map<std::string, std::function<testing_support::BotRunSetup()>>&
ChapterBotSetups() {
  static const std::map<std::string, std::function<testing_support::BotRunSetup()>> setups = {
      {"level1", testing_support::Level1BotSetup},
      {"level2", testing_support::Level2BotSetup},
  };
  return setups;
}

}  // namespace bench_support

#endif  // HOG_CHEATS
