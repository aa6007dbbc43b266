#pragma once
// Chapter 3's inventory module `level3_inv`: its composite items, the
// mirror-shard and chandelier-stick counters and the chapter's three start
// items.
#include <string_view>

#include "game/levels/common/composite/chapter_inventory_module.h"

namespace game::level3 {

class Level3InvModule : public ChapterInventoryModule {
 public:
  static constexpr std::string_view kName = "level3_inv";
  static constexpr std::string_view kPath = "assets/levels/level3/mod_level3_inv";
  static constexpr std::string_view kChapter = "level3";

  Level3InvModule();

 protected:
  InventoryTable Table() const override;
};

}  // namespace game::level3
