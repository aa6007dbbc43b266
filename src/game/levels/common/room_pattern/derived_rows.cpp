// The rows a room's own rows imply, added once the room has described itself:
// use places deleted, room copies of pick-ups, handlers held to their event,
// reactions, the collectible, rewards, dialogue names and the map locks of
// the rooms a first entry closes.
#include "game/levels/common/room_pattern/derived_rows.h"

#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

namespace names = room_names;

namespace {

std::string PlaceOf(const UseSpec& use, const std::string& room) {
  if (!use.place.empty()) return use.place;
  const std::string item = use.item.empty() ? names::ItemOf(use.event) : use.item;
  return names::UsePlace(use.zone.empty() ? room : use.zone, item);
}

// The use's place goes last in the end where it lies, before any joint's part.
void DerivePlaces(RoomSpec& spec) {
  for (UseSpec& use : spec.uses) {
    if (use.keep_place) continue;
    EndState& end = use.zone.empty() ? use.room_end : use.zone_end;
    end.push_back(Delete(PlaceOf(use, spec.room)));
  }
}

void DeriveCopies(RoomSpec& spec) {
  for (GetSpec& get : spec.gets)
    if (!get.copy.empty())
      get.room_end.insert(get.room_end.begin(),
                          Delete(names::RoomCopy(spec.room, get.zone, get.copy)));
}

void DeriveWhileDone(RoomSpec& spec) {
  for (HandlerSpec& handler : spec.handlers)
    if (handler.while_done) handler.end = {When(handler.event, std::move(handler.end))};
}

void DeriveReactions(RoomSpec& spec) {
  if (!spec.use_reactions) return;
  for (const UseSpec& use : spec.uses) {
    if (!use.reacts) continue;
    ReactionSpec reaction = use.reaction;
    if (reaction.place.empty()) reaction.place = PlaceOf(use, spec.room);
    spec.reactions.push_back(std::move(reaction));
  }
}

void DeriveCollectible(RoomSpec& spec) {
  if (!spec.collectibles.item) return;
  const CollectibleSpec& collectible = *spec.collectibles.item;
  const std::string picture = names::CollectPicture(spec.room);
  spec.binds.push_back({picture, {steps::Collect(collectible.event)}});
  EndState end = {Delete(picture)};
  end.insert(end.end(), collectible.room_end.begin(), collectible.room_end.end());
  spec.handlers.push_back({.event = collectible.event, .end = std::move(end)});
}

void DeriveRewards(RoomSpec& spec) {
  for (const RewardsSpec& rewards : spec.rewards) {
    for (const RewardSpec& reward : rewards.rewards) {
      std::vector<std::string> others;
      for (const RewardSpec& other : rewards.rewards)
        if (other.event != reward.event) others.push_back(other.event);
      spec.handlers.push_back(
          {.event = reward.event,
           .end = {Delete(reward.picture), WhenAll(others, {Delete(rewards.gate)})}});
    }
  }
}

// The rooms a first entry closes are locked on the map, in their order,
// after its own steps.
void DeriveClosedRooms(RoomSpec& spec) {
  for (const std::string& room : spec.first_visit.closes)
    spec.first_visit.end.push_back(MapLock(names::Bare(room)));
}

void DeriveDialogues(RoomSpec& spec) {
  for (DialogueRow& row : spec.dialogues) {
    if (row.event.empty()) row.event = names::DialogueEvent(row.name);
    if (row.speaker.empty()) row.speaker = names::Speaker(row.name);
  }
}

}  // namespace

void DeriveRows(RoomSpec& spec) {
  DerivePlaces(spec);
  DeriveCopies(spec);
  DeriveWhileDone(spec);
  DeriveReactions(spec);
  DeriveCollectible(spec);
  DeriveRewards(spec);
  DeriveDialogues(spec);
  DeriveClosedRooms(spec);
}

}  // namespace game
