#pragma once
// Chapter 3 as a table.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::level3 {

const ChapterSpec& Level3Spec();

}  // namespace game::level3
