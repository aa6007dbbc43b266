#pragma once
// The one helper base content calls the hubs through: what a room, a scene,
// a mini-game or a menu room does to the game in one line each. A missing
// object or hub entry leaves a trace line, never a crash.
#include <optional>
#include <string>
#include <vector>

#include <functional>

namespace game {

class World;

class ContentActions {
 public:
  using End = std::function<void()>;

  // `owner` names the content in trace lines.
  ContentActions(World& world, std::string owner) : world_(world), owner_(std::move(owner)) {}

  bool Done(const std::string& event) const;
  // Sets the event done and fires it for every owner.
  void Fire(const std::string& event) const;
  void Lock(bool on) const;
  // A black-bar text.
  void Say(const std::string& text) const;
  // An animation with its sound; a missing one ends at once, with a trace.
  void Play(const std::string& anim, End end, const std::optional<std::string>& sound) const;
  void Sound(const std::string& path) const;
  void Voice(const std::string& path) const;
  void StopVoice(const std::string& path) const;
  void Music(const std::string& path) const;
  void Ambience(const std::vector<std::string>& paths) const;
  void KeyTask(const std::string& task) const;
  void Tutorial(const std::string& page) const;
  void Travel(const std::string& room) const;
  void CloseZone() const;
  // An analytics event of the owner, through the native bridge.
  void Report(const std::string& what) const;
  void Trace(const std::string& line) const;

 private:
  World& world_;
  std::string owner_;
};

}  // namespace game
