/*
 * Starts the menu chapter and decides what the Android back key may do. Start adds the widgets
 * before MenuLoad receives the rooms, and subscribes to the key last. A press then goes to the
 * shared handler unless the top of the window widget's stack is a dialog that must stay.
 */
#include "game/levels/menu/menu_chapter.h"

#include <vector>

#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game::menu {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test must come first: with a longer tail the subtraction would wrap around and substr
  // would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

void MenuChapter::Start(const std::optional<std::string>& param) {
  Hubs& hubs = world().hubs();
  AddWidgets();
  const std::vector<std::string> rooms(kRooms.begin(), kRooms.end());
  hubs.common.MenuLoad(param, rooms);
  hubs.common_impl.UpdatePerformanceMode();
  hubs.common.ProjectSet();
  SubscribeBackKey();
}

void MenuChapter::AddWidgets() {
  Interface& hud = world().hubs().interface;
  for (const WidgetRow& row : kWidgets) hud.WidgetAdd(row.id, {.z = row.z});
  hud.LockAdd();
}

void MenuChapter::SubscribeBackKey() {
  // A second Start must not subscribe again, or one press would be handled twice.
  if (back_key_subscribed_) return;
  back_key_subscribed_ = true;
  world().platform().bus().Subscribe(std::string(platform::notices::kAndroidBack),
                                     [this](const platform::Value&) { OnBackKey(); });
}

void MenuChapter::OnBackKey() {
  if (KeepsTopWindow()) return;
  world().hubs().cmn.AndroidBackPressed();
}

// Closing the consent dialog would leave the start-up waiting for ever, and
// the add-profile dialog is the only way on while no profile exists.
bool MenuChapter::KeepsTopWindow() const {
  const auto* window = world().FindAs<WindowWidget>(WindowWidget::kName);
  // With no window widget or an empty stack there is nothing to keep, and back() on an empty stack
  // would be undefined.
  if (!window || window->Stack().empty()) return false;
  const std::string& top = window->Stack().back();
  if (EndsWith(top, "_gdpr")) return true;
  const bool no_profile = world().platform().profiles().GetCurrent().state ==
                          platform::ProfileStore::CurrentState::NoProfile;
  return no_profile && EndsWith(top, "_addprofile");
}

}  // namespace game::menu
