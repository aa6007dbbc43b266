#include "game/levels/common/composite/chapter_inventory_module.h"

#include "game/shared/world.h"

namespace game {

ChapterInventoryModule::ChapterInventoryModule(std::string name)
    : LevelInventoryModule(std::move(name)) {
  DefineOperation("Skip", [](const platform::Value&) {});
  DefineOperation("Reset", [](const platform::Value&) {});
}

bool ChapterInventoryModule::Skip(const std::string&) { return true; }
bool ChapterInventoryModule::Reset(const std::string&) { return true; }

CompositeRunner& ChapterInventoryModule::BeginComposites(const InventorySetUp& setup) {
  World& w = world();
  BeginInventory(w, setup);
  runner_ = std::make_unique<CompositeRunner>(
      w, setup.chapter,
      CompositeRunner::Definers{[this](std::string name, Predicate op) {
                                  DefinePredicate(std::move(name), std::move(op));
                                },
                                [this](std::string name, Operation op) {
                                  DefineOperation(std::move(name), std::move(op));
                                }});
  deploy_inventory.clear();
  return *runner_;
}

void ChapterInventoryModule::SetUpItems(std::vector<CompositeItem> items) {
  for (CompositeItem& item : items) {
    deploy_inventory[item.composite] = CompositeRunner::Entry(item);
    runner_->SetUp(std::move(item));
  }
}

void ChapterInventoryModule::AddDeclared(ContentDeclaration& to, const ContentDeclaration& more) {
  to.objects.insert(to.objects.end(), more.objects.begin(), more.objects.end());
  to.events.insert(to.events.end(), more.events.begin(), more.events.end());
  to.texts.insert(to.texts.end(), more.texts.begin(), more.texts.end());
}

void ChapterInventoryModule::AddDeclaredItems(ContentDeclaration& to,
                                              const std::vector<CompositeItem>& items) {
  for (const CompositeItem& item : items) AddDeclared(to, CompositeRunner::Declared(item));
}

}  // namespace game
