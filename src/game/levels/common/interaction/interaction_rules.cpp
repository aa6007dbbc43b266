/*
 * Composes the interaction services around one shared World and drives them in two steps. Publish
 * lets them fill their hub entries and define their named operations; Init then resets the notes
 * and game modes and links entries of `cmn` to those of `common_impl`.
 */
#include "game/levels/common/interaction/interaction_rules.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

InteractionRules::InteractionRules(World& world)
    : world_(world),
      locks_(world),
      notes_(world),
      texts_(world),
      wrong_use_(world),
      shortcuts_(world),
      gate_hover_(world),
      game_modes_(world),
      zones_(world),
      map_(world) {}

void InteractionRules::Publish(const GameModule::OperationDefiner& define) {
  locks_.Publish(define);
  notes_.Publish(define);
  texts_.Publish(define);
  wrong_use_.Publish(define);
  // Takes no definer: the shortcuts are reached through hub entries and registered actions, not
  // through named operations.
  shortcuts_.Publish();
  gate_hover_.Publish(define);
  game_modes_.Publish(define);
  zones_.Publish(define);
  map_.Publish(define);
}

void InteractionRules::Init() {
  notes_.Reset();
  game_modes_.Reset();
  PublishAliases();
}

void InteractionRules::PublishAliases() {
  Hubs& hubs = world_.hubs();
  const CommonImplInteraction& rules = hubs.common_impl;
  CmnInteraction& cmn = hubs.cmn;
  cmn.Lock.Reach(rules.Lock);
  cmn.CustomLock.Reach(rules.CustomLock);
  cmn.NoteSet.Reach(rules.NoteSet);
  cmn.NoteScale.Reach(rules.NoteScale);
  cmn.NoteScaleClose.Reach(rules.NoteScaleClose);
  cmn.NoteIsClose.Reach(rules.NoteIsClose);
  cmn.ShowBbt.Reach(rules.ShowBbt);
  cmn.CheckZz.Reach(rules.CheckZz);
}

}  // namespace game
