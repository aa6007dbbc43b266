#pragma once
// A scene module that stands in for a room, scene or mini-game whose real
// module is not registered yet: its root, and the gates it holds, are made
// in code when the scene data has none. It journals its protocol calls and
// the named starters rooms are called by ("see_ethan_start").
#include <string>
#include <utility>
#include <vector>

#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

// A stand-in's module path, its name and the gates under its root.
struct StandInRow {
  std::string path;
  std::string name;
  std::vector<std::string> gates = {};
};

class StandInScene : public game::SceneModule {
 public:
  StandInScene(StandInRow row, ChapterJournal& journal)
      : SceneModule(row.name), row_(std::move(row)), journal_(journal) {
    DefineOperation("see_ethan_start", [this](const platform::Value&) { Note("see_ethan_start"); });
  }
  bool Init() override { return Note("Init"); }
  bool Load() override { return Note("Load"); }
  bool PreOpen() override { return Note("PreOpen"); }
  bool Open() override { return Note("Open"); }

 protected:
  // Before the chapter load defines the room by its root.
  void Loaded() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    for (const std::string& gate : row_.gates)
      if (!scene.Exists(gate)) scene.Create(platform::ObjectKind::Obj, gate, Name());
  }

 private:
  bool Note(std::string_view what) {
    journal_.Add(Name() + "." + std::string(what), world().platform().Now());
    return true;
  }

  StandInRow row_;
  ChapterJournal& journal_;
};

// Registers a stand-in for each row whose path is still free, so real
// modules registered before keep their place.
inline void RegisterStandIns(platform::ModuleRegistry& registry, ChapterJournal& journal,
                             const std::vector<StandInRow>& rows) {
  for (const StandInRow& row : rows) {
    if (registry.Exists(row.path)) continue;
    ChapterJournal* j = &journal;
    registry.Register(row.path, [row, j] { return std::make_unique<StandInScene>(row, *j); });
  }
}

}  // namespace testing_support
