#pragma once
// Chapter 1's inventory module `level1_inv`: its six composite items, their
// `deploy_inventory`, the multi-part counters and the phone adaptation of
// its item hub. The envelope has neither skip nor reset.
#include <memory>
#include <string_view>

#include "game/levels/common/composite/composite_runner.h"
#include "game/levels/level1/level1_inv/envelope.h"
#include "game/shared/protocols.h"

namespace game::level1 {

class Level1InvModule : public LevelInventoryModule {
 public:
  static constexpr std::string_view kName = "level1_inv";
  static constexpr std::string_view kPath = "assets/levels/level1/mod_level1_inv";
  static constexpr std::string_view kChapter = "level1";
  static constexpr std::string_view kStudy = "rm_mediumsstudy";

  Level1InvModule();
  void Init() override;
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;
  ContentDeclaration DeclaredContent() const override;

  const Envelope* envelope() const { return envelope_.get(); }

 private:
  void SeeEthan();

  std::unique_ptr<CompositeRunner> runner_;
  std::unique_ptr<Envelope> envelope_;
};

}  // namespace game::level1
