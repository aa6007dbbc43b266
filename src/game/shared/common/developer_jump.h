#pragma once
// A developer jump to a chapter (the F-keys, the console's chapter keys)
// changes the record and switches; the next save would keep what it wrote.
// So it goes only to a chapter this build holds, and only for a player's own
// profile: a refused jump changes nothing.
#include <string_view>

namespace game {

class World;

enum class JumpVerdict { Go, ChapterNotBuilt, NoProfile };

JumpVerdict JudgeJump(World& world, std::string_view level);

// The verdict, with a trace line when it is a refusal; without a profile the
// main menu asks for a player, as a developer start does.
bool AllowJump(World& world, std::string_view level);

}  // namespace game
