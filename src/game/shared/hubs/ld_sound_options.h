#pragma once
// How the sound manager's shortcuts play.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace game {

// SoundSfx: a fade in, or out when stopping all; -1 starts the sound over a
// running one.
struct SfxOptions {
  std::optional<double> fade{};
  bool strim = false;  // a video's sound
  bool loop = false;
};

// SoundSfxGame: a numbered effect ("name" + n) at most once per interval.
struct SfxGameOptions {
  std::optional<double> interval{};
  std::optional<int> num_from{};
  std::optional<int> num_to{};
};

// SoundEnv: the mode (absent: exclusive, 1 join, 0 leave, -1 swap) and the
// progress conditions.
struct EnvOptions {
  std::optional<int> mode{};
  platform::Value prg_true{};
  platform::Value prg_false{};
};

}  // namespace game
