#pragma once
// The flow of composite items, written once for every chapter: binds each
// item's result sprite and use-place clicks, registers its hint records and
// its "_inv", "_beg", "_end" and result handlers (instant, so a chapter load
// replays them), and enters one use predicate per part step. A drop that the
// step takes plays the part animation under the input lock, then the build
// when it is the last part, then sets the step done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_tables.h"
#include "game/levels/common/content/content_actions.h"
#include "game/shared/content_declaration.h"
#include "game/shared/game_module.h"
#include "game/shared/protocols.h"

namespace game {

class World;

class CompositeRunner {
 public:
  using PredicateDefiner = std::function<void(std::string, GameModule::Predicate)>;
  struct Definers {
    PredicateDefiner predicate;
    GameModule::OperationDefiner operation;
  };
  static constexpr const char* kWindowRoom = "int_deploy_inv";
  static constexpr const char* kGetSound = "audio/aud_get_inv_sfx";

  CompositeRunner(World& world, std::string chapter, Definers definers)
      : world_(world),
        act_(world, chapter + "_inv"),
        stage_(world, std::move(chapter)),
        definers_(std::move(definers)) {}

  // Sets the item up; the runner keeps its own copy.
  void SetUp(CompositeItem item);
  const CompositeStage& stage() const { return stage_; }

  // Its `deploy_inventory` entry: the step events and the result event.
  static DeployInventoryEntry Entry(const CompositeItem& item);
  // What the item's tables name.
  static ContentDeclaration Declared(const CompositeItem& item);

  // The common result steps: done and fired, the get sound, the window's close check.
  void GrantResult(const std::string& result_event);

 private:
  void Bind(const std::string& object, std::function<void()> click);
  void RegisterHints(const CompositeItem& item);
  void Subscribe(const CompositeItem& item, const CompositePart& part);
  void OnInv(const CompositeItem& item, const CompositePart& part);
  void OnBeg(const CompositePart& part);
  bool Use(const CompositeItem& item, const CompositePart& part);
  void PartEnded(const CompositeItem& item, const CompositePart& part);
  void Finish(const std::string& step);
  void React(const CompositeReaction& reaction);
  void TakeResult(const CompositeItem& item);

  World& world_;
  ContentActions act_;
  CompositeStage stage_;
  Definers definers_;
  // Stable addresses: the handlers hold on to their item and part.
  std::vector<std::unique_ptr<CompositeItem>> items_;
};

}  // namespace game
