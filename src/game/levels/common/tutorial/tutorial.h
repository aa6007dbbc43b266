#pragma once
// The tutorial pages shown the first time the player meets a feature. The
// answers live in the profile's `tutorial` record; the page table lives for
// one world, from the chapter start that builds it.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/tutorial/tutorial_pages.h"
#include "game/shared/game_module.h"
#include "platform/value.h"

namespace game {

class World;

class Tutorial {
 public:
  explicit Tutorial(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  void TutorialSetParams();
  void TutorialShow(const std::string& page);
  void Tutorial_Click(const std::string& button_id);
  void TutorialSetShown(const std::string& page);
  bool IsTutorialShown(const std::string& page) const;
  bool IsTutorialStart() const;
  bool IsTutorialDone() const;

 private:
  void PublishHub();
  bool ModeAllows() const;
  // The first rule that refuses the page, or none.
  std::optional<std::string> Refusal(const std::string& page) const;
  void ShowButtons(int no);
  void Answer();
  platform::Value* Record() const;
  platform::Value* State() const;
  int Field(const platform::Value* record, std::string_view key) const;

  World& world_;
  std::optional<TutorialPages> pages_;
};

}  // namespace game
