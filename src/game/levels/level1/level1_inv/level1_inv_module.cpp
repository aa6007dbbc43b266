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

Level1InvModule::Level1InvModule() : ChapterInventoryModule(std::string(kName)) {}

void Level1InvModule::Init() {
  World& w = world();
  const std::string chapter(kChapter);
  const InventorySetUp setup{
      .chapter = chapter, .module = std::string(kName), .counters = kCounters};
  BeginComposites(setup).AddHook(kSeeEthan, [this] { SeeEthan(); });
  SetUpItems(PartItems());
  envelope_ = std::make_unique<Envelope>(w, runner());
  envelope_->Init(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
  deploy_inventory["ipenvelope"] = Envelope::Entry();
  EndInventory(w, setup);
}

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
  AddDeclaredItems(d, PartItems());
  AddDeclared(d, Envelope::Declared());
  for (const auto& [key, parts] : kCounters) d.objects.push_back("inv_" + key);
  return d;
}

}  // namespace game::level1
