#pragma once
// The protocols that modules implement. Optional operations are virtual with
// a default that reports "not present" (false), so a caller can tell an
// operation that ran from one the module does not have.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/game_module.h"

namespace game {

// A room, zoom zone, hidden-object scene or mini-game.
class SceneModule : public GameModule {
 public:
  using GameModule::GameModule;
  virtual bool Init() { return false; }
  virtual bool Load() { return false; }
  virtual bool PreOpen() { return false; }
  virtual bool Open() { return false; }
  virtual bool PreClose() { return false; }
  virtual bool Close() { return false; }
  virtual bool Skip(const std::string& /*event*/) { return false; }
  virtual bool Reset(const std::string& /*event*/) { return false; }
  virtual bool HoComplete() { return false; }
  virtual bool MiniHoComplete() { return false; }
  virtual bool ChangeDifficulty(int /*level*/) { return false; }
  // The object names the hint button marks in a hidden-object scene.
  virtual std::optional<std::vector<std::string>> CustomHint() { return std::nullopt; }
};

// The module of a chapter or of the menu.
class ChapterModule : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Start(const std::optional<std::string>& param) = 0;
};

// The core module of a HUD widget.
class HudWidget : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Init(int pos_z) = 0;
  // Drops what Init subscribed; false for a widget that has no Destroy.
  virtual bool Destroy() { return false; }
  virtual void EventAnimEnd(const std::string& /*event_id*/) {}
};

// A framework module with a plain Init (the switchers, facades, layers).
class ServiceModule : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Init() {}
};

}  // namespace game
