#pragma once
// What the menu rooms' tests over the catalogue need of one chapter, beyond
// what its table gives: how a player wins each of its scenes in a mystery
// room replay, what the story's win gives that a replay never may, and what
// its expedition cards hold. Declared in the chapter's test row.
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class ReplayRig;

// A scene or game of the chapter as a replay plays it to its win.
struct ReplayPlay {
  std::string module;
  std::function<void(ReplayRig&)> play = {};
  // The events of what the story's win of it gives, never the replay's.
  std::vector<std::string> rewards = {};
};

// One card of the chapter's expedition, in the expedition's order.
struct ExpeditionCard {
  std::string room;
  // The collectibles the room holds: its puzzle piece's event, and its
  // item's (empty: it has none).
  std::string piece = {};
  std::string item = {};
  // The zones a visit leaves open while a collectible of the room is not
  // found: they still hold it.
  std::vector<std::string> zones_holding = {};
};

struct ChapterMenuRow {
  // Its scenes played by clicks, and the games a skip alone does not win
  // or that give rewards; any other game is played by the skip.
  std::vector<ReplayPlay> replays = {};
  // The items the chapter's scenes and games hand over in its run.
  std::vector<std::string> reward_items = {};
  // Its cards, each with the collectibles its table's rows give the room.
  std::vector<ExpeditionCard> expedition_cards = {};
  // The collectibles the expedition's tests leave unfound in the won game:
  // a piece and an item of its cards.
  std::vector<std::string> never_found = {};
  // Why a visit to its cards cannot show its rooms finished yet; empty:
  // every card can.
  std::string expedition_unfinished = {};
};

}  // namespace testing_support
