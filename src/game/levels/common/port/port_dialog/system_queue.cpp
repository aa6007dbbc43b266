/*
 * Opens a row or queues it, and on each close passes the window on after a delay through a timer.
 */
#include "game/levels/common/port/port_dialog/system_queue.h"

#include "game/levels/common/port/port_dialog/system_dialog.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

void OpenRow(World& world, const std::string& row) {
  world.hubs().common.DialogWindowShow(std::string(SystemDialog::kName), row, false);
}

}  // namespace

void SystemQueue::Show(const std::string& row) {
  if (system_is_show_) {
    system_dialog_queue_.push_back(row);
    return;
  }
  system_is_show_ = true;
  OpenRow(world_, row);
}

void SystemQueue::Close() {
  world_.hubs().common.DialogWindowHide(std::string(SystemDialog::kName));
  if (system_dialog_queue_.empty()) {
    system_is_show_ = false;
    return;
  }
  // system_is_show_ stays true through the delay, so a row shown meanwhile joins the queue instead
  // of opening ahead of this one.
  const std::string next = system_dialog_queue_.front();
  system_dialog_queue_.pop_front();
  World* w = &world_;
  world_.hubs().port.callFuncTimer(DIALOG_HIDE_ANIM_TIME, [w, next] { OpenRow(*w, next); });
}

}  // namespace game
