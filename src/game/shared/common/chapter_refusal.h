#pragma once
// A chapter that cannot start (its walkthrough or its scene data refused):
// one trace line, back to the menu, the in-memory record put back to the
// stored one, and the store left as at a launch, with no record loaded: no
// save writes what the menu set up for the start (the run begun, the mode
// chosen), what the start changed, or what the menu's start changes before
// it loads the record again.
#include <string>

namespace game {

class World;

void RefuseChapter(World& world, const std::string& level, const std::string& why);

}  // namespace game
