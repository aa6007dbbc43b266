#pragma once
// What the checks over every chapter know of the bonus chapter: its
// walkthrough's story, how the bot plays it, what its start shows.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::levelext {

ChapterFacts LevelextFacts();

}  // namespace game::levelext
