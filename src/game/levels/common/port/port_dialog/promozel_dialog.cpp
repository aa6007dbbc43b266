/*
 * Shows the cross-promotion dialog and, on a button press, looks up linktype in the configuration
 * table, passes the link through the check and hands it to the native bridge. linktype must be in
 * place before Open, which picks the frame by it, and it is read again at the press. Each press
 * ends in Close, whether or not a link was opened.
 */
#include "game/levels/common/port/port_dialog/promozel_dialog.h"

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/promo_link.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

DialogHandler PromozelDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string&, platform::Vec2) { Open(); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string&, const std::string&) { ButtonMouseDown(); };
  return h;
}

void PromozelDialog::Open() {
  WireButton();
  if (linktype != kEndGame) return;
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(kEndGameFrame, Num::visible, 1);
  scene.SetNum(kEndGameFrame, Num::input, 1);
  scene.SetNum(kFrame, Num::visible, 0);
  scene.SetNum(kFrame, Num::input, 0);
}

void PromozelDialog::WireButton() {
  world_.platform().scene().SetHandler(
      kButton, platform::InputEvent::MouseDown,
      platform::Handler{world_.platform().lifetime().Current(),
                        [this](const Value&) { ButtonMouseDown(); }});
}

void PromozelDialog::ButtonMouseDown() {
  world_.hubs().common.button_click_sound();
  const std::string link = Link();
  if (link != kNoLink) OpenLink(link);
  Close();
}

// A missing table, an absent key and a value that is not a string all end as kNoLink, so the press
// then just closes the dialog.
std::string PromozelDialog::Link() const {
  const Value* table = world_.platform().config().Table(kConfigTable);
  if (!table || !table->is_object()) return std::string(kNoLink);
  const auto it = table->find(linktype);
  if (it == table->end() || !it->is_string()) return std::string(kNoLink);
  return it->get<std::string>();
}

void PromozelDialog::OpenLink(const std::string& link) {
  if (!IsSafePromoLink(link)) {
    world_.log().Write(fmt::format("port_dialog.promozel: the link for '{}' is refused", linktype));
    return;
  }
  world_.platform().bridge().Call(kOpenUrl, Value{{"url", link}});
}

void PromozelDialog::Close() {
  // Moved out first: the function may set a new one for the next opening.
  std::function<void()> after = std::move(func_after);
  func_after = nullptr;
  // Runs before the hide is asked for, so the function must not count on the window being gone.
  if (after) after();
  world_.hubs().common.DialogWindowHide(std::string(kName));
}

}  // namespace game
