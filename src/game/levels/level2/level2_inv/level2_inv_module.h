#pragma once
// Chapter 2's inventory module `level2_inv`: its composite items, their
// `deploy_inventory`, the stained-glass counter, the phone adaptation of its
// item hub and the chapter's two start items.
#include <memory>
#include <string_view>

#include "game/levels/common/composite/chapter_inventory_module.h"

namespace game::level2 {

class Level2InvModule : public ChapterInventoryModule {
 public:
  static constexpr std::string_view kName = "level2_inv";
  static constexpr std::string_view kPath = "assets/levels/level2/mod_level2_inv";
  static constexpr std::string_view kChapter = "level2";

  Level2InvModule();
  void Init() override;
  ContentDeclaration DeclaredContent() const override;

 private:
  void AddStartItems();
};

}  // namespace game::level2
