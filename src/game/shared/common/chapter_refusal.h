#pragma once
// A chapter that cannot start (its walkthrough or its scene data refused, or
// no player to save for): one trace line, back to the menu, the in-memory
// record put back to the stored one, and the store left as at a launch,
// with no record loaded: no save writes what the menu set up for the start
// (the run begun, the mode chosen), what the start changed, or what the
// menu's start changes before it loads the record again.
#include <string>

namespace game {

class World;

void RefuseChapter(World& world, const std::string& level, const std::string& why);

// Every chapter is played by a player: while no profile is current none
// starts, and the menu asks for a player instead.
bool HasCurrentProfile(const World& world);
// Instead of a switch to `level` while no profile is current: in the menu
// the profile check opens the add-profile dialog; elsewhere the switch goes
// to the menu as at a launch, whose start-up checks ask.
void AskForProfileInstead(World& world, const std::string& level);

}  // namespace game
