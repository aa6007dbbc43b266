/*
 * Sets up a chapter's inventory from the table its derived class returns. Init opens the inventory
 * with a new composite runner, feeds it the items, adds the chapter's own ones, closes the set-up
 * and then gives the start items. DeclaredContent walks the same table without a runner and lists
 * the names the inventory uses, so the two must stay in step.
 */
#include "game/levels/common/composite/chapter_inventory_module.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game {

namespace {

// Appends without removing duplicates, so a name declared by two items appears twice.
void AddDeclared(ContentDeclaration& to, const ContentDeclaration& more) {
  to.objects.insert(to.objects.end(), more.objects.begin(), more.objects.end());
  to.events.insert(to.events.end(), more.events.begin(), more.events.end());
  to.texts.insert(to.texts.end(), more.texts.begin(), more.texts.end());
}

// The slot's counter and the pictures of its parts ("spr_thorns14" ..
// "spr_thorns44" of "thorns44").
void AddCounterDeclared(ContentDeclaration& to, const std::string& slot, int parts) {
  to.objects.push_back("inv_" + slot);
  // Cuts the part number and the part count off the slot name, so a slot must end in exactly two
  // such characters: "thorns44" leaves "thorns", and the loop puts back 1 to 4 followed by 4.
  const std::string item = slot.substr(0, slot.size() - 2);
  for (int i = 1; i <= parts; ++i)
    to.objects.push_back("spr_" + item + std::to_string(i) + std::to_string(parts));
}

}  // namespace

ChapterInventoryModule::ChapterInventoryModule(std::string name)
    : LevelInventoryModule(std::move(name)) {
  DefineOperation("Skip", [](const platform::Value&) {});
  DefineOperation("Reset", [](const platform::Value&) {});
}

bool ChapterInventoryModule::Skip(const std::string&) { return true; }
bool ChapterInventoryModule::Reset(const std::string&) { return true; }
void ChapterInventoryModule::AddHooks(CompositeRunner&) {}

// The hooks go in before the items whose steps call them by name. SetUpItems moves the items out
// of the table, so `table.items` must not be read after it; the start items are still intact for
// the last step.
void ChapterInventoryModule::Init() {
  InventoryTable table = Table();
  const InventorySetUp setup{
      .chapter = table.chapter, .module = Name(), .counters = table.counters};
  AddHooks(BeginComposites(setup));
  SetUpItems(std::move(table.items));
  SetUpOwnItems();
  EndInventory(world(), setup);
  GiveStartItems(table.start_items);
}

// Builds its own table and calls only static functions of the runner, so it works before Init has
// made one.
ContentDeclaration ChapterInventoryModule::DeclaredContent() const {
  const InventoryTable table = Table();
  ContentDeclaration d{.objects = {Name(), Name() + "_hub", Name() + "_deploy"}};
  for (const CompositeItem& item : table.items) AddDeclared(d, CompositeRunner::Declared(item));
  AddDeclared(d, OwnItemsDeclared());
  d.objects.insert(d.objects.end(), table.start_items.begin(), table.start_items.end());
  for (const auto& [slot, parts] : table.counters) AddCounterDeclared(d, slot, parts);
  return d;
}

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
  // Entries of an earlier start are dropped here, before SetUpItems adds the current ones.
  deploy_inventory.clear();
  return *runner_;
}

void ChapterInventoryModule::SetUpItems(std::vector<CompositeItem> items) {
  for (CompositeItem& item : items) {
    // The entry has to be taken before the next line moves the item away. An unlisted item is
    // still set up and playable but gets no entry.
    if (item.listed) deploy_inventory[item.composite] = CompositeRunner::Entry(item);
    runner_->SetUp(std::move(item));
  }
}

void ChapterInventoryModule::GiveStartItems(const std::vector<std::string>& items) {
  const ContentActions act(world(), Name());
  for (const std::string& item : items) act.GiveItem({.item = item});
}

}  // namespace game
