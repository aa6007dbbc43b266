#pragma once
// Plays a play-through script with a hand, the injector's or the window's:
// the notices clicked away first, each step done as a player does it, then
// its settle time, input free again within the hand's idle bound and no
// fault line in the log. A step that cannot be done stops the run, named by
// its index and text; a reload point stops it for its caller to quit and
// start again. A step that reads the screen to play is handed to the act the
// runner was given.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/play/play_screen_names.h"
#include "support/play/play_script.h"
#include "support/play/play_script_log_check.h"
#include "support/play/script_hand.h"

namespace testing_support {

struct ScriptRunnerSetup {
  // A Play step; answers "" or what went wrong.
  std::function<std::string(const PlayStep&)> play = {};
  // Before each step, a look that notes what it finds without stopping the
  // run (the hint check); "" when all is well.
  std::function<std::string(const PlayStep&)> look = {};
  // More of where the run stood, for a failure message.
  std::function<std::string()> where = {};
};

class ScriptRunner : public PlayScreenNames {
 public:
  ScriptRunner(ScriptHand& hand, ScriptRunnerSetup setup) : hand_(hand), setup_(std::move(setup)) {}
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // How far a run came: its fault, "" when none, and at a reload point the
  // step to go on from once the game has been quit and started again.
  struct Stop {
    std::string fault = {};
    std::optional<std::size_t> reload_then = {};
  };

  // From step `from` to the end or the next reload point.
  Stop RunFrom(const std::vector<PlayStep>& steps, std::size_t from) {
    for (std::size_t i = from; i < steps.size(); ++i) {
      const PlayStep& step = steps[i];
      if (step.kind == PlayKind::Reload) return {.reload_then = i + 1};
      const std::string name = "step " + std::to_string(i) + " (" + StepText(step) + "): ";
      if (step.kind != PlayKind::Wait) ReadNotices();
      if (setup_.look)
        if (const std::string noted = setup_.look(step); !noted.empty())
          noted_.push_back(name + noted);
      if (const std::string fault = Play(step); !fault.empty())
        return {.fault = name + fault + Where() + Cover(step.object)};
    }
    return {};
  }

  // What the looks noted, each with its step.
  const std::vector<std::string>& Noted() const { return noted_; }
  // The log whose fault lines fail a step (the current run's).
  PlayLogCheck& logs() { return logs_; }
  ScriptHand& hand() { return hand_; }

  // One plain step, without its settle time.
  std::string Act(const PlayStep& step) {
    switch (step.kind) {
      case PlayKind::Click:
        // An item of the bar (a composite opened) is scrolled into view first.
        if (hand_.InBar(step.object) && !hand_.BringIntoView(step.object))
          return step.object + " cannot be brought into view";
        return Click(step.object);
      case PlayKind::OpenZone:
        return Click(step.object);
      case PlayKind::Travel:
        return step.object == "map" ? ByMap(step.target) : Click(step.object);
      case PlayKind::Drag:
        if (!hand_.BringIntoView(step.object)) return step.object + " is not in the bar";
        [[fallthrough]];
      case PlayKind::Move:
        if (!hand_.TakesClick(step.object)) return step.object + " does not take the press";
        return hand_.Drop(step.object, step.target) ? "" : "nothing was dragged";
      case PlayKind::CloseZone: {
        const std::string zone = hand_.Zone();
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
        return setup_.play ? setup_.play(step) : "nothing plays " + step.object;
      case PlayKind::Reload:
        return "a reload point is the caller's";
    }
    return "unknown step";
  }

  std::string Click(const std::string& object) {
    return hand_.ClickOn(object) ? "" : object + " does not take the click";
  }

 private:
  std::string Play(const PlayStep& step) {
    if (const std::string fault = Act(step); !fault.empty()) return fault;
    if (step.seconds > 0.0) hand_.Wait(step.seconds);
    if (!hand_.WaitInputFree())
      return "input still locked " + std::to_string(hand_.IdleBound()) + " s after";
    const std::vector<std::string> faults = logs_.Take();
    if (!faults.empty()) return "the log holds " + ::testing::PrintToString(faults);
    return "";
  }

  // A black-bar text or a new task's dialog covers the screen until it is
  // read: the player clicks it away before acting.
  void ReadNotices() {
    // A task dialog on its way in covers the screen before it takes a click.
    platform::SceneGraph& scene = hand_.platform().scene();
    for (double t = 0.0; t < 5.0 && !hand_.TakesClick(kTaskDialog); t += 0.2) {
      const platform::Object* cover = scene.Find(kTaskDialogLock);
      if (!cover || !platform::TakesInput(scene, *cover)) break;
      hand_.Wait(0.2);
    }
    for (const char* notice : {kTaskDialog, kBarText}) {
      if (!hand_.TakesClick(notice)) continue;
      hand_.ClickOn(notice);
      hand_.Wait(notice == std::string(kTaskDialog) ? 2.0 : 0.5);
    }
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

  // The answer, then "ok" to each page that follows at once, as a player
  // reads a run of pages.
  std::string Tutorial(const std::string& answer) {
    if (const std::string fault = Click(answer == "no" ? kTutorialNo : kTutorialYes);
        !fault.empty())
      return fault;
    for (int page = 0; page < 10; ++page) {
      hand_.Wait(1.0);
      if (!hand_.TakesClick(kTutorialYes)) return "";
      hand_.ClickOn(kTutorialYes);
    }
    return "the tutorial keeps showing pages";
  }

  std::string Talk(int phrases) {
    for (int i = 0; i < phrases; ++i) {
      if (const std::string fault = Click(kTalkPlace); !fault.empty())
        return "phrase " + std::to_string(i + 1) + ": " + fault;
      hand_.Wait(3.0);
    }
    return "";
  }

  std::string WatchVideo() {
    for (double t = 0.0; t < hand_.IdleBound(); t += 0.5) {
      if (!hand_.TakesClick(kVideoSkip)) return "";
      hand_.Wait(0.5);
    }
    return "the video still plays";
  }

  // What lies over the step's object at its middle, when something does.
  std::string Cover(const std::string& object) {
    if (object.empty()) return "";
    platform::Platform& p = hand_.platform();
    const platform::Object* o = p.scene().Find(object);
    if (!o) return "\n  " + object + " does not exist";
    const platform::Object* hit = p.input().HitAt(platform::InputAreaCentre(p.scene(), *o));
    const bool takes = platform::TakesInput(p.scene(), *o);
    return "\n  " + object + (takes ? " takes input" : " takes no input") + "; on top there: '" +
           (hit ? hit->Name() : std::string()) + "'";
  }

  std::string Where() {
    std::string at = "\n  on screen: " + hand_.Room();
    if (const std::string zone = hand_.Zone(); !zone.empty()) at += " / " + zone;
    at += "\n  bar: " + ::testing::PrintToString(hand_.BarItems());
    at += "\n  waiting for a click:";
    for (const char* o :
         {"obj_int_tutorial_buttons_left", "obj_int_tutorial_buttons_mid",
          "obj_int_tutorial_buttons_right", kTaskDialog, kVideoSkip, kTalkPlace, kBarText})
      if (hand_.TakesClick(o)) at += std::string(" ") + o;
    at += hand_.InputFree() ? "" : " (input locked)";
    if (setup_.where) at += setup_.where();
    return at;
  }

  ScriptHand& hand_;
  ScriptRunnerSetup setup_;
  PlayLogCheck logs_;
  std::vector<std::string> noted_;
};

}  // namespace testing_support
