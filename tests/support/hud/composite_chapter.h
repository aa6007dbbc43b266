#pragma once
// A small chapter run by StoryChapter from a cut of chapter 1's table, for
// composite items laid over chapter 1's inventory: the real inventory bar,
// input lock and composite-item window, the chapter's scene data, two
// stand-in rooms (the hall and the medium's study, which journals
// `see_ethan_start`) and walkthrough rows for every event of chapter 1's
// composite items, made by the composite rules: a part step needs the
// composite item's get and its part's get (the thorns all four), a result
// needs every step of its item. Each "get_" event of a room adds its item to
// the bar. The chapter's own composite tests play the real chapter
// (ChapterInvRig).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/room_gets.h"
#include "support/chapter/table_chapter.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support {

struct CompositeRow {
  std::string event;
  std::string place;
  std::vector<std::string> prerequisites;
};

// The composite items, their parts and results as the rows name them.
struct CompositeSpec {
  std::string composite;
  std::vector<std::string> parts;
  std::string result;
};

// As chapter 1's own inventory table gives them.
inline const std::vector<CompositeSpec>& CompositeSpecs() {
  static const std::vector<CompositeSpec> specs = [] {
    std::vector<CompositeSpec> out;
    for (const ChapterComposite& c : CompositesOf(game::level1::Level1Spec()))
      out.push_back({c.composite, c.PartNames(), c.Result()});
    return out;
  }();
  return specs;
}

// The rig's gets of a part: its own, or each of a counted stack's.
inline std::vector<std::string> PartGets(const std::string& part) {
  for (const ChapterComposite& c : CompositesOf(game::level1::Level1Spec()))
    for (const ItemSource& source : c.parts)
      if (source.item == part && source.events.size() > 1) return source.events;
  return {"get_" + part};
}

inline std::vector<CompositeRow> CompositeRows() {
  std::vector<CompositeRow> rows;
  for (const CompositeSpec& spec : CompositeSpecs()) {
    rows.push_back({"get_" + spec.composite, "rm_hall", {""}});
    for (const std::string& part : spec.parts)
      for (const std::string& get : PartGets(part)) rows.push_back({get, "rm_hall", {""}});
  }
  rows.push_back({"get_ipenvelope", "rm_hall", {""}});
  for (const CompositeSpec& spec : CompositeSpecs()) {
    std::vector<std::string> steps;
    for (const std::string& part : spec.parts) {
      std::vector<std::string> needs = {"get_" + spec.composite};
      for (const std::string& get : PartGets(part)) needs.push_back(get);
      rows.push_back({"use_" + part, "inv_" + spec.composite, needs});
      steps.push_back("use_" + part);
    }
    rows.push_back({"get_" + spec.result, "inv_" + spec.composite, steps});
  }
  rows.push_back({"win_ipenvelope", "inv_ipenvelope", {"get_ipenvelope"}});
  std::string before = "win_ipenvelope";
  for (int k = 1; k <= 4; ++k) {
    const std::string step = "win_ipenvelope" + std::to_string(k);
    rows.push_back({step, "inv_ipenvelope", {before}});
    before = step;
  }
  rows.push_back({"get_letter", "inv_ipenvelope", {before}});
  return rows;
}

// A stand-in room: its root made in code when the data has none.
class StandInRoom : public game::SceneModule {
 public:
  StandInRoom(std::string name, ChapterJournal& journal)
      : SceneModule(std::move(name)), journal_(journal) {
    DefineOperation("see_ethan_start", [this](const platform::Value&) {
      journal_.Add(Name() + ".see_ethan_start", world().platform().Now());
    });
  }
  bool Init() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    return true;
  }
  bool Open() override {
    journal_.Add(Name() + ".Open", world().platform().Now());
    return true;
  }

 private:
  ChapterJournal& journal_;
};

// Chapter 1's table cut to the two stand-in rooms, with the HUD parts the
// windows need.
inline std::shared_ptr<game::ChapterSpec> CompositeTable() {
  auto spec = std::make_shared<game::ChapterSpec>(game::level1::Level1Spec());
  spec->start_room = "rm_hall";
  spec->scenes = SceneRowsOf({"rm_hall", "rm_mediumsstudy"});
  spec->menu_modules.clear();
  spec->hud =
      game::ChapterHudRows{.widgets = game::StoryHudWidgets({game::InterfaceWidget_Inventory}),
                           .extras = LockAndDeployRows()};
  return spec;
}

inline std::vector<game::ProgressRow> CompositeWalkthrough() {
  std::vector<game::ProgressRow> out;
  for (const CompositeRow& row : CompositeRows())
    out.push_back({row.event, row.place, row.prerequisites});
  return out;
}

// The chapter's table with the rooms' get handlers.
class CompositeChapter : public TableChapter {
 public:
  static constexpr const char* kStartRoom = "rm_hall";
  CompositeChapter() : TableChapter(CompositeTable()) {}

  void Start(const std::optional<std::string>&) override {
    SubscribeGets();
    TableChapter::Start(std::nullopt);
  }

 private:
  void SubscribeGets() {
    game::World& w = world();
    for (const CompositeRow& row : CompositeRows()) {
      if (row.place != "rm_hall") continue;
      SubscribeRoomGet(w, row.event, {"thorns44"});
    }
  }
};

inline void RegisterCompositeChapter(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  const std::shared_ptr<game::ChapterSpec> spec = CompositeTable();
  // The inventory module alone: the chapter's own list holds the real
  // chapter module and rooms, which this small chapter stands in for.
  registry.Register(game::InventoryModulePath(*spec), spec->inventory.factory);
  registry.Register(game::ChapterModulePath(*spec),
                    [] { return std::make_unique<CompositeChapter>(); });
  for (const game::SceneModuleRow& room : spec->scenes) {
    const std::string name = game::SceneModuleName(room);
    registry.Register(game::SceneModulePath(*spec, room),
                      [name, j] { return std::make_unique<StandInRoom>(name, *j); });
  }
}

}  // namespace testing_support
