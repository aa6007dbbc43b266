#pragma once
// The protocols that modules implement. Optional operations are virtual with
// a default that reports "not present" (false), so a caller can tell an
// operation that ran from one the module does not have.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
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
  // A hidden-object scene: an item-panel item with this id was placed.
  virtual bool ItemFound(const std::string& /*id*/) { return false; }
  // A hidden-object scene or mini search plays its win and then runs `end`.
  virtual bool WinAnim(std::function<void()> /*end*/) { return false; }
  // The object names the hint button marks in a hidden-object scene.
  virtual std::optional<std::vector<std::string>> CustomHint() { return std::nullopt; }
  // A room that stands for a close-up of its parent: (zoomable, zoomable by
  // animation); absent for rooms without the operation.
  virtual std::optional<std::pair<bool, bool>> IsZoomable() { return std::nullopt; }
  // A mini-game whose info text has variants: the suffix of the one in play.
  virtual std::optional<std::string> GetInfo() { return std::nullopt; }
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
  // What the back key asks of the top modal widget; false when the widget
  // has no such operation.
  virtual bool Hide() { return false; }
  virtual bool SkipClick() { return false; }
  virtual bool MouseDown() { return false; }
};

// The look module of a HUD widget ("int_x_impl"): positions, animations and
// the horizontal anchor the facade places it by on wide screens.
class HudLook : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Init() {}
  // -1, 0 or 1 and the x it is measured from (both 0 when the look has none).
  virtual int Direction() const { return 0; }
  virtual double Position() const { return 0.0; }
  // Its own placement, run after the facade's; false when it has none.
  virtual bool WideScreenUpdate() { return false; }
};

// A framework module with a plain Init (the switchers, facades, layers).
class ServiceModule : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Init() {}
};

// The developer console of cheat builds.
class DeveloperConsole : public ServiceModule {
 public:
  using ServiceModule::ServiceModule;
  // Whether its super-cheater mode is on.
  virtual bool IsLdCheater() { return false; }
  // Its `is_progress_executing_now`: a run of progress events is executing.
  virtual bool IsProgressExecutingNow() const { return false; }
  // Its Insert mode, and the run up to a use event that ends it.
  virtual bool InsertMode() const { return false; }
  virtual void InsertFastExecuterFunc(const std::string& /*event*/) {}
};

// A room that lists, per zoom zone ("zz_" + zone), the events of the steps
// done inside it (built by the room's Init); zone completion reads it.
class RoomEventsHolder {
 public:
  virtual ~RoomEventsHolder() = default;
  std::map<std::string, std::vector<std::string>, std::less<>> room_events;
};

// The composite item "ip" + x: the events that complete it and its result.
struct DeployInventoryEntry {
  std::vector<std::string> events;
  std::string result;
};

// An extra reaction to an item dropped where no use step takes it: on
// `place` (inside the composite window `zz` when given) a black-bar text id
// or an operation; anything else is a content fault, traced.
struct UseAddEntry {
  using Reaction = std::variant<std::monostate, std::string, std::function<void()>>;
  std::string place;
  Reaction reaction;
  std::optional<std::string> zz;
};

// A chapter's inventory module (chapter + "_inv"): its composite items'
// records, built by its Init; a composite result's own grant is a named
// operation called exactly like the result event.
class LevelInventoryModule : public GameModule {
 public:
  using GameModule::GameModule;
  virtual void Init() {}
  // While one of its composite windows is open.
  virtual bool Skip(const std::string& /*event*/) { return false; }
  virtual bool Reset(const std::string& /*event*/) { return false; }
  std::map<std::string, DeployInventoryEntry, std::less<>> deploy_inventory;
  // Item name -> its extra reactions, tried in order.
  std::map<std::string, std::vector<UseAddEntry>, std::less<>> use_add;
};

}  // namespace game
