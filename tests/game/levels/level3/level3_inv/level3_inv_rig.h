#pragma once
// Chapter 3 on the game's own assets with its real inventory module and a
// castle wall that stands in for the rooms: it hands out the composite
// items and their parts on their "get_" events, as the rooms will, and
// journals the caretaker's call. The other rooms, scenes and mini-games
// have the chapter rig's stand-ins.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "support/chapter/chapter_rig.h"
#include "support/hud/composite_window_rig.h"

namespace testing_support {

// The composite items, their parts in table order and the result item.
struct Level3Composite {
  std::string composite;
  std::vector<std::string> parts;
  std::string result;
  // Picked up in a room; the weakening spell is a start item.
  bool picked = true;
};

inline const std::vector<Level3Composite> kLevel3Composites = {
    {"ipcrustaceanhouse", {"file3"}, "agateheart"},
    {"ipweakeningspell", {"macefastening", "macefire"}, "weakeningmace", false},
    {"ipdecorationstand", {"hooksofstand", "handsofstand", "standbase"}, "pearlstand"},
    {"ipscalebase", {"newbowl3", "oldbowl"}, "scales"},
    {"ipweapon3", {"weaponthorns", "leathercord", "whipfastening", "agathasstrength3"},
     "magicalwhip"},
};

inline const Level3Composite& Level3CompositeOf(const std::string& composite) {
  for (const Level3Composite& c : kLevel3Composites)
    if (c.composite == composite) return c;
  return kLevel3Composites.front();
}

// The castle wall's stand-in: every pick-up of a composite item or a part
// puts it in the bar, live and on the replay of a load; the caretaker's
// call is journalled.
class Level3GetsRoom : public StandInScene {
 public:
  static constexpr const char* kPath = "assets/levels/level3/rm_castlewall/mod_castlewall";
  static constexpr const char* kCaretaker = "rm_castlewall.see_animcaretaker_2";
  explicit Level3GetsRoom(ChapterJournal& journal) : StandInScene(Row(), journal) {
    ChapterJournal* j = &journal;
    DefineOperation("see_animcaretaker_2", [this, j](const platform::Value&) {
      j->Add(kCaretaker, world().platform().Now());
    });
  }
  bool Init() override {
    for (const Level3Composite& c : kLevel3Composites) {
      if (c.picked) Give("get_" + c.composite, "inv_" + c.composite);
      for (const std::string& part : c.parts) Give("get_" + part, "inv_" + part);
    }
    return StandInScene::Init();
  }

 private:
  static StandInRow Row() {
    for (const StandInRow& row : StandInsOf(game::level3::Level3Spec()))
      if (row.path == kPath) return row;
    return {.path = kPath, .name = "rm_castlewall"};
  }
  void Give(const std::string& event, const std::string& item) {
    game::World& w = world();
    w.hubs().cmn.AddSubscriber(
        event, [&w, item] { w.hubs().interface.InventoryItemAdd(item, {}); }, std::nullopt);
  }
};

class Level3InvRig : public CompositeWindowRig {
 public:
  Level3InvRig() : CompositeWindowRig(Setup()) {}

  static ChapterRigSetup Setup() {
    ChapterRigSetup setup = GameAssetsSetup(game::level3::Level3Spec());
    setup.content = [](platform::ModuleRegistry& r, ChapterJournal& journal) {
      ChapterJournal* j = &journal;
      r.Register(Level3GetsRoom::kPath, [j] { return std::make_unique<Level3GetsRoom>(*j); });
      game::RegisterChapterModules(r, game::level3::Level3Spec());
    };
    return setup;
  }

  // The item and its parts picked up, as the rooms would.
  void GetAll(const Level3Composite& c) {
    if (c.picked) Fire("get_" + c.composite);
    for (const std::string& part : c.parts) Fire("get_" + part);
    Wait(1.0);
  }
  int CaretakerCalls() {
    int n = 0;
    for (const std::string& line : journal().Texts()) n += line == Level3GetsRoom::kCaretaker;
    return n;
  }
  bool Locked() { return !InputFree(); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  int Frame(const std::string& object) {
    return static_cast<int>(Num(object, platform::Num::frame));
  }
  std::string Function(const std::string& anim) {
    const platform::Object* o = scene().Find(anim);
    return o ? o->Get(platform::Str::anim_tag) : std::string();
  }
  std::string Image(const std::string& item) {
    const platform::Value v = scene().GetParam(item, "res");
    const std::string res = v.is_string() ? v.get<std::string>() : std::string();
    const std::size_t cut = res.rfind('/');
    return cut == std::string::npos ? res : res.substr(cut + 1);
  }
  // Every object of the window and of the item's picture, with what a
  // player sees of it.
  std::map<std::string, std::string> Look(const std::string& composite) {
    std::map<std::string, std::string> out;
    if (const platform::Object* window = scene().Find("deploy_inv_" + composite))
      Collect(*window, out);
    if (const platform::Object* item = scene().Find("inv_" + composite))
      for (const platform::Object* child : item->Children())
        if (child) Collect(*child, out);
    out["image"] = Image("inv_" + composite);
    return out;
  }

 private:
  void Collect(const platform::Object& o, std::map<std::string, std::string>& out) {
    using N = platform::Num;
    const std::string& name = o.Name();
    out[name] = "alp " + std::to_string(Alpha(name)) + " input " +
                std::to_string(Num(name, N::input)) + " active " +
                std::to_string(Num(name, N::active)) + " frame " +
                std::to_string(Frame(name)) + " function " + Function(name);
    for (const platform::Object* child : o.Children())
      if (child) Collect(*child, out);
  }
};

}  // namespace testing_support
