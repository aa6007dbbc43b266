#pragma once
// Where a saved run goes on. A run names only the chapters of its own
// progress type and their rooms: a chapter of another type would load with
// that type's run current, and the next save would move that run's place.
#include <optional>
#include <string>

namespace game {

class World;

// The chapter the run of `type` continues in: its saved chapter when that is
// one of its type, else the first of its type, with a trace; a saved room
// that is no room of that chapter is dropped with a trace, so the chapter
// starts at its first room. None, with a trace, when the game has no chapter
// of the type.
std::optional<std::string> CheckedRunChapter(World& world, const std::string& type);

}  // namespace game
