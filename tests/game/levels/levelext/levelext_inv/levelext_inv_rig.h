#pragma once
// The bonus chapter on the game's own assets with its real inventory
// module; each module that puts a composite item or a part in the bar has a
// stand-in that does so on its event, live and on the replay of a load, as
// the rooms and scenes will. The other modules have the chapter rig's
// stand-ins.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "support/chapter/chapter_rig.h"
#include "support/hud/composite_window_rig.h"

namespace testing_support {

// An item of the bar and the event, of its module, that puts it there.
struct LevelextSource {
  std::string item;
  std::string event;
  std::string module;
};

struct LevelextComposite {
  std::string composite;
  std::string module;  // where the composite item is picked up
  std::vector<LevelextSource> parts;
  std::vector<std::string> results;

  std::string Item() const { return "inv_" + composite; }
  std::string Window() const { return "deploy_inv_" + composite; }
  std::string Place(const std::string& part) const {
    return "obj_" + composite + "_use_" + part;
  }
  std::vector<std::string> PartNames() const {
    std::vector<std::string> names;
    for (const LevelextSource& part : parts) names.push_back(part.item);
    return names;
  }
};

inline const std::vector<LevelextComposite> kLevelextComposites = {
    {"ipslingshot",
     "rm_castlevillage",
     {{"rubber", "get_rubber", "rm_castlevillage"},
      {"grandmacoin1", "win_hovillagehistory", "ho_hovillagehistory"}},
     {"loadedslingshot"}},
    {"ipwaistbag",
     "rm_castlevillage",
     {{"masterkey", "get_masterkey", "rm_privateroom"}},
     {"veilspell", "livingherbs"}},
    {"ipspiritsbowl",
     "rm_pharmacyhall",
     {{"imprintpotion", "get_imprintpotion", "rm_pharmacyhall"},
      {"offeringforspirit", "get_offeringforspirit", "rm_pharmacyhall"}},
     {"magicfood"}},
    {"iprheassummoning",
     "rm_armory",
     {{"corners", "get_corners", "rm_stashofancestors"},
      {"disassembledcube", "get_disassembledcube", "rm_armory"},
      {"magiccrystal", "get_magiccrystal", "rm_armory"}},
     {"soulsummoningspell"}},
    {"ipritualweapon",
     "rm_armory",
     {{"whip4", "get_whip4", "rm_astralground"},
      {"weaponwinding", "get_weaponwinding", "rm_astralground"}},
     {"ritualweapon"}},
    {"ipcompassbase",
     "rm_hideout",
     {{"magnetizedarrows", "get_magnetizedarrows", "rm_timelessness"},
      {"flaskofwater", "get_flaskofwater", "rm_hideout"}},
     {"compass"}},
    {"ipmaterializationcage",
     "rm_brokenastralsquare",
     {{"materializationcloak", "win_hoknowledge", "ho_hoknowledge"},
      {"otherworldchain", "get_otherworldchain", "rm_brokenastralsquare"}},
     {"otherworldcage"}},
};

inline const LevelextComposite& LevelextCompositeOf(const std::string& composite) {
  for (const LevelextComposite& c : kLevelextComposites)
    if (c.composite == composite) return c;
  return kLevelextComposites.front();
}

// Every source of the table, the composite items' own included.
inline std::vector<LevelextSource> LevelextSources() {
  std::vector<LevelextSource> out;
  for (const LevelextComposite& c : kLevelextComposites) {
    out.push_back({c.composite, "get_" + c.composite, c.module});
    out.insert(out.end(), c.parts.begin(), c.parts.end());
  }
  return out;
}

// A module's stand-in that puts its items in the bar on their events.
class LevelextGetsScene : public StandInScene {
 public:
  LevelextGetsScene(StandInRow row, ChapterJournal& journal)
      : StandInScene(row, journal), module_(row.name) {}
  bool Init() override {
    for (const LevelextSource& source : LevelextSources())
      if (source.module == module_) Give(source.event, "inv_" + source.item);
    return StandInScene::Init();
  }

 private:
  void Give(const std::string& event, const std::string& item) {
    game::World& w = world();
    w.hubs().cmn.AddSubscriber(
        event, [&w, item] { w.hubs().interface.InventoryItemAdd(item, {}); }, std::nullopt);
  }
  std::string module_;
};

class LevelextInvRig : public CompositeWindowRig {
 public:
  LevelextInvRig() : CompositeWindowRig(Setup()) {}

  static ChapterRigSetup Setup() {
    const game::ChapterSpec& spec = game::levelext::LevelextSpec();
    ChapterRigSetup setup = GameAssetsSetup(spec);
    std::vector<StandInRow> gives;
    std::set<std::string> modules;
    for (const LevelextSource& source : LevelextSources()) modules.insert(source.module);
    for (const StandInRow& row : StandInsOf(spec))
      if (modules.count(row.name)) gives.push_back(row);
    setup.content = [gives, &spec](platform::ModuleRegistry& r, ChapterJournal& journal) {
      ChapterJournal* j = &journal;
      for (const StandInRow& row : gives)
        r.Register(row.path, [row, j] { return std::make_unique<LevelextGetsScene>(row, *j); });
      game::RegisterChapterModules(r, spec);
    };
    return setup;
  }

  // The composite item and its parts picked up, as their modules would.
  void GetAll(const LevelextComposite& c) {
    Fire("get_" + c.composite);
    for (const LevelextSource& part : c.parts) Fire(part.event);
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
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // Every object of the window and of the item's picture, with what a
  // player sees of it.
  std::map<std::string, std::string> Look(const LevelextComposite& c) {
    std::map<std::string, std::string> out;
    for (const std::string& root : {c.Window(), c.Item()})
      if (const platform::Object* o = scene().Find(root)) Collect(*o, out);
    out["image"] = Image(c.Item());
    return out;
  }

 private:
  void Collect(const platform::Object& o, std::map<std::string, std::string>& out) {
    using N = platform::Num;
    std::string line = "function " + Function(o.Name());
    for (N n : {N::alp, N::input, N::active, N::visible, N::inputrect_w})
      line += " " + std::to_string(Num(o.Name(), n));
    // The frame of what shows and stands still; a video plays or not.
    const bool video = o.Kind() == platform::ObjectKind::Vid;
    if (!video && Alpha(o.Name()) != 0.0) line += " frame " + std::to_string(Frame(o.Name()));
    if (platform().videos().IsPlaying(o.Name())) line += " playing";
    out[o.Name()] = line;
    for (const platform::Object* child : o.Children())
      if (child) Collect(*child, out);
  }
};

}  // namespace testing_support
