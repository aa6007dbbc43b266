#pragma once
// A chapter on the game's own assets with its real inventory module, its
// composite items read from that module's own table, and a start room that
// stands in for every source: each event that puts a composite item or a
// part in the bar (a room's get, a scene's win) does so, live and on the
// replay of a load. The other modules have the chapter rig's stand-ins.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/composite/chapter_inventory_module.h"
#include "game/levels/common/walkthrough_file.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/item_sources.h"
#include "support/hud/composite_window_rig.h"
#include "support/platform/walkthrough_reader.h"

namespace testing_support {

// An item of the bar and the events that put it there: one, or each part
// of a counted stack ("get_thorns14" .. "get_thorns44").
struct ItemSource {
  std::string item;                 // "rubber"
  std::vector<std::string> events;  // {"get_rubber"}
};

// A composite item as a player meets it: its parts in table order, each with
// its source, and its results.
struct ChapterComposite {
  std::string composite;
  std::vector<ItemSource> parts = {};
  std::vector<std::string> results = {};
  // Picked up in the chapter; false: a start item.
  bool picked = true;
  // The click objects taken in order once every part is in.
  std::vector<std::string> clicks = {};
  // The parts whose places answer a click with a text, once their turn
  // comes.
  std::vector<std::string> answering_parts = {};
  // The parts in the order the walkthrough takes them: an order the window
  // accepts.
  std::vector<std::string> walk_order = {};
  // Per part, the steps of other parts its own step waits for.
  std::map<std::string, std::vector<std::string>> waits_for = {};
  // Per part whose place answers a click with a text, its reaction: its
  // sound, its text and the step it waits for.
  std::map<std::string, game::CompositeReaction> reactions = {};
  // The window's result, taken by a click once every step is in.
  std::string result_sprite = {};
  // Without an entry to grant, closing the window never grants (a bag).
  bool listed = true;
  // The last step grants the result itself and the window closes.
  bool result_on_last_step = false;

  // Closing the window once every step is in grants the results.
  bool GrantedOnClose() const { return listed && !result_on_last_step && !results.empty(); }

  std::string Item() const { return "inv_" + composite; }
  std::string Window() const { return "deploy_inv_" + composite; }
  std::string Place(const std::string& part) const { return "obj_" + composite + "_use_" + part; }
  std::string Result() const { return results.empty() ? std::string() : results.front(); }
  std::string ResultSprite() const { return "spr_" + composite + "_" + Result(); }
  std::vector<std::string> PartNames() const {
    std::vector<std::string> names;
    for (const ItemSource& part : parts) names.push_back(part.item);
    return names;
  }
};

// The chapter's inventory table, as its module sets it up.
inline game::InventoryTable InventoryTableOf(const game::ChapterSpec& spec) {
  if (!spec.inventory.factory) return {};
  const std::unique_ptr<platform::Module> made = spec.inventory.factory();
  const auto* inventory = dynamic_cast<const game::ChapterInventoryModule*>(made.get());
  return inventory ? inventory->Contents() : game::InventoryTable{};
}

// "inv_rubber" -> "rubber".
inline std::string BareItem(const std::string& item) {
  return item.starts_with("inv_") ? item.substr(4) : item;
}

// The events that put `item` in the bar; none when nothing names one.
inline std::vector<std::string> SourceEventsOf(const std::string& item, const SourceQuery& query) {
  return SourceOfUse("use_" + item, query).value_or(std::vector<std::string>{});
}

// The parts of `c` in walkthrough order, and what each waits for of the
// others.
inline void WalkOf(ChapterComposite& c, const game::WalkthroughTable& table) {
  std::set<std::string> steps;
  for (const std::string& part : c.PartNames()) steps.insert("use_" + part);
  for (const game::ProgressRow& row : table.rows) {
    if (!steps.contains(row.event)) continue;
    const std::string part = row.event.substr(4);
    if (std::find(c.walk_order.begin(), c.walk_order.end(), part) != c.walk_order.end()) continue;
    c.walk_order.push_back(part);
    for (const std::string& parent : row.prerequisites)
      if (steps.contains(parent)) c.waits_for[part].push_back(parent);
  }
  // A part the walkthrough does not name goes last, in table order.
  for (const std::string& part : c.PartNames())
    if (std::find(c.walk_order.begin(), c.walk_order.end(), part) == c.walk_order.end())
      c.walk_order.push_back(part);
}

// The folder that holds the chapter's data: a test chapter's own assets,
// else the game's.
inline std::filesystem::path ChapterDataRoot(const game::ChapterSpec& spec) {
  const CatalogueChapter* test = TestChapterOf(spec);
  return test ? test->own_assets : std::filesystem::path(HOG_SOURCE_ASSETS);
}

// The chapter's composite items, from its inventory table and its
// walkthrough file.
inline std::vector<ChapterComposite> ChapterComposites(const game::ChapterSpec& spec) {
  WalkthroughReader reader;
  const game::WalkthroughTable table =
      reader.Read(ChapterDataRoot(spec), game::WalkthroughFileOf(spec.name));
  std::set<std::string> events;
  for (const game::ProgressRow& row : table.rows) events.insert(row.event);
  const RewardWins wins = RewardWinsOf(spec);
  const SourceQuery query{events, FactsOf(spec).walkthrough, wins};
  const game::InventoryTable inventory = InventoryTableOf(spec);
  std::vector<ChapterComposite> out;
  for (const game::CompositeItem& item : inventory.items) {
    ChapterComposite c{.composite = item.composite};
    c.picked = std::find(inventory.start_items.begin(), inventory.start_items.end(), item.Item()) ==
               inventory.start_items.end();
    for (const game::CompositePart& part : item.parts) {
      const std::string name = BareItem(part.item);
      c.parts.push_back({name, SourceEventsOf(name, query)});
      const game::CompositeReaction& answer = part.reaction;
      if (!answer.text.empty()) c.reactions[name] = answer;
      if (!answer.text.empty() && answer.after.empty()) c.answering_parts.push_back(name);
    }
    c.result_sprite = item.result_sprite;
    c.listed = item.listed;
    c.result_on_last_step = item.result_on_last_step;
    for (const game::CompositeClick& click : item.clicks) c.clicks.push_back(click.object);
    if (!item.result_item.empty()) c.results.push_back(BareItem(item.result_item));
    for (const game::CompositeResult& more : item.more_results)
      c.results.push_back(BareItem(more.item));
    WalkOf(c, table);
    out.push_back(std::move(c));
  }
  return out;
}

// The chapter's composite items, read once per chapter.
inline const std::vector<ChapterComposite>& CompositesOf(const game::ChapterSpec& spec) {
  static std::map<const game::ChapterSpec*, std::vector<ChapterComposite>> read;
  auto it = read.find(&spec);
  if (it == read.end()) it = read.emplace(&spec, ChapterComposites(spec)).first;
  return it->second;
}

// One of them by its name; the first when none has it.
inline const ChapterComposite& CompositeOf(const game::ChapterSpec& spec, const std::string& name) {
  static const ChapterComposite none;
  const std::vector<ChapterComposite>& all = CompositesOf(spec);
  for (const ChapterComposite& c : all)
    if (c.composite == name) return c;
  return all.empty() ? none : all.front();
}

// Every source of the composites, the composite items' own included.
inline std::vector<ItemSource> CompositeSources(const std::vector<ChapterComposite>& composites) {
  std::vector<ItemSource> out;
  for (const ChapterComposite& c : composites) {
    if (c.picked) out.push_back({c.composite, {"get_" + c.composite}});
    out.insert(out.end(), c.parts.begin(), c.parts.end());
  }
  return out;
}

// The start room's stand-in: every source event puts its item in the bar;
// the operations named are journalled as "<room>.<operation>".
class CompositeGetsRoom : public StandInScene {
 public:
  CompositeGetsRoom(StandInRow row, ChapterJournal& journal, std::vector<ItemSource> sources,
                    const std::vector<std::string>& journalled)
      : StandInScene(row, journal), sources_(std::move(sources)) {
    ChapterJournal* j = &journal;
    for (const std::string& operation : journalled) {
      const std::string line = row.name + "." + operation;
      DefineOperation(operation, [this, j, line](const platform::Value&) {
        j->Add(line, world().platform().Now());
      });
    }
  }
  bool Init() override {
    for (const ItemSource& source : sources_)
      for (const std::string& event : source.events) Give(event, source);
    return StandInScene::Init();
  }

 private:
  void Give(const std::string& event, const ItemSource& source) {
    game::World& w = world();
    const std::string item = "inv_" + source.item;
    const std::string counted = source.events.size() > 1 ? source.item : std::string();
    w.hubs().cmn.AddSubscriber(
        event,
        [&w, item, counted] {
          w.hubs().interface.InventoryItemAdd(item, {});
          if (!counted.empty()) w.hubs().common_impl.CountInv(counted);
        },
        std::nullopt);
  }
  std::vector<ItemSource> sources_;
};

struct ChapterInvRigSetup {
  const game::ChapterSpec* spec = nullptr;
  // Operations of the start room a test counts, journalled.
  std::vector<std::string> journalled = {};
  // Items of the bar besides the composites' that the start room gives on
  // their events, live and on a load's replay (an item the inventory module
  // plays in a window of its own).
  std::vector<ItemSource> more_sources = {};
};

class ChapterInvRig : public CompositeWindowRig {
 public:
  explicit ChapterInvRig(const ChapterInvRigSetup& setup) : CompositeWindowRig(Setup(setup)) {}

  // How often the start room's journalled operation was called.
  int Calls(const std::string& operation) {
    const std::string line = Table().start_room + "." + operation;
    int n = 0;
    for (const std::string& text : journal().Texts()) n += text == line;
    return n;
  }

  // The item and its parts picked up, as their sources would.
  void GetAll(const ChapterComposite& c) {
    if (c.picked) Fire("get_" + c.composite);
    for (const ItemSource& part : c.parts)
      for (const std::string& event : part.events) Fire(event);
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
  // The picture's file name, without its folder.
  std::string Image(const std::string& item) {
    const platform::Value v = scene().GetParam(item, "res");
    const std::string res = v.is_string() ? v.get<std::string>() : std::string();
    const std::size_t cut = res.rfind('/');
    return cut == std::string::npos ? res : res.substr(cut + 1);
  }
  // Every object of the window and of the item's picture, with what a
  // player sees of it.
  std::map<std::string, std::string> Look(const ChapterComposite& c) {
    std::map<std::string, std::string> out;
    for (const std::string& root : {c.Window(), c.Item()})
      if (const platform::Object* o = scene().Find(root)) Collect(*o, out);
    out["image"] = Image(c.Item());
    return out;
  }

 private:
  static ChapterRigSetup Setup(const ChapterInvRigSetup& setup) {
    const game::ChapterSpec& spec = *setup.spec;
    ChapterRigSetup out = GameAssetsSetup(spec);
    // A test chapter plays in its own story, its assets over the game's.
    if (const CatalogueChapter* test = TestChapterOf(spec)) {
      out.laid_over = {test->own_assets};
      out.chapters = StoryOf(*test);
    }
    StandInRow start;
    for (const StandInRow& row : StandInsOf(spec))
      if (row.name == spec.start_room) start = row;
    std::vector<ItemSource> sources = CompositeSources(CompositesOf(spec));
    sources.insert(sources.end(), setup.more_sources.begin(), setup.more_sources.end());
    const std::vector<std::string> journalled = setup.journalled;
    out.content = [start, sources, journalled, &spec](platform::ModuleRegistry& r,
                                                      ChapterJournal& journal) {
      ChapterJournal* j = &journal;
      if (!start.path.empty())
        r.Register(start.path, [start, j, sources, journalled] {
          return std::make_unique<CompositeGetsRoom>(start, *j, sources, journalled);
        });
      game::RegisterChapterModules(r, spec);
    };
    return out;
  }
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
