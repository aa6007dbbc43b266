#pragma once
// A chapter rig with the composite window's calls: an item's window opened
// by a click on it in the bar, closed as the close button does or by the
// back key.
#include <string>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

class CompositeWindowRig : public ChapterRig {
 public:
  using ChapterRig::ChapterRig;

  bool Open(const std::string& composite) {
    const bool clicked = platform().Click("inv_" + composite);
    Wait(1.0);
    return clicked;
  }
  void Close() {
    Run([&] { hubs().common_impl.HideDeployInv(); });
    Wait(1.0);
  }
  // The back key, which closes the window without a grant.
  void PressBack() {
    Run([&] { hubs().cmn.AndroidBackPressed(); });
    Wait(1.0);
  }
  std::string Window() { return hubs().interface.GetCurrentInv(); }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
};

}  // namespace testing_support
