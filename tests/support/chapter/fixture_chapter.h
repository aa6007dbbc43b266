#pragma once
// A small chapter for tests, a table run by StoryChapter: two rooms (the
// hall with two zoom zones, the study), a hidden-object scene and a
// mini-game, a walkthrough of a dozen events (its data file and the rows
// below) and the scene data under tests/fixtures/chapter/assets. Every
// module journals its protocol calls with the platform time; every event
// has a handler owned by its place, which hides the place's object, and an
// "instant" one, which changes the inventory through the HUD facade. The
// inventory is a stand-in widget that keeps the list of its items.
//
// Header-only: the test binary builds its *_test.cpp files only.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/table_chapter.h"

namespace testing_support {

// What the fixture modules saw, outliving the module worlds.
struct ChapterJournal {
  struct Line {
    std::string text;
    double time = 0.0;
  };
  std::vector<Line> lines;

  void Add(std::string text, double time) { lines.push_back({std::move(text), time}); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Line& l : lines) out.push_back(l.text);
    return out;
  }
  // The texts that begin with one of the prefixes, in order.
  std::vector<std::string> With(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> out;
    for (const Line& l : lines)
      for (std::string_view p : prefixes)
        if (l.text.compare(0, p.size(), p) == 0) {
          out.push_back(l.text);
          break;
        }
    return out;
  }
  // The time of the first line with that text; -1 when there is none.
  double TimeOf(std::string_view text) const {
    for (const Line& l : lines)
      if (l.text == text) return l.time;
    return -1.0;
  }
  void Clear() { lines.clear(); }
};

struct FixtureEvent {
  const char* event;
  const char* place;   // the owner of its scene handler
  const char* object;  // hidden by that handler
  const char* add;     // inventory item the instant handler adds, or ""
  const char* remove;  // inventory item it removes, or ""
};

inline constexpr std::array<FixtureEvent, 12> kFixtureWalkthrough = {{
    {"get_key", "rm_hall", "spr_hall_key", "inv_key", ""},
    {"opn_cabinet", "zz_cabinet", "spr_cabinet_door", "", "inv_key"},
    {"get_letter", "zz_cabinet", "spr_cabinet_letter", "inv_letter", ""},
    {"get_coin", "zz_drawer", "spr_drawer_coin", "inv_coin", ""},
    {"use_letter", "rm_study", "spr_study_door", "", "inv_letter"},
    {"win_desk", "ho_desk", "spr_desk_ring", "inv_ring", ""},
    {"win_lock", "mg_lock", "spr_lock_dial", "inv_gear", ""},
    {"use_gear", "rm_hall", "spr_hall_clock", "", "inv_gear"},
    {"get_vase", "rm_hall", "spr_hall_vase", "inv_vase", ""},
    {"use_coin", "rm_study", "spr_study_slot", "", "inv_coin"},
    {"opn_safe", "rm_study", "spr_study_safe", "inv_medal", ""},
    {"end_level1", "rm_hall", "spr_hall_exit", "", "inv_medal"},
}};

inline constexpr std::string_view kFixtureChapterPath = "assets/levels/level1/mod_level1";
inline constexpr std::string_view kFixtureMenuRoomPath =
    "assets/levels/menu/rm_credits/mod_credits";
inline constexpr std::string_view kFixtureInventoryPath = "tests/fixture/int_inventory";
inline const std::vector<std::string> kFixtureRooms = {"rm_hall", "rm_study", "ho_desk",
                                                       "mg_lock"};

inline double Now(game::World& w) { return w.platform().Now(); }

// The inventory bar stand-in, fed through the HUD facade.
class FixtureInventory : public game::HudWidget, public game::InventoryWidgetCalls {
 public:
  static constexpr std::string_view kName = "int_inventory";
  FixtureInventory() : HudWidget(std::string(kName)) {}
  void Init(int) override {}
  void DeleteObject(const std::string& item) override { std::erase(items, item); }
  bool AutoHide() const override { return false; }
  void AddObject(const std::string& item, const std::string&, std::function<void()> end,
                 const std::optional<std::string>&) override {
    items.push_back(item);
    if (end) end();
  }
  std::vector<std::string> items;
};

// A room, scene or mini-game of the fixture, with the zones it holds.
class FixtureScene : public game::SceneModule {
 public:
  FixtureScene(std::string name, std::vector<std::string> zones, ChapterJournal& journal)
      : SceneModule(std::move(name)), zones_(std::move(zones)), journal_(journal) {}

  bool Init() override {
    Note("Init");
    for (const FixtureEvent& row : kFixtureWalkthrough)
      if (Owns(row.place)) Subscribe(row);
    auto* subroom = world().FindAs<game::SubroomModule>(game::SubroomModule::kName);
    for (const std::string& zone : zones_) {
      world().platform().scene().Detach(zone);
      if (!subroom) continue;
      game::ZoneCallbacks& table = subroom->Define(zone);
      table.PreOpen = [this, zone] { Note(zone, "PreOpen"); };
      table.Open = [this, zone] { Note(zone, "Open"); };
      table.PreClose = [this, zone] { Note(zone, "PreClose"); };
      table.Close = [this, zone] { Note(zone, "Close"); };
    }
    return true;
  }
  bool Load() override { return Note("Load"); }
  bool PreOpen() override { return Note("PreOpen"); }
  bool Open() override {
    Note("Open");
    // Whether the room was made active before its Open.
    journal_.Add(fmt::format("state {} active={}", Name(),
                             world().platform().scene().GetNum(Name(), platform::Num::active)),
                 Now(world()));
    return true;
  }
  bool PreClose() override { return Note("PreClose"); }
  bool Close() override { return Note("Close"); }

  // Its own room, its zones, and the objects and events of its rows.
  game::ContentDeclaration DeclaredContent() const override {
    game::ContentDeclaration declared;
    declared.objects.push_back(Name());
    declared.objects.insert(declared.objects.end(), zones_.begin(), zones_.end());
    for (const FixtureEvent& row : kFixtureWalkthrough) {
      if (!Owns(row.place)) continue;
      declared.objects.push_back(row.object);
      declared.events.push_back(row.event);
    }
    return declared;
  }

 private:
  bool Owns(std::string_view place) const {
    return place == Name() || std::find(zones_.begin(), zones_.end(), place) != zones_.end();
  }
  bool Note(std::string_view what) { return Note(Name(), what); }
  bool Note(std::string_view who, std::string_view what) {
    journal_.Add(fmt::format("{}.{}", who, what), Now(world()));
    return true;
  }

  // The place's handler hides its object; the instant one changes the
  // inventory. Each notes the room on screen and the recorded room.
  void Subscribe(const FixtureEvent& row) {
    game::World& w = world();
    ChapterJournal& journal = journal_;
    auto seen = [&w] {
      const auto* room = w.FindAs<game::RoomModule>(game::RoomModule::kName);
      return fmt::format("{}|{}", room ? room->GetCurrent() : "",
                         w.hubs().common.GetCurrentRoom().value_or("-"));
    };
    const std::string event = row.event;
    const std::string place = row.place;
    const std::string object = row.object;
    w.hubs().cmn.AddSubscriber(
        event,
        [&w, &journal, seen, event, place, object] {
          journal.Add(fmt::format("run {} {} {}", event, place, seen()), Now(w));
          w.platform().scene().SetNum(object, platform::Num::visible, 0.0);
          w.platform().scene().SetNum(object, platform::Num::input, 0.0);
        },
        place);
    const std::string add = row.add;
    const std::string remove = row.remove;
    w.hubs().cmn.AddSubscriber(
        event,
        [&w, &journal, seen, event, add, remove] {
          journal.Add(fmt::format("run {} instant {}", event, seen()), Now(w));
          if (!add.empty()) w.hubs().interface.InventoryItemAdd(add, {});
          if (!remove.empty()) w.hubs().interface.InventoryItemRemove(remove);
        },
        std::nullopt);
  }

  std::vector<std::string> zones_;
  ChapterJournal& journal_;
};

// The chapter's table: its four scenes and no HUD; the inventory is the
// stand-in widget above, and the walkthrough the fixture's data file.
inline std::shared_ptr<game::ChapterSpec> FixtureChapterTable() {
  return std::make_shared<game::ChapterSpec>(game::ChapterSpec{.name = "level1",
                                                               .progress_type = "std",
                                                               .start_room = "rm_hall",
                                                               .scenes = SceneRowsOf(kFixtureRooms),
                                                               .hud = game::ChapterHudRows{}});
}

// Stand-ins for the rules layer's go-to shortcuts the gates name, unless
// the rules layer has its own.
inline void RegisterGotoGates(game::World& w) {
  auto add = [&w](const char* action, std::string prefix, bool zone) {
    if (w.platform().actions().Has(action)) return;
    w.platform().actions().Register(
        action, [&w, prefix, zone](const platform::Value& args, const platform::Value&) {
          if (!args.is_array() || args.empty() || !args[0].is_string()) return;
          const std::string target = prefix + args[0].get<std::string>();
          if (zone)
            w.hubs().common.GotoSubRoom(target, std::nullopt);
          else
            w.hubs().common.GotoRoom(target, {.fade = true});
        });
  };
  add("GotoRm", "rm_", false);
  add("GotoHo", "ho_", false);
  add("GotoMg", "mg_", false);
  add("GotoZz", "zz_", true);
}

// The chapter module: the table run by StoryChapter, journalled.
class FixtureChapter : public TableChapter {
 public:
  explicit FixtureChapter(ChapterJournal& journal)
      : TableChapter(FixtureChapterTable()), journal_(journal) {}

  // A start parameter is a developer jump only when it is a number; the
  // menu rooms it needs, when a test registered one.
  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    w.LoadModule(kFixtureInventoryPath);
    RegisterGotoGates(w);
    journal_.Add("level1.Start", Now(w));
    const bool key_f =
        param && !param->empty() &&
        std::all_of(param->begin(), param->end(), [](char c) { return c >= '0' && c <= '9'; });
    table().menu_modules.clear();
    if (w.platform().modules().Exists(kFixtureMenuRoomPath)) table().menu_modules = {"rm_credits"};
    TableChapter::Start(key_f ? param : std::nullopt);
    journal_.Add("level1.AfterLevelLoad", Now(w));
  }

 private:
  ChapterJournal& journal_;
};

// Registers the chapter, its modules and the inventory stand-in.
inline void RegisterFixtureChapter(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  registry.Register(std::string(kFixtureChapterPath),
                    [j] { return std::make_unique<FixtureChapter>(*j); });
  registry.Register(std::string(kFixtureInventoryPath),
                    [] { return std::make_unique<FixtureInventory>(); });
  const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
      {"rm_hall", {"zz_cabinet", "zz_drawer"}}, {"rm_study", {}}, {"ho_desk", {}}, {"mg_lock", {}}};
  for (const auto& [name, zones] : scenes) {
    const std::string path = fmt::format("assets/levels/level1/{}/mod_{}", name, name.substr(3));
    registry.Register(path, [name, zones, j] {
      return std::make_unique<FixtureScene>(name, zones, *j);
    });
  }
}

}  // namespace testing_support
