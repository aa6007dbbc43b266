#pragma once
// Chapter 1 as a table.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level1 {

const ChapterSpec& Level1Spec();

}  // namespace game::level1
