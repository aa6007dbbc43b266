#pragma once
// Scenery videos of rooms and zones: they loop with a random pause while
// their place is open, pause while a zone inside it is open, may pick a
// different video of a set each cycle with a sound, and stop for good once
// the story has moved past them. The hint set-up turns each registration
// into lifecycle hooks of its places.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/toolkit/smart_hint_tables.h"
#include "game/shared/hubs/ld_places.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class ZoneHooks;

class StaticVideos {
 public:
  static constexpr double kFade = 0.5;
  static constexpr double kResetFade = 0.25;

  StaticVideos(World& world, ZoneHooks& hooks, const SmartHintTables& tables)
      : world_(world), hooks_(hooks), tables_(tables) {}

  void VidStaticInit(const platform::Value& vid, const StaticVideoSetup& setup);
  void VidStaticInitAll();
  void VidStaticInitNow(const platform::Value& vid, const platform::Value& owners,
                        const platform::Value& prg_true, const platform::Value& prg_false);
  void VidStaticPlay(const platform::Value& vid, const platform::Value& prg_true,
                     const platform::Value& prg_false, bool not_change_vid);
  void VidStaticPause(const platform::Value& vid, const platform::Value& prg_true,
                      const platform::Value& prg_false);
  void VidStaticContinue(const platform::Value& vid, const platform::Value& prg_true,
                         const platform::Value& prg_false);
  void VidStaticReset(const platform::Value& vid, const platform::Value& prg_true,
                      const platform::Value& prg_false);
  void VidStaticAttach(const platform::Value& vid);
  void VidStaticDetach(const platform::Value& vid);
  void VidStaticShow(const platform::Value& vid, const VidShowOptions& how);
  void VidStaticHide(const platform::Value& vid, std::optional<double> t);

  // The registry key of a video or a list of videos (names joined by "|").
  static std::string Key(const platform::Value& vid);

 private:
  struct Entry {
    std::vector<std::string> videos;
    bool is_list = false;
    std::vector<std::string> owners;
    platform::Value sfx;
    double delay_min = 0.0, delay_max = 0.0;
    platform::Value prg_true, prg_false;
    std::vector<std::string> sfx_rnd;
    std::optional<std::string> sfx_rnd_now;
    std::optional<std::string> root;
    std::optional<std::size_t> now;
    std::optional<std::string> root_last;
    // From the start of a cycle until its video ends or is reset.
    bool running = false;
  };

  Entry* Find(const platform::Value& vid, std::string_view op);
  bool Hold(const platform::Value& prg_true, const platform::Value& prg_false);
  // (current, next), with a new pick for a list when asked.
  std::pair<std::string, std::string> Current(Entry& e, bool pick);
  std::optional<std::string> CycleSound(const Entry& e) const;
  std::string Root(const Entry& e) const;
  void Wait(const std::string& key, const std::string& video, double pause,
            const platform::Value& prg_true, const platform::Value& prg_false);
  void DrawCheck(const platform::Value& vid, const platform::Value& prg_true,
                 const platform::Value& prg_false);
  std::vector<std::string> ExpandOwners(const platform::Value& owners) const;
  void SoundPause(const Entry& e, int status);
  void Fade(const std::string& obj, double from, double to, double t, int kind);

  World& world_;
  ZoneHooks& hooks_;
  const SmartHintTables& tables_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> paused_;
};

}  // namespace game::toolkit
