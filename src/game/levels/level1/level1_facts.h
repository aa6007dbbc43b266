#pragma once
// What the checks over every chapter know of chapter 1: its walkthrough's
// story, how the bot plays it, the saved games its start is measured with.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level1 {

ChapterFacts Level1Facts();

}  // namespace game::level1
