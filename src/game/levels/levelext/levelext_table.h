#pragma once
// The bonus chapter as a table.
#include "game/levels/common/chapter/chapter_table.h"

namespace game::levelext {

const ChapterSpec& LevelextSpec();

}  // namespace game::levelext
