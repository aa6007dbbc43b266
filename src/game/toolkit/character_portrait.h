#pragma once
// The character portrait of the dialogue view: a sprite faded in under the
// view's root, faded out and deleted again.
#include <string>
#include <string_view>

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;

class CharacterPortrait {
 public:
  static constexpr std::string_view kRoot = "obj_int_dialog_character";
  static constexpr std::string_view kImage = "assets/interface/resources/dialog/dialog_portrait";
  static constexpr double kFade = 0.3;

  CharacterPortrait(World& world, Neighbours& neighbours)
      : world_(world), neighbours_(neighbours) {}

  // (on, delayed by 0.3 s)
  void Show(bool on, bool delayed);

 private:
  std::string SpriteName();
  void FadeIn();
  void FadeOut();

  World& world_;
  Neighbours& neighbours_;
};

}  // namespace game::toolkit
