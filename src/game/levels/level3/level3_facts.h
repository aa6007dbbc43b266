#pragma once
// What the checks over every chapter know of chapter 3: its walkthrough's
// story, how the bot plays it, what its start shows.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level3 {

ChapterFacts Level3Facts();

}  // namespace game::level3
