/*
 * Supplies what is particular to this chapter's inventory: the table of counters and composite
 * items, the hook that brings Ethan in, and the envelope, which has its own class and is set up
 * apart from the table.
 */
#include "game/levels/level1/level1_inv/level1_inv_module.h"

#include "game/levels/common/content/content_actions.h"
#include "game/levels/level1/level1_inv/level1_composite_items.h"
#include "game/shared/world.h"

namespace game::level1 {

Level1InvModule::Level1InvModule() : ChapterInventoryModule(std::string(kName)) {}

// The envelope comes after these.
InventoryTable Level1InvModule::Table() const {
  return {.chapter = std::string(kChapter),
          .counters = {{"thronefragment33", 3}, {"lockelement33", 3}, {"thorns44", 4}},
          .items = {EmptyVesselsItem(), RitualBoxItem(), SpellOfPresenceItem(), LeadItem(),
                    SedativeSachetItem()}};
}

void Level1InvModule::AddHooks(CompositeRunner& runner) {
  runner.AddHook(kSeeEthan, [this] { SeeEthan(); });
}

void Level1InvModule::SetUpOwnItems() {
  // The envelope keeps references to the world and the runner, so both must outlive it.
  envelope_ = std::make_unique<Envelope>(world(), runner());
  envelope_->Init(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
  deploy_inventory["ipenvelope"] = Envelope::Entry();
}

ContentDeclaration Level1InvModule::OwnItemsDeclared() const { return Envelope::Declared(); }

// In the study the entrance starts at once; elsewhere the travel there
// starts it, through the study's own opening check.
void Level1InvModule::SeeEthan() {
  World& w = world();
  const std::string study(kStudy);
  const ContentActions act(w, Name());
  // Outside the study this only travels; the operation below is called just when the player is
  // already there.
  if (act.CurrentRoom() != study) {
    act.Travel(study);
    return;
  }
  const GameModule* room = w.Find(study);
  // A study that is not found and an operation that reports failure end in the same log line.
  if (!room || !room->CallOperation("see_ethan_start"))
    w.log().Write("level1_inv: no see_ethan_start of " + study);
}

}  // namespace game::level1
