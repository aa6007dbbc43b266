#pragma once
// Chapter 1's inventory module `level1_inv`: its five composite items, the
// envelope and the multi-part counters. The envelope has neither skip nor
// reset.
#include <memory>
#include <string_view>

#include "game/levels/common/composite/chapter_inventory_module.h"
#include "game/levels/level1/level1_inv/envelope.h"

namespace game::level1 {

class Level1InvModule : public ChapterInventoryModule {
 public:
  static constexpr std::string_view kName = "level1_inv";
  static constexpr std::string_view kPath = "assets/levels/level1/mod_level1_inv";
  static constexpr std::string_view kChapter = "level1";
  static constexpr std::string_view kStudy = "rm_mediumsstudy";

  Level1InvModule();

  const Envelope* envelope() const { return envelope_.get(); }

 protected:
  InventoryTable Table() const override;
  void AddHooks(CompositeRunner& runner) override;
  // The envelope, which is no composite.
  void SetUpOwnItems() override;
  ContentDeclaration OwnItemsDeclared() const override;

 private:
  void SeeEthan();

  std::unique_ptr<Envelope> envelope_;
};

}  // namespace game::level1
