#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: tutorial box, dialogue view, cut-scenes, modal window, pause.
struct InterfaceOverlays {
  // Set by a skip of a cut-scene or a character dialogue; read and cleared by
  // their end reports on phones and tablets.
  bool skip_click = false;
  // The services layer sets it in every phrase handler before ChangePhrase:
  // true while a phrase waits for a continue click, false for a choice.
  bool continue_visible = true;
  // Published by the owner of the dialog registry: closes the registered
  // dialog of that name through its own Close; false when there is no such
  // entry or it has no Close (the window is then closed directly).
  HubFn<bool(const std::string&)> WindowDialogClose{"interface.WindowDialogClose"};
};

}  // namespace game
