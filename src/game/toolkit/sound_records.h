#pragma once
// The sound manager's records: per platform channel, the names it started
// (true) or stopped on purpose (false). Emptied with every module world.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

// Sound names are paths below this folder, without extension.
inline constexpr std::string_view kSoundFolder = "assets/levels/common/audio/";

inline std::string SoundFile(std::string_view name) {
  return std::string(kSoundFolder) + std::string(name);
}

// A call given no sound name (null or 0) means every sound of its channel.
inline bool MeansAll(const platform::Value& name) {
  return name.is_null() || (name.is_number() && name.get<double>() == 0.0);
}

struct SoundRecords {
  using Record = std::map<std::string, bool, std::less<>>;
  Record sfx;
  Record env;
  Record soundtrack;
  Record voice;
};

// In the developer mode with the time-scale test mode on: traces a sound
// whose file is missing.
void SoundFileCheck(World& world, const std::string& name);

}  // namespace game::toolkit
