#pragma once
// Chapter 2's inventory module `level2_inv`: its composite items, the
// stained-glass counter and the chapter's two start items.
#include <string_view>

#include "game/levels/common/composite/chapter_inventory_module.h"

namespace game::level2 {

class Level2InvModule : public ChapterInventoryModule {
 public:
  static constexpr std::string_view kName = "level2_inv";
  static constexpr std::string_view kPath = "assets/levels/level2/mod_level2_inv";
  static constexpr std::string_view kChapter = "level2";

  Level2InvModule();

 protected:
  InventoryTable Table() const override;
};

}  // namespace game::level2
