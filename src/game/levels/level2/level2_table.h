#pragma once
// Chapter 2 as a table.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level2 {

const ChapterSpec& Level2Spec();

}  // namespace game::level2
