#pragma once
// A postfix per progress type and room for the room's thumbnail picture,
// kept in the profile record. The texts end up in picture paths, so only
// names made of [a-z0-9_] are stored or answered.
#include <string>

namespace game {
class World;
}

namespace game::toolkit {

class MinibackPostfix {
 public:
  explicit MinibackPostfix(World& world) : world_(world) {}

  // False (and a trace line) for a room, postfix or progress type that is
  // not a plain name; the record is written at the next profile save.
  bool SetMinibackPostfixForRoom(const std::string& room, const std::string& postfix,
                                 const std::string& prg);
  // "" when none is stored, or when the stored text is not a plain name.
  std::string GetMinibackPostfixForRoom(const std::string& room, const std::string& prg);

  static bool PlainName(const std::string& text);

 private:
  World& world_;
};

}  // namespace game::toolkit
