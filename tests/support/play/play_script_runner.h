#pragma once
// Plays a script of player steps on the play rig. Before each
// step the hint button's answer is checked (a wrong hint is noted with the
// step and the run goes on), then the step is done through the injector and
// the clock; after it input must be free again within the idle bound and
// the log must hold no fault line. A step that cannot be done ends the run,
// named by its index and text.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/play/play_rig.h"
#include "support/play/play_screen_names.h"
#include "support/play/play_script.h"
#include "support/play/play_script_hint_check.h"
#include "support/play/play_script_log_check.h"

namespace testing_support {

class PlayScriptRunner : public PlayScreenNames {
 public:

  // Called at each reload point with the quit-and-restart to run between
  // its looks at the game; none just quits and starts again.
  using Restart = std::function<void()>;
  using ReloadHook =
      std::function<void(PlayRig&, const std::string& point, const Restart& restart)>;

  // Declare the runner after the rig: it leaves the rig's log on its end.
  explicit PlayScriptRunner(PlayRig& rig, ReloadHook reload = {})
      : rig_(rig), hints_(rig), reload_(std::move(reload)) {
    rig_.on_run = [this](platform::Platform& p) { logs_.Watch(p.log()); };
  }
  ~PlayScriptRunner() { rig_.on_run = {}; }
  PlayScriptRunner(const PlayScriptRunner&) = delete;
  PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

  ::testing::AssertionResult Run(const std::vector<PlayStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string name = "step " + std::to_string(i) + " (" + StepText(steps[i]) + "): ";
      if (steps[i].kind != PlayKind::Wait && steps[i].kind != PlayKind::Reload) ReadNotices();
      if (const std::string wrong = CheckHint(steps[i]); !wrong.empty())
        wrong_hints_.push_back(name + wrong);
      const std::string fault = Play(steps[i]);
      if (!fault.empty())
        return ::testing::AssertionFailure() << name << fault << Where() << Cover(steps[i].object);
    }
    return ::testing::AssertionSuccess();
  }

  // The hint checks that failed, each with its step.
  const std::vector<std::string>& WrongHints() const { return wrong_hints_; }
  // The same, one to a line, for a failure message.
  std::string WrongHintsText() const {
    std::string out;
    for (const std::string& line : wrong_hints_) out += "\n  " + line;
    return out;
  }

 private:
  std::string CheckHint(const PlayStep& step) { return hints_.Check(step.hint); }

  // A black-bar text or a new task's dialog covers the screen until it is
  // read: the player clicks it away before acting.
  void ReadNotices() {
    // A task dialog on its way in covers the screen before it takes a click.
    for (double t = 0.0; t < 5.0 && !rig_.TakesClick(kTaskDialog); t += 0.2) {
      const platform::Object* cover = rig_.scene().Find(kTaskDialogLock);
      if (!cover || !platform::TakesInput(rig_.scene(), *cover)) break;
      rig_.Wait(0.2);
    }
    for (const char* notice : {kTaskDialog, kBarText}) {
      if (!rig_.TakesClick(notice)) continue;
      rig_.platform().Click(notice);
      rig_.Wait(notice == kTaskDialog ? 2.0 : 0.5);
    }
  }

  std::string Play(const PlayStep& step) {
    if (const std::string fault = Act(step); !fault.empty()) return fault;
    if (step.seconds > 0.0) rig_.Wait(step.seconds);
    if (!rig_.WaitInputFree())
      return "input still locked " + std::to_string(PlayRig::kIdleBound) + " s after";
    const std::vector<std::string> faults = logs_.Take();
    if (!faults.empty()) return "the log holds " + ::testing::PrintToString(faults);
    return "";
  }

  std::string Click(const std::string& object) {
    return rig_.platform().Click(object) ? "" : object + " does not take the click";
  }

  std::string Act(const PlayStep& step) {
    switch (step.kind) {
      case PlayKind::Click:
        // An item of the bar (a composite opened) is scrolled into view first.
        if (rig_.Has(step.object) && !rig_.BringIntoView(step.object))
          return step.object + " cannot be brought into view";
        return Click(step.object);
      case PlayKind::OpenZone:
        return Click(step.object);
      case PlayKind::Travel:
        return step.object == "map" ? ByMap(step.target) : Click(step.object);
      case PlayKind::Drag:
        if (!rig_.BringIntoView(step.object)) return step.object + " is not in the bar";
        if (!rig_.TakesClick(step.object))
          return step.object + " does not take the press" + Cover(step.object);
        return rig_.Drop(step.object, step.target) ? "" : "nothing was dragged";
      case PlayKind::Move:
        if (!rig_.TakesClick(step.object)) return step.object + " does not take the press";
        return rig_.Drop(step.object, step.target) ? "" : "nothing was dragged";
      case PlayKind::CloseZone: {
        const std::optional<std::string> zone = rig_.hubs().common.GetCurrentSubRoom();
        return zone ? Click(kCloseButton + *zone) : "no zone is open";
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
        return step.act ? step.act(rig_) : "nothing to play";
      case PlayKind::Reload: {
        const Restart restart = [this] { rig_.QuitAndRestart(); };
        if (reload_)
          reload_(rig_, step.object, restart);
        else
          restart();
        return "";
      }
    }
    return "unknown step";
  }

  // The room's marker on whichever chapter's screen of the map shows it.
  std::string ByMap(const std::string& room) {
    const std::string name = room.substr(room.find('_') + 1);
    for (int screen = 1; screen <= 4; ++screen) {
      const std::string marker = "obj_map_screen_" + std::to_string(screen) + "_" + name + "_popup";
      if (rig_.TakesClick(marker)) return Click(marker);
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
      rig_.Wait(1.0);
      if (!rig_.TakesClick(kTutorialYes)) return "";
      rig_.platform().Click(kTutorialYes);
    }
    return "the tutorial keeps showing pages";
  }

  std::string Talk(int phrases) {
    for (int i = 0; i < phrases; ++i) {
      if (const std::string fault = Click(kTalkPlace); !fault.empty())
        return "phrase " + std::to_string(i + 1) + ": " + fault;
      rig_.Wait(3.0);
    }
    return "";
  }

  std::string WatchVideo() {
    for (double t = 0.0; t < PlayRig::kIdleBound; t += 0.5) {
      if (!rig_.TakesClick(kVideoSkip)) return "";
      rig_.Wait(0.5);
    }
    return "the video still plays";
  }

  // What lies over the step's object at its middle, when something does.
  std::string Cover(const std::string& object) {
    const platform::Object* o = rig_.scene().Find(object);
    if (!o) return object.empty() ? "" : "\n  " + object + " does not exist";
    const platform::Object* hit =
        rig_.platform().input().HitAt(platform::InputAreaCentre(rig_.scene(), *o));
    const std::string top = hit ? hit->Name() : "";
    const bool takes = platform::TakesInput(rig_.scene(), *o);
    return "\n  " + object + (takes ? " takes input" : " takes no input") + "; on top there: '" +
           top + "'";
  }

  std::string Where() {
    std::string at = "\n  on screen: " + rig_.hubs().common.GetCurrentRoom().value_or("?");
    if (const auto zone = rig_.hubs().common.GetCurrentSubRoom()) at += " / " + *zone;
    at += "\n  bar: " + ::testing::PrintToString(rig_.Items());
    at += "\n  hint now: " + hints_.Hinted().value_or("none");
    at += "\n  waiting for a click:";
    for (const char* o :
         {"obj_int_tutorial_buttons_left", "obj_int_tutorial_buttons_mid",
          "obj_int_tutorial_buttons_right", kTaskDialog, kVideoSkip, kTalkPlace, kBarText})
      if (rig_.TakesClick(o)) at += std::string(" ") + o;
    at += rig_.InputFree() ? "" : " (input locked)";
    const std::optional<platform::Value>& tutorial = rig_.world().record().tutorial;
    if (tutorial && tutorial->contains("state"))
      at += "\n  tutorial: " + (*tutorial)["state"].dump();
    return at;
  }

  PlayRig& rig_;
  PlayHintCheck hints_;
  PlayLogCheck logs_;
  ReloadHook reload_;
  std::vector<std::string> wrong_hints_;
};

}  // namespace testing_support
