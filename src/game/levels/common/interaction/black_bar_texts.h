#pragma once
// Black-bar texts: one-line remarks, with numbered variants shown in turn or
// at random; the turn is kept in the profile (`bbt`), so it goes on across
// restarts. Hardcore, and custom without texts, show none.
#include <optional>
#include <string>

#include "game/shared/game_module.h"
#include "game/shared/hubs/bbt_options.h"
#include "platform/value.h"

namespace game {

class World;

class BlackBarTexts {
 public:
  explicit BlackBarTexts(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  void ShowBbt(const std::string& id, const BbtOptions& options);

 private:
  bool ModeShowsTexts() const;
  static int VariantCount(const std::optional<platform::Value>& count);
  void TraceMissingText(const std::string& id) const;
  void InsertModeStep(const std::string& id);
  int NextInTurn(const std::string& id, int count);
  int NextAtRandom(const std::string& id, int count);

  World& world_;
};

}  // namespace game
