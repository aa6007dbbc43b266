#pragma once
// What a mini-game module runs from: its names, sounds, rewards and the way
// it ends. Each chapter's game fills one record; the base does the rest.
#include <optional>
#include <string>
#include <vector>

namespace game {

// An item that the solved game leaves to take.
struct MiniGameReward {
  std::string event;   // "get_<x>"
  std::string sprite;  // the scene object the player clicks
  std::string item;    // "inv_<x>"
  // The multi-part counter key, when the item is one part of several.
  std::optional<std::string> counter = std::nullopt;
  // A chapter sprite shown by the pickup (may be absent from the data).
  std::optional<std::string> shows = std::nullopt;
  // Taking this one takes every other reward still lying there.
  bool takes_rest = false;
};

struct MiniGameRecord {
  std::string game;        // "mglock": module and root are "mg_" + game
  std::string owner_room;  // "rm_abandonedhall"
  std::string ambience;    // the one-path ambience set
  // None (""): the game wins without one.
  std::string win_anim;
  std::string win_sound;  // a bare name, played from the chapter's folder
  std::vector<MiniGameReward> rewards = {};
  // Given once every reward is taken.
  std::optional<std::string> follow_up_task = std::nullopt;
  // Stays on screen after the win until its rewards are taken.
  bool stays_open = false;
  // Enters with the owner room's music and ambience playing on.
  bool keeps_sound = false;
  // Further paths of the ambience set.
  std::vector<std::string> more_ambience = {};
};

inline std::string MiniGameRoot(const MiniGameRecord& r) { return "mg_" + r.game; }
inline std::string MiniGameWinEvent(const MiniGameRecord& r) { return "win_" + r.game; }
// "gmg_<owner room name>_<game>" and "grm_<game>_<owner room name>".
std::string MiniGameEntryGate(const MiniGameRecord& r);
std::string MiniGameExitGate(const MiniGameRecord& r);

}  // namespace game
