#pragma once
// What one dialog keeps that another one reads: the add-profile dialog's
// caller, its first-key flag, and the run whose restart the play choice asks
// to confirm. Made afresh with the framework module.
#include <string>

namespace game {

struct DialogState {
  // The add-profile dialog was opened over the profile list.
  bool is_fromdialogprofile = false;
  // 1 from the opening of the add-profile dialog until the first key press.
  int newprofileclick = 0;
  // "std" or "ext": the run the "reset" box restarts.
  std::string resetprogress;
};

}  // namespace game
