#pragma once
// The jigsaw screen: two puzzles on two pages. Loose pieces are dragged onto
// their places; a piece dropped close enough snaps in and is recorded in the
// profile, and the drop that completes a puzzle plays its win animation. The
// first puzzle's pieces are always there; the second's are those found in
// the chapters.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game::jigsaw {

class JigsawRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_collectibles2/mod_collectibles2";
  // A drop snaps when the cursor is nearer than this on both axes.
  static constexpr double kSnap = 50.0;

  JigsawRoom() : SceneModule("rm_collectibles2") {}

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  void Hide();

 protected:
  void Loaded() override {
    DefineOperation("Hide", [this](const platform::Value&) { Hide(); });
  }

 private:
  void BindPieces();
  void BindButtons();
  void SubscribePerformance();
  void LoadState();
  void ShowPlaced(int puzzle);
  void ChangePage(int step);
  void ShowPage(int page, bool shown);
  void DragStart();
  void Dropped(int puzzle, int piece, const platform::Value& sender);
  void Place(int puzzle, int piece);
  void CheckSolved(int puzzle);
  platform::Value& Record();
};

}  // namespace game::jigsaw
