/*
 * Describes the false wall's search as data for OrderedSearch, which gets each find's objects
 * through the two function pointers.
 */
#include "game/levels/level1/rm_basementcorridor/fakewall_search.h"

#include <nlohmann/json.hpp>

namespace game::level1 {

namespace {

// The find whose object lies on the map's overlay.
constexpr int kOverlayFind = 5;

std::string Overlay(int k) { return k == kOverlayFind ? "spr_fakewall_over_map" : ""; }

}  // namespace

// Static because the constructor passes the result to its base before the object exists; the
// room's tables also call it without an instance.
OrderedSearchSpec FakewallSearch::Spec() {
  return {.name = kName,
          .zone = kZone,
          .win_event = kWinEvent,
          .opener = kOpener,
          .what = "the false wall",
          .finds = {.tasks = kTasks, .object = &Object, .order = FindOrder::Any},
          .also_gone = &Overlay,
          .panel_size = game::SearchPanelSize{.w = 70, .h = 300}};
}

}  // namespace game::level1
