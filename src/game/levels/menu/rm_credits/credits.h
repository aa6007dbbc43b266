#pragma once
// The credits room `rm_credits`: text pages built from numbered string ids,
// the sign animations, the credits music and a late quit button. Leaving it
// after the story's or the bonus chapter's last event records the win and
// restarts the menu world.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/content/menu_actions.h"
#include "game/shared/protocols.h"

namespace game::menu {

class CreditsRoom : public SceneModule {
 public:
  static constexpr std::string_view kName = "rm_credits";
  static constexpr std::string_view kPath = "assets/levels/menu/rm_credits/mod_credits";
  static constexpr std::string_view kLastEventStd = "see_outro3";
  static constexpr std::string_view kLastEventExt = "see_outro4";
  static constexpr double kMaxHeight = 300.0;
  static constexpr std::array<int, 12> kAnimSequence = {1, 4, 3, 2, 5, 6, 2, 4, 1, 3, 6, 5};
  static constexpr double kSignStep = 3.0;
  static constexpr std::string_view kShow = "obj_credits_screen_to_show";
  static constexpr std::string_view kHide = "obj_credits_screen_to_hide";
  static constexpr std::string_view kShowEntries = "obj_credits_subscreen_to_show";
  static constexpr std::string_view kHideEntries = "obj_credits_subscreen_to_hide";
  static constexpr std::string_view kQuit = "obj_credits_btn_quit";

  CreditsRoom() : SceneModule(std::string(kName)) {}

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  void QuitClk();
  // Records and saves the win when the current type's last event is done.
  bool SaveGameWinState();

  int ScreenCurrent() const { return screen_current_; }
  double HighScreen() const { return high_screen_; }

 protected:
  void Loaded() override;

 private:
  // credits.cpp
  void Exit();
  void Skip();
  void AnimSigns(std::optional<int> n);
  void QuitHover(bool enter);
  void ResetPages();
  // The progress type whose last event is done, if the current one is.
  std::optional<std::string> FinishedType() const;
  void SetWinInMemory(const std::string& type);
  // credits_pages.cpp
  void Screen();
  void MovePageOut();
  void ClearHidden();
  void EndCredits();
  double AddTitle(int n);
  void AddEntries(double h, bool with_title);
  bool AddEntry(int n, int m, double& h, bool alone);

  std::optional<std::string> current_room_;
  int screen_current_ = 0;
  int screen_sub_ = 1;
  bool change_screen_ = false;
  double high_screen_ = 0.0;
  bool is_anim_enable_ = false;
  // One way out per visit: the closing fade, a quit or the back key.
  bool leaving_ = false;
  bool exited_ = false;
};

}  // namespace game::menu
