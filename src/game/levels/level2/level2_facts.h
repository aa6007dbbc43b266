#pragma once
// What the checks over every chapter know of chapter 2: its walkthrough's
// story, how the bot plays it, the saved games its start is measured with.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level2 {

ChapterFacts Level2Facts();

}  // namespace game::level2
