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

Level2InvModule::Level2InvModule() : ChapterInventoryModule(std::string(kName)) {}

void Level2InvModule::Init() {
  World& w = world();
  const std::string chapter(kChapter);
  const InventorySetUp setup{
      .chapter = chapter, .module = std::string(kName), .counters = kCounters};
  BeginComposites(setup);
  SetUpItems(Level2CompositeItems());
  EndInventory(w, setup);
  AddStartItems();
}

void Level2InvModule::AddStartItems() {
  const ContentActions act(world(), Name());
  for (const char* item : kStartItems) act.GiveItem({.item = item});
}

ContentDeclaration Level2InvModule::DeclaredContent() const {
  ContentDeclaration d{.objects = {"level2_inv", "level2_inv_hub", "level2_inv_deploy"}};
  AddDeclaredItems(d, Level2CompositeItems());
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
