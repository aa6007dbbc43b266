#pragma once
// Chapter 2 on the game's own assets with its real inventory module and a
// village square that stands in for the rooms: it hands out the composite
// items and their parts on their "get_" events, as the rooms will. The
// other rooms, scenes and mini-games have the chapter rig's stand-ins.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "support/chapter/chapter_rig.h"
#include "support/hud/composite_window_rig.h"

namespace testing_support {

// The composite items, their parts in table order and the result item.
struct Level2Composite {
  std::string composite;
  std::vector<std::string> parts;
  std::string result;
  // Picked up in a room; the right glove is a start item.
  bool picked = true;
};

inline const std::vector<Level2Composite> kLevel2Composites = {
    {"iprightglove", {"leftglove", "ballpen2"}, "submissivemark", false},
    {"ipdiaryofcare", {"submissionballs", "bluepowder", "cream2"}, "spiritstreat"},
    {"ipsecateurshandle", {"bolts", "secateursblade"}, "secateurs"},
    {"ipoldstairs", {"planks", "carabiners"}, "ropeladder"},
    {"iptar", {"dresspiece", "turpentine"}, "stainedglasspart66"},
};

inline const Level2Composite& Level2CompositeOf(const std::string& composite) {
  for (const Level2Composite& c : kLevel2Composites)
    if (c.composite == composite) return c;
  return kLevel2Composites.front();
}

// The village square's stand-in: every pick-up of a composite item or a
// part puts it in the bar, live and on the replay of a load.
class Level2GetsRoom : public StandInScene {
 public:
  static constexpr const char* kPath = "assets/levels/level2/rm_villagesquare/mod_villagesquare";
  explicit Level2GetsRoom(ChapterJournal& journal) : StandInScene(Row(), journal) {}
  bool Init() override {
    for (const Level2Composite& c : kLevel2Composites) {
      if (c.picked) Give("get_" + c.composite, "inv_" + c.composite);
      for (const std::string& part : c.parts) Give("get_" + part, "inv_" + part);
    }
    return StandInScene::Init();
  }

 private:
  // The square's stand-in row, with the gates it holds.
  static StandInRow Row() {
    for (const StandInRow& row : StandInsOf(game::level2::Level2Spec()))
      if (row.path == kPath) return row;
    return {.path = kPath, .name = "rm_villagesquare"};
  }
  void Give(const std::string& event, const std::string& item) {
    game::World& w = world();
    w.hubs().cmn.AddSubscriber(
        event, [&w, item] { w.hubs().interface.InventoryItemAdd(item, {}); }, std::nullopt);
  }
};

class Level2InvRig : public CompositeWindowRig {
 public:
  Level2InvRig()
      : CompositeWindowRig(Setup()) {}

  static ChapterRigSetup Setup() {
    ChapterRigSetup setup = GameAssetsSetup(game::level2::Level2Spec());
    setup.content = [](platform::ModuleRegistry& r, ChapterJournal& journal) {
      ChapterJournal* j = &journal;
      r.Register(Level2GetsRoom::kPath, [j] { return std::make_unique<Level2GetsRoom>(*j); });
      game::RegisterChapterModules(r, game::level2::Level2Spec());
    };
    return setup;
  }

  // The item and its parts picked up, as the rooms would.
  void GetAll(const Level2Composite& c) {
    if (c.picked) Fire("get_" + c.composite);
    for (const std::string& part : c.parts) Fire("get_" + part);
    Wait(1.0);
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
  // Every object of the window with what a player sees of it.
  std::map<std::string, std::string> Look(const std::string& composite) {
    std::map<std::string, std::string> out;
    const platform::Object* window = scene().Find("deploy_inv_" + composite);
    if (window) Collect(*window, out);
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
