#pragma once
// The bonus chapter's inventory module `levelext_inv`: its composite items
// and the counters of its three items that come in several parts.
#include <string_view>

#include "game/levels/common/composite/chapter_inventory_module.h"

namespace game::levelext {

class LevelextInvModule : public ChapterInventoryModule {
 public:
  static constexpr std::string_view kName = "levelext_inv";
  static constexpr std::string_view kPath = "assets/levels/levelext/mod_levelext_inv";
  static constexpr std::string_view kChapter = "levelext";

  LevelextInvModule();

 protected:
  InventoryTable Table() const override;
  // The seven composite items the bar can hold, named for the walkthrough's
  // places while their tables are not all set up.
  ContentDeclaration OwnItemsDeclared() const override;
};

}  // namespace game::levelext
