#pragma once
// Removes an object that animations address by its animation tag, leaving
// an empty group with the same tag in its place.
#include <string>

namespace game {
class World;
}

namespace game::toolkit {

void TagedObjDel(World& world, const std::string& obj);

}  // namespace game::toolkit
