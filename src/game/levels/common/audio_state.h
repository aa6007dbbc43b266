#pragma once
// The services layer's sound bookkeeping: what plays on each channel, the
// ambience kept aside while a dialogue plays and the dialogue volume fade.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AudioState {
  static constexpr std::array<std::string_view, 5> kTypes = {"sfx", "env", "mus", "voc", "mus_env"};

  // Ambience sounds saved while a dialogue plays.
  std::vector<std::string> save_all_env;
  // Path of the playing music ambience.
  std::optional<std::string> audio_current_mus_env;
  // Sounds playing, per sound type.
  std::map<std::string, std::vector<std::string>, std::less<>> channels;
  bool volume_fade = false;
  // Volumes to restore after a dialogue.
  double saved_voice = 0.0;
  double saved_soundtrack = 0.0;
  double saved_environment = 0.0;

  // No music ambience, one empty list per type, no fade, volumes 0.
  void Reset() {
    audio_current_mus_env.reset();
    channels.clear();
    for (std::string_view type : kTypes)
      channels.emplace(std::string(type), std::vector<std::string>{});
    volume_fade = false;
    saved_voice = saved_soundtrack = saved_environment = 0.0;
  }
};

}  // namespace game
