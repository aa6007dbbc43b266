#pragma once
// The extras room of the menu world: the wallpaper viewer, the music panel,
// the doors to the bonus screens, the bonus chapter and the replay rooms,
// and the way back to the main menu.
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/menu/rm_extra/extra_doors.h"
#include "game/levels/menu/rm_extra/extra_state.h"
#include "game/levels/menu/rm_extra/music_panel.h"
#include "game/levels/menu/rm_extra/wallpaper_viewer.h"
#include "game/shared/protocols.h"

namespace game::extra {

class ExtraRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_extra/mod_extra";

  ExtraRoom() : SceneModule("rm_extra") {}

  bool Init() override;
  bool PreOpen() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  int GetWallpapersCount() const { return state_.wallpaper_count; }

 private:
  void BindControls();
  void AddMessageBoxes();
  void SubscribePerformance();

  ExtraState state_;
  std::unique_ptr<WallpaperViewer> viewer_;
  std::unique_ptr<MusicPanel> music_;
  std::unique_ptr<ExtraDoors> doors_;
};

}  // namespace game::extra
