#include "game/levels/level1/level1_inv/level1_inv_module.h"

#include <map>
#include <vector>

#include "game/levels/common/composite/inventory_setup.h"
#include "game/levels/common/content/content_actions.h"
#include "game/levels/level1/level1_inv/level1_composite_items.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

// The multi-part items: slot name -> parts.
const std::map<std::string, int> kCounters = {
    {"thronefragment33", 3}, {"lockelement33", 3}, {"thorns44", 4}};

// In the order Init sets them up; the envelope comes last.
std::vector<CompositeItem> PartItems() {
  return {EmptyVesselsItem(), RitualBoxItem(), SpellOfPresenceItem(), LeadItem(),
          SedativeSachetItem()};
}

}  // namespace

Level1InvModule::Level1InvModule() : LevelInventoryModule(std::string(kName)) {
  // The skip and reset buttons reach these by name too.
  DefineOperation("Skip", [](const platform::Value&) {});
  DefineOperation("Reset", [](const platform::Value&) {});
}

void Level1InvModule::Init() {
  World& w = world();
  const std::string chapter(kChapter);
  const InventorySetUp setup{
      .chapter = chapter, .module = std::string(kName), .counters = kCounters};
  BeginInventory(w, setup);
  runner_ = std::make_unique<CompositeRunner>(
      w, chapter,
      CompositeRunner::Definers{[this](std::string name, Predicate op) {
                                  DefinePredicate(std::move(name), std::move(op));
                                },
                                [this](std::string name, Operation op) {
                                  DefineOperation(std::move(name), std::move(op));
                                }});
  runner_->AddHook(kSeeEthan, [this] { SeeEthan(); });
  deploy_inventory.clear();
  for (CompositeItem& item : PartItems()) {
    deploy_inventory[item.composite] = CompositeRunner::Entry(item);
    runner_->SetUp(std::move(item));
  }
  envelope_ = std::make_unique<Envelope>(w, *runner_);
  envelope_->Init(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
  deploy_inventory["ipenvelope"] = Envelope::Entry();
  EndInventory(w, setup);
}

bool Level1InvModule::Skip(const std::string&) { return true; }
bool Level1InvModule::Reset(const std::string&) { return true; }

// In the study the entrance starts at once; elsewhere the travel there
// starts it, through the study's own opening check.
void Level1InvModule::SeeEthan() {
  World& w = world();
  const std::string study(kStudy);
  const ContentActions act(w, Name());
  if (act.CurrentRoom() != study) {
    act.Travel(study);
    return;
  }
  const GameModule* room = w.Find(study);
  if (!room || !room->CallOperation("see_ethan_start"))
    w.log().Write("level1_inv: no see_ethan_start of " + study);
}

ContentDeclaration Level1InvModule::DeclaredContent() const {
  ContentDeclaration d{.objects = {"level1_inv", "level1_inv_hub", "level1_inv_deploy"}};
  auto add = [&d](const ContentDeclaration& more) {
    d.objects.insert(d.objects.end(), more.objects.begin(), more.objects.end());
    d.events.insert(d.events.end(), more.events.begin(), more.events.end());
    d.texts.insert(d.texts.end(), more.texts.begin(), more.texts.end());
  };
  for (const CompositeItem& item : PartItems()) add(CompositeRunner::Declared(item));
  add(Envelope::Declared());
  for (const auto& [key, parts] : kCounters) d.objects.push_back("inv_" + key);
  return d;
}

}  // namespace game::level1
