#pragma once
// The toolkit's basic animations: several properties of one object at once
// (Anim.Set), named animation functions with an end record, end event and
// sound (AnimPlay), frame animations played back (Anim.Reverse) and the
// spiral position track.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_anim_options.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;

// (start, end, turns default 1, time default 1, steps default 20): the
// radius shrinks evenly while the angle turns, counter-clockwise on screen
// for positive turns.
TrackKeys Spiral(platform::Vec2 start, platform::Vec2 end, const SpiralOptions& how);

// Whether Anim.Set switches the property at the end instead of tweening it.
bool IsSwitchProperty(std::string_view name);

class AnimCore {
 public:
  static constexpr std::string_view kEndEvent = "ldAnimPlay_end";
  static constexpr int kDefaultKind = 3;

  AnimCore(World& world, Neighbours& neighbours) : world_(world), neighbours_(neighbours) {}

  void Set(const std::string& obj, const platform::Value& props, const AnimTiming& timing,
           const AnimSetOptions& how);
  void AnimPlay(const std::string& anim, const std::string& animfunc, EndFn func_end,
                std::optional<std::string> sfx);
  void Reverse(const std::string& anim, EndFn func_end, const AnimReverseOptions& how);

  // The path AnimPlay hands to PlayAudio for a sound name; absent for a
  // name that holds "/" but does not begin with "audio/".
  std::optional<std::string> SoundPath(const std::string& sfx);

 private:
  struct Timing {
    double time = 1.0;
    EndFn end;
  };
  std::optional<Timing> Resolve(const AnimTiming& timing, EndFn sixth);
  void Tween(const std::string& obj, const std::string& param, double target, double time,
             int kind);
  void PlaySpiral(const std::string& obj, const platform::Value& props, double turns, double time);
  void AnimEnd(const std::string& anim, const std::string& animfunc, const EndFn& end);

  World& world_;
  Neighbours& neighbours_;
};

}  // namespace game::toolkit
