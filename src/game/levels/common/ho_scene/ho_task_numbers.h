#pragma once
// A scene whose finds are numbered names its tasks "obj1", "obj2", ...
#include <string>

namespace game {

std::string NumberedTask(int n);
// The number after the task's first three characters ("obj13" gives 13);
// 0 for anything that is not such a name.
int TaskNumber(const std::string& task);

}  // namespace game
