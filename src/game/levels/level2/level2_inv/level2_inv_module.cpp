#include "game/levels/level2/level2_inv/level2_inv_module.h"

#include <array>
#include <map>
#include <string>

#include "game/levels/common/composite/inventory_setup.h"
#include "game/levels/common/content/content_actions.h"
#include "game/levels/level2/level2_inv/level2_composite_items.h"
#include "game/shared/world.h"

namespace game::level2 {

namespace {

// The multi-part items: slot name -> parts.
const std::map<std::string, int> kCounters = {{"stainedglasspart66", 6}};

// Given at every start of the chapter, in this order, without a flight.
constexpr std::array<const char*, 2> kStartItems = {"inv_potionofallseeing", "inv_iprightglove"};

}  // namespace

Level2InvModule::Level2InvModule() : LevelInventoryModule(std::string(kName)) {
  // The skip and reset buttons reach these by name too.
  DefineOperation("Skip", [](const platform::Value&) {});
  DefineOperation("Reset", [](const platform::Value&) {});
}

void Level2InvModule::Init() {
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
  deploy_inventory.clear();
  for (CompositeItem& item : Level2CompositeItems()) {
    deploy_inventory[item.composite] = CompositeRunner::Entry(item);
    runner_->SetUp(std::move(item));
  }
  EndInventory(w, setup);
  AddStartItems();
}

void Level2InvModule::AddStartItems() {
  const ContentActions act(world(), Name());
  for (const char* item : kStartItems) act.GiveItem({.item = item});
}

bool Level2InvModule::Skip(const std::string&) { return true; }
bool Level2InvModule::Reset(const std::string&) { return true; }

ContentDeclaration Level2InvModule::DeclaredContent() const {
  ContentDeclaration d{.objects = {"level2_inv", "level2_inv_hub", "level2_inv_deploy"}};
  auto add = [&d](const ContentDeclaration& more) {
    d.objects.insert(d.objects.end(), more.objects.begin(), more.objects.end());
    d.events.insert(d.events.end(), more.events.begin(), more.events.end());
    d.texts.insert(d.texts.end(), more.texts.begin(), more.texts.end());
  };
  for (const CompositeItem& item : Level2CompositeItems()) add(CompositeRunner::Declared(item));
  for (const char* item : kStartItems) d.objects.push_back(item);
  for (const auto& [key, parts] : kCounters) {
    d.objects.push_back("inv_" + key);
    for (int i = 1; i <= parts; ++i)
      d.objects.push_back("spr_" + key.substr(0, key.size() - 2) + std::to_string(i) +
                          std::to_string(parts));
  }
  return d;
}

}  // namespace game::level2
