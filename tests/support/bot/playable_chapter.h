/*
 * Events reach the profile's progress through one gate, PlayableRules::Fire, which lets a step
 * through only when its prerequisites are done and it is not done itself. Scene modules lead there
 * from mouse handlers, from opening a room and from the skip, and inventory items lead there from
 * their drop handler. Each scene builds its own rules object in Init; the objects agree because
 * what is done is read from the world's hubs and not kept in them. The chapter module adds what
 * lies outside the scenes: the zone closer, the task panel callbacks and the hint records.
 * Registration hands the registry factories for all of these.
 */
#pragma once
// A playable variant of the fixture chapter, for the auto-play bot: the same
// rooms (scene data under tests/fixtures/playable/assets), a walkthrough
// whose every step is done by input alone (clicks on objects, drops of
// items on their places, the entry of a room), a hint record for every
// event, a hidden-object scene with a task panel, a mini-game with a skip,
// items that can be dragged, and the state rebuilt from progress alone at
// every start. The menu chapter of the fixture serves the switches to the
// menu.
//
// Header-only: the test binary builds its *_test.cpp files only.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/protocols.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_chapter.h"
#include "support/menu/fixture_menu_chapter.h"
#include "support/chapter/table_chapter.h"

namespace testing_support {

// One step of the walkthrough together with its effects. The three trailing strings use "" for
// "none" and must not be null, since the rules test them by reading their first character.
struct PlayableRow {
  const char* event;
  const char* place;  // where it is done: a room, a zone or a scene
  // An empty name counts as no prerequisite: the first row holds {""} and is ready from the start.
  std::vector<std::string> prerequisites;
  game::HintRecord hint;
  const char* hides = "";  // hidden once the event is done
  const char* gives = "";  // item it gives
  const char* takes = "";  // item it uses up
};

// Fills the fields every hint type shares; the caller adds the object, item or place its type
// needs. zz stays empty when the step is done in the room itself and not in a zone.
inline game::HintRecord PlayableHint(std::string type, std::string room,
                                     std::optional<std::string> zz = std::nullopt) {
  game::HintRecord r;
  r.type = std::move(type);
  r.room = std::move(room);
  r.zz = std::move(zz);
  return r;
}

// The rows form a chain in which each event needs the one before it. Their order matters beyond
// that: ShowItems numbers the held items in row order, and Dropped takes the first row that
// matches.
inline std::vector<PlayableRow> PlayableWalkthrough() {
  using game::HintRecord;
  auto get = [](const char* room, std::optional<std::string> zz, const char* object) {
    HintRecord r = PlayableHint("get", room, std::move(zz));
    r.get_obj = object;
    return r;
  };
  auto use = [](const char* room, std::optional<std::string> zz, const char* item,
                const char* place) {
    HintRecord r = PlayableHint("use", room, std::move(zz));
    r.inv_obj = item;
    r.use_place = place;
    return r;
  };
  auto click = [](const char* room, const char* place) {
    HintRecord r = PlayableHint("click", room);
    r.clk_place = place;
    return r;
  };
  return {
      {"opn_hall", "rm_hall", {""}, click("rm_hall", "spr_hall_back")},
      {"get_key",
       "rm_hall",
       {"opn_hall"},
       get("rm_hall", std::nullopt, "spr_hall_key"),
       "spr_hall_key",
       "inv_key"},
      {"use_key",
       "zz_cabinet",
       {"get_key"},
       use("rm_hall", "zz_cabinet", "inv_key", "spr_cabinet_door"),
       "spr_cabinet_door",
       "",
       "inv_key"},
      {"get_letter",
       "zz_cabinet",
       {"use_key"},
       get("rm_hall", "zz_cabinet", "spr_cabinet_letter"),
       "spr_cabinet_letter",
       "inv_letter"},
      {"opn_study", "rm_study", {"get_letter"}, click("rm_study", "spr_study_back")},
      {"use_letter",
       "rm_study",
       {"get_letter", "opn_study"},
       use("rm_study", std::nullopt, "inv_letter", "spr_study_door"),
       "spr_study_door",
       "",
       "inv_letter"},
      {"win_desk", "ho_desk", {"use_letter"}, PlayableHint("win", "ho_desk"), "", "inv_ring"},
      {"win_mglock", "mg_lock", {"win_desk"}, PlayableHint("win", "mg_lock"), "", "inv_gear"},
      {"use_gear",
       "rm_hall",
       {"win_mglock"},
       use("rm_hall", std::nullopt, "inv_gear", "spr_hall_clock"),
       "",
       "",
       "inv_gear"},
      {"clk_vase", "rm_hall", {"use_gear"}, click("rm_hall", "spr_hall_vase"), "spr_hall_vase"},
      {"clk_exit", "rm_hall", {"clk_vase"}, click("rm_hall", "spr_hall_exit")},
  };
}

// Listed in the order they are hinted: the pen until it is found, then the ring. They may be
// clicked in either order, and win_desk needs both.
inline constexpr std::array<std::string_view, 2> kPlayableHoObjects = {"spr_desk_pen",
                                                                       "spr_desk_ring"};

// The rules of the playable chapter, shared by its modules within one world.
class PlayableRules {
 public:
  explicit PlayableRules(game::World& world) : world_(world), rows_(PlayableWalkthrough()) {}

  const std::vector<PlayableRow>& Rows() const { return rows_; }
  const PlayableRow* Row(std::string_view event) const {
    for (const PlayableRow& row : rows_)
      if (event == row.event) return &row;
    return nullptr;
  }
  bool Done(const std::string& event) { return world_.hubs().cmn.IsEventDone(event); }
  // False for an event already done as well, so a second click or a second entry of a room does
  // not fire it again.
  bool Ready(const PlayableRow& row) {
    for (const std::string& p : row.prerequisites)
      if (!p.empty() && !Done(p)) return false;
    return !Done(row.event);
  }
  // An open zone wins over the room beneath it. With zz_cabinet open in rm_hall the place is
  // "zz_cabinet", so drops meant for rm_hall itself do not match until the zone is closed. With
  // neither, it is the empty string.
  std::string Place() {
    game::Hubs& hubs = world_.hubs();
    if (auto zone = hubs.common.GetCurrentSubRoom(); zone && !zone->empty()) return *zone;
    return hubs.common.GetCurrentRoom().value_or("");
  }

  // Does the event when its step can be done now.
  void Fire(const std::string& event) {
    const PlayableRow* row = Row(event);
    // Unknown events and steps out of turn end here silently, so callers can fire without checking
    // first.
    if (!row || !Ready(*row)) return;
    game::Hubs& hubs = world_.hubs();
    // Marked done before Apply, because ShowItems works out the held items from the done events:
    // the other way round, the item just given would not appear and the one just used would stay.
    hubs.cmn.SetEventDone(event);
    Apply(*row);
    hubs.cmn.CallEventHandler(event, {});
  }

  // What a done event left: hidden objects, and the items in the hand.
  void Apply(const PlayableRow& row) {
    platform::SceneGraph& scene = world_.platform().scene();
    // Losing input matters as much as losing visibility, as the object must no longer take clicks.
    // The existence check lets a row be applied where its object is not in the scene.
    if (*row.hides && scene.Exists(row.hides)) {
      scene.SetNum(row.hides, platform::Num::visible, 0.0);
      scene.SetNum(row.hides, platform::Num::input, 0.0);
    }
    ShowItems();
  }
  void ApplyAll() {
    for (const PlayableRow& row : rows_)
      if (Done(row.event)) Apply(row);
    // Needed when no event is done: the loop then applies nothing, and items left on the HUD would
    // not be removed.
    ShowItems();
  }

  // Items given and not used up yet, as draggable objects on the HUD.
  void ShowItems() {
    platform::SceneGraph& scene = world_.platform().scene();
    int slot = 0;
    // Held means the giving event is done and no event that takes the item is. After get_key,
    // inv_key is shown; once use_key is done it is deleted. inv_ring is taken by no row, so it
    // stays from win_desk on.
    for (const PlayableRow& row : rows_) {
      if (!*row.gives) continue;
      const std::string item = row.gives;
      bool held = Done(row.event);
      for (const PlayableRow& other : rows_)
        if (item == other.takes && Done(other.event)) held = false;
      if (!held) {
        if (scene.Exists(item)) scene.Delete(item);
        continue;
      }
      // The slot sets the position only on creation; an item already shown is not moved when one
      // before it goes. After win_mglock the key and letter are used up, inv_ring counts as slot
      // 0, and inv_gear is made in slot 1 at x = 100 + 60 * 1 = 160.
      if (!scene.Exists(item)) MakeItem(item, slot);
      ++slot;
    }
  }

 private:
  void MakeItem(const std::string& item, int slot) {
    platform::Platform& p = world_.platform();
    platform::SceneGraph& scene = p.scene();
    if (!scene.Create(platform::ObjectKind::Spr, item, platform::roots::kInterface)) return;
    using platform::Num;
    // The draw offsets are minus half the 40 by 40 size, which puts the item's position at its
    // centre; Dropped tests that same point.
    for (auto [n, v] : std::vector<std::pair<Num, double>>{{Num::pos_x, 100.0 + 60.0 * slot},
                                                           {Num::pos_y, 720.0},
                                                           {Num::width, 40.0},
                                                           {Num::height, 40.0},
                                                           {Num::drawoff_x, -20.0},
                                                           {Num::drawoff_y, -20.0},
                                                           {Num::input, 1.0},
                                                           {Num::drag, 1.0},
                                                           {Num::realdrag, 1.0}})
      scene.SetNum(item, n, v);
    // The handler calls the rules object that made the item, and other scenes' rules leave an
    // existing item as it is. This works across rooms because Dropped asks for the current place
    // and not for the scene that made the item.
    scene.SetHandler(item, platform::InputEvent::Drop,
                     platform::Handler{p.lifetime().Current(),
                                       [this, item](const platform::Value&) { Dropped(item); }});
  }

  // An item dropped where its use place lies, in the place of its step.
  void Dropped(const std::string& item) {
    platform::SceneGraph& scene = world_.platform().scene();
    auto at = scene.PlacementIn(item);
    if (!at) return;
    for (const PlayableRow& row : rows_) {
      // The item, a use place and the current place must all match: inv_key counts on
      // spr_cabinet_door only while zz_cabinet is open.
      if (item != row.takes || !row.hint.use_place || Place() != row.place) continue;
      auto bounds = scene.DrawnBounds(*row.hint.use_place);
      // The item's position must lie inside the target's drawn bounds; overlapping edges are not
      // enough. A hit ends the search even if Fire then refuses the step, and a miss changes
      // nothing.
      if (bounds && bounds->Contains({at->x, at->y})) {
        Fire(row.event);
        return;
      }
    }
  }

  game::World& world_;
  std::vector<PlayableRow> rows_;
};

// A room, scene or mini-game of the playable chapter.
class PlayableScene : public game::SceneModule {
 public:
  PlayableScene(std::string name, std::vector<std::string> zones)
      : SceneModule(std::move(name)), zones_(std::move(zones)) {}

  // Must run before Open, Skip or any handler, since they all use the rules made here. Every row
  // is offered to Bind, which keeps those of this scene, and ApplyAll then hides what earlier
  // progress has already removed.
  bool Init() override {
    rules_ = std::make_unique<PlayableRules>(world());
    platform::SceneGraph& scene = world().platform().scene();
    auto* subroom = world().FindAs<game::SubroomModule>(game::SubroomModule::kName);
    for (const std::string& zone : zones_) {
      scene.Detach(zone);
      if (subroom) subroom->Define(zone);
    }
    for (const PlayableRow& row : rules_->Rows()) Bind(row);
    if (Name() == "ho_desk")
      for (std::string_view object : kPlayableHoObjects) BindHoObject(std::string(object));
    rules_->ApplyAll();
    return true;
  }

  bool Open() override {
    // The HUD is rebuilt after the scenes' Init: the items come back here.
    rules_->ShowItems();
    // Entering a room is itself the step: "rm_study" gives "opn_study". If get_letter is not done
    // yet nothing happens, and a later entry fires it. A room with no such row is ignored.
    if (Name().rfind("rm_", 0) == 0) rules_->Fire("opn_" + Name().substr(3));
    SetSkipInput(Name() == "mg_lock");
    return true;
  }
  bool Close() override {
    SetSkipInput(false);
    return true;
  }

  // Answers true only in mg_lock while win_mglock is not done; the argument plays no part. Fire
  // still checks the prerequisites, while the return to rm_study follows in either case.
  bool Skip(const std::string&) override {
    if (Name() != "mg_lock" || rules_->Done("win_mglock")) return false;
    rules_->Fire("win_mglock");
    world().hubs().common.GotoRoom("rm_study", {.fade = true});
    return true;
  }

  // The task panel's answer in the scene: the first object still to find.
  std::optional<platform::Value> HoHint() {
    platform::SceneGraph& scene = world().platform().scene();
    for (std::string_view object : kPlayableHoObjects) {
      const std::string name(object);
      // Input switched off is the mark of a found object, set by its click handler, so no separate
      // list of found objects is kept.
      if (scene.GetNum(name, platform::Num::input) == 0.0) continue;
      auto at = scene.PlacementIn(name);
      return platform::Value{
          {"hint",
           {{{"pos_x", at ? at->x : 0.0}, {"pos_y", at ? at->y : 0.0}, {"obj_name", name}}}}};
    }
    return std::nullopt;
  }

 private:
  // A zone's rows belong to the room that holds it: rm_hall owns the zz_cabinet steps as well as
  // its own.
  bool Owns(std::string_view place) const {
    return place == Name() || std::find(zones_.begin(), zones_.end(), place) != zones_.end();
  }

  void OnMouseDown(const std::string& object, std::function<void()> fn) {
    platform::Platform& p = world().platform();
    // A missing object gets no handler and raises no error.
    if (!p.scene().Exists(object)) return;
    p.scene().SetHandler(object, platform::InputEvent::MouseDown,
                         platform::Handler{p.lifetime().Current(),
                                           [fn = std::move(fn)](const platform::Value&) { fn(); }});
  }

  // Only "get" steps and events named "clk_" get a click handler. Rows such as opn_hall also carry
  // a click hint, but clicking spr_hall_back does nothing, as Open fires them. "use" steps come
  // through Dropped, and "win" steps through the last hidden object or the skip.
  void Bind(const PlayableRow& row) {
    if (!Owns(row.place)) return;
    const std::string event = row.event;
    std::optional<std::string> object = row.hint.type == "get" ? row.hint.get_obj : std::nullopt;
    if (row.hint.type == "click" && event.rfind("clk_", 0) == 0) object = row.hint.clk_place;
    if (object) OnMouseDown(*object, [this, event] { rules_->Fire(event); });
  }

  void BindHoObject(const std::string& object) {
    OnMouseDown(object, [this, object] {
      platform::SceneGraph& scene = world().platform().scene();
      scene.SetNum(object, platform::Num::visible, 0.0);
      scene.SetNum(object, platform::Num::input, 0.0);
      // HoHint doubles as the test for the end. After the first of the two objects it still names
      // the other and the handler stops here; after the second it is empty, and the scene is won
      // and left.
      if (HoHint()) return;
      rules_->Fire("win_desk");
      world().hubs().common.GotoRoom("rm_study", {.fade = true});
    });
  }

  // Creates the button if it is absent, and otherwise only switches its input. Open turns it on
  // for mg_lock alone, and Close turns it off in any scene.
  void SetSkipInput(bool on) {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists("int_button_skip") &&
        !scene.Create(platform::ObjectKind::Obj, "int_button_skip", platform::roots::kInterface))
      return;
    scene.SetNum("int_button_skip", platform::Num::input, on ? 1.0 : 0.0);
  }

  std::vector<std::string> zones_;
  std::unique_ptr<PlayableRules> rules_;
};

// The chapter's table: its four scenes and no HUD; the walkthrough is the
// fixture's data file, which holds the rows above.
inline std::shared_ptr<game::ChapterSpec> PlayableChapterTable() {
  // Each call builds a new, equal table, so changing one caller's copy does not affect another's.
  return std::make_shared<game::ChapterSpec>(game::ChapterSpec{.name = "level1",
                                                               .progress_type = "std",
                                                               .start_room = "rm_hall",
                                                               .scenes = SceneRowsOf(kFixtureRooms),
                                                               .hud = game::ChapterHudRows{}});
}

// The chapter module: the table run by StoryChapter, with the hint records,
// the zoom-zone close button and the task panel of its hidden-object scene.
class PlayableChapter : public TableChapter {
 public:
  // without_hint: events left without their hint record.
  explicit PlayableChapter(std::vector<std::string> without_hint = {})
      : TableChapter(PlayableChapterTable()), without_hint_(std::move(without_hint)) {}

  // The closer and the panel callbacks are in place before the base class starts the chapter; the
  // hint records are added after it. An event named in without_hint stays in the walkthrough and
  // can still be done, but has no record to guide the bot.
  void Start(const std::optional<std::string>& param) override {
    RegisterGotoGates(world());
    MakeZoneCloser();
    PublishTaskPanel();
    TableChapter::Start(param);
    game::World& w = world();
    for (const PlayableRow& row : PlayableWalkthrough())
      if (std::find(without_hint_.begin(), without_hint_.end(), row.event) == without_hint_.end())
        w.hubs().common_impl.AddHintRecord(row.event, row.hint);
  }

 private:
  void MakeZoneCloser() {
    platform::Platform& p = world().platform();
    platform::SceneGraph& scene = p.scene();
    const std::string closer = "obj_int_frame_subroom_button";
    // A button that already exists is reused; its position, size and handler are set again either
    // way.
    if (!scene.Exists(closer) &&
        !scene.Create(platform::ObjectKind::Obj, closer, platform::roots::kInterface))
      return;
    using platform::Num;
    for (auto [n, v] : std::vector<std::pair<Num, double>>{{Num::pos_x, 990.0},
                                                           {Num::pos_y, 30.0},
                                                           {Num::width, 40.0},
                                                           {Num::height, 40.0},
                                                           {Num::drawoff_x, -20.0},
                                                           {Num::drawoff_y, -20.0},
                                                           {Num::input, 1.0}})
      scene.SetNum(closer, n, v);
    game::World& w = world();
    scene.SetHandler(closer, platform::InputEvent::MouseDown,
                     platform::Handler{p.lifetime().Current(), [&w](const platform::Value&) {
                                         // The button takes input all the time, so a click with no
                                         // zone open has to be ignored here.
                                         if (w.hubs().common.IsInSubRoom())
                                           w.hubs().common.CloseSubRoom();
                                       }});
  }

  void PublishTaskPanel() {
    game::World& w = world();
    // Looked up on every call and not held as a pointer, since the room changes while the
    // callbacks stay. It is null outside ho_desk, which hides the panel and leaves its hint empty.
    auto scene = [&w]() -> PlayableScene* {
      if (w.hubs().common.GetCurrentRoom() != "ho_desk") return nullptr;
      return w.FindAs<PlayableScene>("ho_desk");
    };
    w.hubs().interface.TaskPanelShown = [scene] { return scene() != nullptr; };
    w.hubs().interface.TaskPanelGetHoHint = [scene]() -> std::optional<platform::Value> {
      PlayableScene* s = scene();
      return s ? s->HoHint() : std::nullopt;
    };
  }

  std::vector<std::string> without_hint_;
};

// Registers the playable chapter, its scenes and the fixture's menu chapter.
inline void RegisterPlayableChapterWith(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                        std::vector<std::string> without_hint) {
  // The factory keeps its own copy of the list and passes a copy to every chapter it makes, so a
  // chapter created again lacks the same hints.
  registry.Register(game::ChapterModulePath(*PlayableChapterTable()),
                    [without_hint] { return std::make_unique<PlayableChapter>(without_hint); });
  const std::shared_ptr<game::ChapterSpec> table = PlayableChapterTable();
  for (const game::SceneModuleRow& row : table->scenes) {
    const std::string name = game::SceneModuleName(row);
    std::vector<std::string> zones;
    // Only the hall has zones. No walkthrough step takes place in zz_drawer, so it can be opened
    // without any progress to make there.
    if (name == "rm_hall") zones = {"zz_cabinet", "zz_drawer"};
    registry.Register(game::SceneModulePath(*table, row),
                      [name, zones] { return std::make_unique<PlayableScene>(name, zones); });
  }
  RegisterFixtureMenu(registry, journal, false);
}

// The form with every hint record present; its signature fits BotRunSetup::content, which uses it
// by default.
inline void RegisterPlayableChapter(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  RegisterPlayableChapterWith(registry, journal, {});
}

}  // namespace testing_support
