#include "game/levels/common/port/port_dialog/account_dialogs.h"

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"

namespace game {

namespace {

class NoAccountDialogs : public PortAccountDialogs {
 public:
  void Unsubscribe() override {}
};

}  // namespace

std::unique_ptr<PortAccountDialogs> RegisterAccountDialogs(PortDialogFrame& /*frame*/) {
  return std::make_unique<NoAccountDialogs>();
}

std::vector<std::string_view> AccountDialogObjects() { return {}; }

}  // namespace game
