#pragma once
// The flow of composite items, written once for every chapter: binds each
// item's result sprite and use-place clicks, registers its hint records and
// its "_inv", "_beg", "_end" and result handlers (instant, so a chapter load
// replays them), and enters one use predicate per part step. Every "_end"
// sets the item's pose rows that stand with the steps done. A drop that the
// step takes plays the part animation under the input lock, then the build
// when it is the last part, then sets the step done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/composite/composite_tables.h"
#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/step_runner.h"
#include "game/shared/content_declaration.h"
#include "game/shared/game_module.h"
#include "game/shared/protocols.h"

namespace game {

class World;

class CompositeRunner : private StepOwner {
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
        owner_(chapter + "_inv"),
        act_(world, owner_),
        stage_(world, std::move(chapter)),
        definers_(std::move(definers)) {}

  // Sets the item up; the runner keeps its own copy.
  void SetUp(CompositeItem item);
  const CompositeStage& stage() const { return stage_; }
  // A hook the items' steps call by name, for what steps cannot say.
  void AddHook(std::string name, StepFn hook) { steps_.AddHook(std::move(name), std::move(hook)); }
  // Plays steps on the window contents (the envelope's sequences).
  void Play(const Steps& steps, StepFn end = {}) { steps_.Run(steps, std::move(end)); }

  // Its `deploy_inventory` entry: the step events and the result event.
  static DeployInventoryEntry Entry(const CompositeItem& item);
  // What the item's tables name.
  static ContentDeclaration Declared(const CompositeItem& item);

  // The common result steps: done and fired, the get sound, the window's close check.
  void GrantResult(const std::string& result_event);

 private:
  World& StepWorld() const override { return world_; }
  std::string StepOwnerName() const override { return owner_; }
  void Bind(const std::string& object, std::function<void()> click);
  void RegisterHints(const CompositeItem& item);
  void Subscribe(const CompositeItem& item, const CompositePart& part);
  void SetUpResults(const CompositeItem& item);
  void SetUpClicks(const CompositeItem& item);
  bool Holds(const CompositeImageCase& image) const;
  // The picture the rule gives with the steps done now; an empty image keeps it.
  CompositeImageCase PictureAfter(const CompositeImageRule& rule) const;
  void OnInv(const CompositeItem& item, const CompositePart& part);
  void OnBeg(const CompositePart& part);
  // Whether the row stands with the steps done now.
  bool Stands(const CompositeItem& item, const CompositePose& pose) const;
  // The "_end" handler of every part: the rows that stand, in table order.
  void Pose(const CompositeItem& item);
  bool Use(const CompositeItem& item, const CompositePart& part);
  void PlayPart(const CompositePart& part, CompositeStage::EndFn end);
  void PartEnded(const CompositeItem& item, const CompositePart& part);
  void Finish(const std::string& step);
  void React(const CompositeReaction& reaction);
  void TakeResult(const CompositeItem& item);
  void TakeMore(const CompositeResult& result);
  // A click step live: its animation in place of the part's, the gleams
  // fading from this step to the next, then the step done and fired.
  void Click(const CompositeItem& item, std::size_t at);
  void ClickEnded(const CompositeItem& item, std::size_t at);
  // A click step's handler: what stands once it is done.
  void Clicked(const CompositeItem& item, std::size_t at);
  void Gleam(const CompositeClick& click, const std::optional<std::string>& sound);

  World& world_;
  std::string owner_;
  ContentActions act_;
  StepRunner steps_{*this};
  CompositeStage stage_;
  Definers definers_;
  // Stable addresses: the handlers hold on to their item and part.
  std::vector<std::unique_ptr<CompositeItem>> items_;
};

}  // namespace game
