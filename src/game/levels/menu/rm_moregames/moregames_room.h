#pragma once
// The more-games screen: five other games of the series, each opening its
// store page (the Mac or the Windows one by the platform), and the way back
// to the main menu. No state and no profile data.
#include <array>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game::moregames {

class MoreGamesRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_moregames/mod_moregames";
  static constexpr std::array<std::string_view, 5> kEntries = {"gl1", "gl2", "gl3", "gl4", "gl5"};
  // The store addresses in the configuration: {gl1: {mac, pc}, ...}.
  static constexpr std::string_view kConfigKey = "moregames";

  MoreGamesRoom() : SceneModule("rm_moregames") {}

  bool Init() override;
  bool PreOpen() override { return true; }
  bool Open() override { return true; }
  ContentDeclaration DeclaredContent() const override;

 private:
  void BindEntry(const std::string& key);
  void BindBack();
  void OpenStore(const std::string& key);
};

}  // namespace game::moregames
