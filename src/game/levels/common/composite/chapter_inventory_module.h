#pragma once
// What every chapter's inventory module shares: the composite runner its
// items play on, their `deploy_inventory` entries, the multi-part counters,
// the start items, and skip and reset as named no-ops (the buttons reach
// them by name too). A chapter's module gives only its table of items.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_runner.h"
#include "game/levels/common/composite/inventory_setup.h"
#include "game/shared/protocols.h"

namespace game {

// A chapter's inventory: what its module sets up at every start.
struct InventoryTable {
  std::string chapter;  // the chapter's name
  // The multi-part items: slot name ("thorns44") -> parts.
  std::map<std::string, int> counters = {};
  // The composite items, in the order they are set up.
  std::vector<CompositeItem> items = {};
  // Given at every start of the chapter, in this order, without a flight.
  std::vector<std::string> start_items = {};
};

class ChapterInventoryModule : public LevelInventoryModule {
 public:
  explicit ChapterInventoryModule(std::string name);
  void Init() final;
  ContentDeclaration DeclaredContent() const final;
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;
  // The chapter's table as it stands, for the content checks.
  InventoryTable Contents() const { return Table(); }

 protected:
  // Made afresh at every start and declaration.
  virtual InventoryTable Table() const = 0;
  // Hooks the items' steps call by name, before the items are set up.
  virtual void AddHooks(CompositeRunner& runner);
  // An item of the chapter's own that is not a composite, after the others.
  virtual void SetUpOwnItems() {}
  virtual ContentDeclaration OwnItemsDeclared() const { return {}; }

  CompositeRunner& runner() { return *runner_; }

 private:
  // Begins the inventory and makes a new runner.
  CompositeRunner& BeginComposites(const InventorySetUp& setup);
  // Replaces the items of `deploy_inventory` with these.
  void SetUpItems(std::vector<CompositeItem> items);
  void GiveStartItems(const std::vector<std::string>& items);

  std::unique_ptr<CompositeRunner> runner_;
};

}  // namespace game
