#pragma once
// Environment sounds: the looped background sounds of a place, played as
// one set that can be replaced, joined under progress conditions, swapped
// and hidden.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/ld_sound_options.h"
#include "game/toolkit/sound_records.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class SoundEnv {
 public:
  static constexpr double kStopFade = 1.0;
  static constexpr double kLeaveFade = 0.75;
  static constexpr double kStartFade = 0.75;
  static constexpr double kHideFade = 1.0;

  // A binding of an environment sound to places, made later by the hint set-up.
  struct Binding {
    std::string name;
    platform::Value owners;
    platform::Value prg_true;
    platform::Value prg_false;
  };

  SoundEnv(World& world, SoundRecords& records) : world_(world), records_(records) {}

  // (name, or null/0 to stop the set; mode and conditions)
  void Play(const platform::Value& name, const EnvOptions& how);
  // 1 silences the set, anything else plays it again.
  void Hide(const platform::Value& value);
  void Init(const std::string& name, const platform::Value& owners, const platform::Value& prg_true,
            const platform::Value& prg_false);
  const std::vector<Binding>& SoundEnvInitList() const { return init_list_; }

 private:
  void Start(const std::string& name, double fade);
  void Stop(const std::string& name, double fade);
  bool Met(const platform::Value& requirements);
  void Exclusive(const std::string& name);
  void Swap(const std::string& name);

  World& world_;
  SoundRecords& records_;
  std::vector<Binding> init_list_;
};

}  // namespace game::toolkit
