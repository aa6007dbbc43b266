#pragma once
// What every chapter's inventory module shares: the composite runner its
// items play on, their `deploy_inventory` entries, and skip and reset as
// named no-ops (the buttons reach them by name too).
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_runner.h"
#include "game/levels/common/composite/inventory_setup.h"
#include "game/shared/protocols.h"

namespace game {

class ChapterInventoryModule : public LevelInventoryModule {
 public:
  explicit ChapterInventoryModule(std::string name);
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;

 protected:
  // Begins the inventory and makes a new runner; hooks go on it before the
  // items are set up.
  CompositeRunner& BeginComposites(const InventorySetUp& setup);
  // Replaces the items of `deploy_inventory` with these.
  void SetUpItems(std::vector<CompositeItem> items);
  static void AddDeclared(ContentDeclaration& to, const ContentDeclaration& more);
  static void AddDeclaredItems(ContentDeclaration& to, const std::vector<CompositeItem>& items);

  CompositeRunner& runner() { return *runner_; }

 private:
  std::unique_ptr<CompositeRunner> runner_;
};

}  // namespace game
