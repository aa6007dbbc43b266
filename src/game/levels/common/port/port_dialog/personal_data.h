#pragma once
// The system rows' personal-data handlers: "loaddata" shows what the native
// side holds about the player, "deletedata" deletes it, withdraws the
// consent and sends the game back to the intro, where consent is asked again.
#include <string>

namespace game {

class PortDialogFrame;

class PersonalData {
 public:
  explicit PersonalData(PortDialogFrame& frame) : frame_(frame) {}

  void LoadData();
  void DeleteData();
  // The row "loaddata"'s body: the native side's text, else the row's own text id.
  std::string LoadedText();

 private:
  PortDialogFrame& frame_;
};

}  // namespace game
