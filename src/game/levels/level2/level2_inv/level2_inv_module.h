#pragma once
// Chapter 2's inventory module `level2_inv`: its composite items, their
// `deploy_inventory`, the stained-glass counter, the phone adaptation of its
// item hub and the chapter's two start items.
#include <memory>
#include <string_view>

#include "game/levels/common/composite/composite_runner.h"
#include "game/shared/protocols.h"

namespace game::level2 {

class Level2InvModule : public LevelInventoryModule {
 public:
  static constexpr std::string_view kName = "level2_inv";
  static constexpr std::string_view kPath = "assets/levels/level2/mod_level2_inv";
  static constexpr std::string_view kChapter = "level2";

  Level2InvModule();
  void Init() override;
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;
  ContentDeclaration DeclaredContent() const override;

 private:
  void AddStartItems();

  std::unique_ptr<CompositeRunner> runner_;
};

}  // namespace game::level2
