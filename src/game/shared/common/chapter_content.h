#pragma once
// At a chapter's start, the modules of its world against the scene data the
// world has just loaded: the content tests' check (content_check.h) on the
// live world, so a damaged room file refuses the chapter instead of leaving
// the player in a room that cannot be left.
#include <string>
#include <vector>

#include "game/shared/content_check.h"

namespace game {

class World;

// The faults of every module of the chapter folder `level` (its scene
// modules, its inventory, the chapter module) the world was asked to load:
// a listed module that cannot be made, a scene file that did not load, a
// declared object missing from the scene (a room declares its exits, its
// zones' gates and backs and what its rows name), an object that the hint
// record of a walkthrough step points at, and each faulty handler of the
// modules' scene files (checked against the live action registry and
// modules). Runs once the chapter's modules are initialised, before any
// handler is replayed.
std::vector<ContentFault> CheckChapterWorld(World& world, const std::string& level);

}  // namespace game
