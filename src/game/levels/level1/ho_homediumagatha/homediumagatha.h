#pragma once
// The medium's book `ho_homediumagatha`: thirteen objects on eight pages,
// read in the book itself. The book turns a page once its objects are
// found; the last object is found by underlining it on the last page.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::level1 {

class HoHomediumagatha : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/ho_homediumagatha/mod_homediumagatha";
  static constexpr int kPageCount = 8;
  static constexpr int kObjectCount = 13;
  // Entry k: the number of finds at which page k turns to page k + 1.
  static constexpr std::array<int, kPageCount - 1> kSwitchCount = {2, 4, 6, 7, 8, 10, 12};
  static constexpr const char* kPageTimer = "tmr_homediumagatha_page";

  HoHomediumagatha();
  ContentDeclaration DeclaredContent() const override;

  int CurrentPage() const { return cur_page_; }

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  void OpenBeforeTutorial() override;
  void LeaveNow() override;
  void Closed() override;

  void TaskComplete(int number);
  void Task13MDown();
  void SwitchPage();
  void PageOpened(int page);
  // The page lying open, as a load finds it: no sound, animation or lock.
  void ShowPageAt(int page);
  void MarkFound(int number);
  void FadeInTexts(int page);
  void ShowLastText();
  static int PageOf(int finds);

  int cur_page_ = 1;
};

}  // namespace game::level1
