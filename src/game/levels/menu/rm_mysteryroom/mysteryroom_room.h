#pragma once
// The mystery room of the menu world: two frames, of mini-games and of
// hidden-object scenes, step through the replay lists; a click on a frame
// loads that scene's own module and plays it alone under the progress type
// "scr", and the scene calls the room's hooks by name while it runs.
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/menu/rm_mysteryroom/frame_carousel.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/replay_hooks.h"
#include "game/levels/menu/rm_mysteryroom/replay_lists.h"
#include "game/levels/menu/rm_mysteryroom/replay_loader.h"
#include "game/shared/protocols.h"

namespace game::mysteryroom {

class MysteryRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = mysteryroom::kPath;

  MysteryRoom();

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  ContentDeclaration DeclaredContent() const override;

  const ReplayLists& Lists() const { return lists_; }
  int Current(std::string_view kind) const { return carousel_ ? carousel_->Current(kind) : 1; }
  bool Loaded(std::string_view module) const { return loader_ && loader_->Loaded(module); }

 private:
  void DefineHooks();
  void AddWidgets();
  void BindControls();
  void BindKind(std::string_view kind);
  void SubscribePerformance();
  void PrepareEntries();
  void PlayDown(std::string_view kind);
  void Play(std::string_view kind);
  void ScreenEnter(std::string_view half);
  void ExitRoom();

  ReplayLists lists_;
  std::unique_ptr<FrameCarousel> carousel_;
  std::unique_ptr<ReplayLoader> loader_;
  std::unique_ptr<ReplayHooks> hooks_;
};

}  // namespace game::mysteryroom
