#pragma once
// Plays a whole play-through script at a real window: every step as SDL
// mouse events at the point the headless runner clicks (the middle of the
// object's input area, through the letterbox), the notices clicked away
// first, and after each step its settle time, input free again within the
// idle bound and no fault line in the log. The hint is not asked here (the
// headless run checks it); at a reload point the run stops for its caller
// to close the window and start again. A step that reads the screen to
// play is handed to the chapter's own act.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/play/play_screen_names.h"
#include "support/play/play_script.h"
#include "support/play/play_script_log_check.h"
#include "support/window/window_game_view.h"
#include "support/window/window_hand.h"
#include "support/window/window_player.h"

namespace testing_support {

class WindowScriptRunner : public PlayScreenNames {
 public:

  // A Play step done at the window; answers "" or what went wrong.
  using PlayAct = std::function<std::string(const PlayStep&, WindowScriptRunner&)>;

  // Declare the runner after the window's platform: it lets go of its log
  // on its end.
  WindowScriptRunner(platform::Platform& p, WindowPlayer& player, PlayAct play)
      : p_(p), player_(player), hand_(p, player), play_(std::move(play)) {
    logs_.Watch(p.log());
  }
  WindowScriptRunner(const WindowScriptRunner&) = delete;
  WindowScriptRunner& operator=(const WindowScriptRunner&) = delete;

  // How far a run came: its fault, "" when none, and at a reload point the
  // step to go on from once the game has been quit and started again.
  struct Stop {
    std::string fault = {};
    std::optional<std::size_t> reload_then = {};
  };

  // From step `from` to the end or the next reload point.
  Stop RunFrom(const std::vector<PlayStep>& steps, std::size_t from) {
    for (std::size_t i = from; i < steps.size(); ++i) {
      if (steps[i].kind == PlayKind::Reload) return {.reload_then = i + 1};
      if (steps[i].kind != PlayKind::Wait) ReadNotices();
      const std::string fault = Play(steps[i]);
      if (!fault.empty())
        return {"step " + std::to_string(i) + " (" + StepText(steps[i]) + "): " + fault + Where()};
    }
    return {};
  }

  WindowHand& hand() { return hand_; }

  // One plain step by mouse events, without its settle time.
  std::string Act(const PlayStep& step) {
    switch (step.kind) {
      case PlayKind::Click:
        // An item of the bar (a composite opened) is scrolled into view first.
        if (InBar(step.object) && !BringIntoView(step.object))
          return step.object + " cannot be brought into view";
        return Click(step.object);
      case PlayKind::OpenZone:
        return Click(step.object);
      case PlayKind::Travel:
        return step.object == "map" ? ByMap(step.target) : Click(step.object);
      case PlayKind::Drag:
        if (!BringIntoView(step.object)) return step.object + " is not in the bar";
        [[fallthrough]];
      case PlayKind::Move:
        if (!hand_.TakesClick(step.object)) return step.object + " does not take the press";
        return Drop(step.object, step.target) ? "" : "nothing was dragged";
      case PlayKind::CloseZone: {
        const std::string zone = CurrentZone(p_);
        return zone.empty() ? "no zone is open" : Click(kCloseButton + zone);
      }
      case PlayKind::Wait:
        return "";
      case PlayKind::Tutorial:
        return Tutorial(step.object);
      case PlayKind::Talk:
        return Talk(step.count);
      case PlayKind::Video:
        return step.object == "skip" ? Click(kVideoSkip) : WatchVideo();
      case PlayKind::Play:
        return play_ ? play_(step, *this) : "nothing plays " + step.object;
      case PlayKind::Reload:
        return "a reload point is the caller's";
    }
    return "unknown step";
  }

  // Pressed and let go at the middle of the object's input area.
  std::string Click(const std::string& object) {
    if (!hand_.TakesClick(object)) return object + " does not take the click";
    const platform::Vec2 at = Middle(object);
    player_.PressAt(at);
    player_.ReleaseAt(at);
    player_.Frames(1);
    return "";
  }

  // Dragged by the hand onto the target's middle.
  bool Drop(const std::string& object, const std::string& target) {
    return hand_.Drop(object, target);
  }

 private:
  std::string Play(const PlayStep& step) {
    if (const std::string fault = Act(step); !fault.empty()) return fault;
    if (step.seconds > 0.0) player_.Wait(step.seconds);
    if (!hand_.WaitInputFree())
      return "input still locked " + std::to_string(WindowHand::kIdleBound) + " s after";
    const std::vector<std::string> faults = logs_.Take();
    if (!faults.empty()) return "the log holds " + ::testing::PrintToString(faults);
    return "";
  }

  platform::Vec2 Middle(const std::string& object) {
    return platform::InputAreaCentre(p_.scene(), *p_.scene().Find(object));
  }

  // A black-bar text or a new task's dialog covers the screen until it is
  // read: the player clicks it away before acting.
  void ReadNotices() {
    for (double t = 0.0; t < 5.0 && !hand_.TakesClick(kTaskDialog); t += 0.2) {
      const platform::Object* cover = p_.scene().Find(kTaskDialogLock);
      if (!cover || !platform::TakesInput(p_.scene(), *cover)) break;
      player_.Wait(0.2);
    }
    for (const char* notice : {kTaskDialog, kBarText}) {
      if (!hand_.TakesClick(notice)) continue;
      Click(notice);
      player_.Wait(notice == kTaskDialog ? 2.0 : 0.5);
    }
  }

  game::InventoryWidget* Bar() {
    game::World* w = CurrentWorld(p_);
    return w ? w->FindAs<game::InventoryWidget>(game::InventoryWidget::kName) : nullptr;
  }
  int IndexInBar(const std::string& item) {
    game::InventoryWidget* bar = Bar();
    if (!bar) return -1;
    const auto& entries = bar->Entries();
    for (std::size_t k = 0; k < entries.size(); ++k)
      if (entries[k].name == item) return static_cast<int>(k);
    return -1;
  }
  bool InBar(const std::string& item) { return IndexInBar(item) >= 0; }
  // The bar's arrows until the item stands in a visible slot.
  bool BringIntoView(const std::string& item) {
    for (int tries = 0; tries < 40; ++tries) {
      game::InventoryWidget* bar = Bar();
      const int index = IndexInBar(item);
      if (!bar || index < 0) return false;
      const int left = bar->LeftIndex();
      if (index >= left && index < left + bar->VisibleSlots()) return true;
      if (!Click(index < left ? kBarLeft : kBarRight).empty()) return false;
      player_.Wait(0.5);
    }
    return false;
  }

  // The room's marker on whichever chapter's screen of the map shows it.
  std::string ByMap(const std::string& room) {
    const std::string name = room.substr(room.find('_') + 1);
    for (int screen = 1; screen <= 4; ++screen) {
      const std::string marker = "obj_map_screen_" + std::to_string(screen) + "_" + name + "_popup";
      if (hand_.TakesClick(marker)) return Click(marker);
    }
    return Click("obj_map_screen_1_" + name + "_popup");
  }

  // The answer, then "ok" to each page that follows at once.
  std::string Tutorial(const std::string& answer) {
    if (const std::string fault = Click(answer == "no" ? kTutorialNo : kTutorialYes);
        !fault.empty())
      return fault;
    for (int page = 0; page < 10; ++page) {
      player_.Wait(1.0);
      if (!hand_.TakesClick(kTutorialYes)) return "";
      Click(kTutorialYes);
    }
    return "the tutorial keeps showing pages";
  }

  std::string Talk(int phrases) {
    for (int i = 0; i < phrases; ++i) {
      if (const std::string fault = Click(kTalkPlace); !fault.empty())
        return "phrase " + std::to_string(i + 1) + ": " + fault;
      player_.Wait(3.0);
    }
    return "";
  }

  std::string WatchVideo() {
    for (double t = 0.0; t < WindowHand::kIdleBound; t += 0.5) {
      if (!hand_.TakesClick(kVideoSkip)) return "";
      player_.Wait(0.5);
    }
    return "the video still plays";
  }

  std::string Where() {
    std::string at = "\n  on screen: " + CurrentRoom(p_);
    if (const std::string zone = CurrentZone(p_); !zone.empty()) at += " / " + zone;
    if (game::InventoryWidget* bar = Bar()) {
      at += "\n  bar:";
      for (const auto& e : bar->Entries()) at += " " + e.name;
    }
    return at;
  }

  platform::Platform& p_;
  WindowPlayer& player_;
  WindowHand hand_;
  PlayAct play_;
  PlayLogCheck logs_;
};

}  // namespace testing_support
