#pragma once
// The start-up logos in showing order: the developer's logo, then the screen
// that recommends playing with sound.
#include <array>
#include <string_view>

namespace game::menu {

struct IntroLogo {
  std::string_view key;
  double back_w, back_h;  // design size of the backdrop image
  double logo_w, logo_h;  // design size of the logo image
  double hold;            // seconds
};

inline constexpr std::array<IntroLogo, 2> kIntroLogos = {{
    {"tarnwickworks", 2, 2, 624, 241, 2.0},
    {"sound", 1024, 768, 1024, 768, 5.0},
}};
// The position of the sound logo, with its decoration and sound.
inline constexpr int kSoundLogo = 2;

}  // namespace game::menu
