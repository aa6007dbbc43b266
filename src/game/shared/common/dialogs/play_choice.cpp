/*
 * Runs the dialog that starts, continues or resets a run. Opening places the panels by the bonus
 * flag, then fills them from the player's progress record, with the run type spliced into the
 * scene object names. Pressing play either shows the finish dialog for a won run, or hides this
 * dialog, makes the run current and switches level. Pressing reset only notes the type in the
 * shared dialog state and hands over to another dialog.
 */
#include "game/shared/common/dialogs/play_choice.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/dialog_state.h"
#include "game/shared/common/run_place.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "platform/trace_text.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kTypes[] = {"std", "ext"};

// Guards Play and Reset, whose type arrives as a button parameter. Play indexes the progress map
// with it, which would add an entry for an unknown type. The two names must match kTypes.
bool KnownType(const std::string& type) { return type == "std" || type == "ext"; }

std::string CommonPicture(const std::string& type) {
  return "assets/levels/common/playchoice/playchoice_" + type + "_miniback";
}

// The funnel steps this dialog reports.
constexpr PlayChoiceDialog::FunnelStep kStoryResetStep{"main_game_reset", 10};
constexpr PlayChoiceDialog::FunnelStep kCloseStep{"main_game_clouse", 12};

}  // namespace

// The callbacks capture this, so the dialog must outlive the handler it returns.
DialogHandler PlayChoiceDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string&, platform::Vec2) { Open(); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string& param) {
    if (button == "center") Close();
    if (button == "play") Play(param);
    if (button == "reset") Reset(param);
  };
  return h;
}

void PlayChoiceDialog::Open() {
  // An unset bonus flag counts as locked. The ext panel is still filled below, though it stays
  // hidden.
  LayOut(world_.record().bonusunlock.value_or(false));
  for (const char* type : kTypes) Fill(type);
}

void PlayChoiceDialog::LayOut(bool bonus) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const char* type : kTypes) {
    const bool ext = std::string_view(type) == "ext";
    // Alone, the std panel sits at 0; with the bonus unlocked, std goes to -189 and ext to 189.
    const double x = bonus ? (ext ? kPanelOffset : -kPanelOffset) : 0.0;
    const bool shown = !ext || bonus;
    for (const std::string& object : {fmt::format("spr_dialog_playchoice_{}", type),
                                      fmt::format("obj_dialog_playchoice_{}_buttons", type)}) {
      scene.SetNum(object, Num::pos_x, x);
      scene.SetNum(object, Num::visible, shown ? 1 : 0);
      // Input goes off together with visibility, so a hidden panel's objects are not left taking
      // presses.
      scene.SetNum(object, Num::input, shown ? 1 : 0);
    }
  }
}

// Both the chapter and the room must be registered modules. The room's own name is what follows
// the first underscore: "rm_castlevillage" gives "castlevillage", and a name without an underscore
// is refused.
bool PlayChoiceDialog::IsRoomOf(const std::string& chapter, const std::string& room) const {
  const platform::ModuleRegistry& modules = world_.platform().modules();
  const std::size_t cut = room.find('_');
  if (cut == std::string::npos) return false;
  return modules.Exists(fmt::sprintf(paths::kChapterFormat, chapter, chapter)) &&
         modules.Exists(
             fmt::sprintf(paths::kChapterModuleFormat, chapter, room, room.substr(cut + 1)));
}

std::string PlayChoiceDialog::RoomPicture(const std::string& type,
                                          const ProgressCommon& run) const {
  std::string chapter = run.chapter;
  std::string room = run.currentroom.value_or(std::string());
  // A run with no room yet shows the story's last room, of its last chapter.
  if (!run.currentroom && type == "std") {
    // With an empty story list the stored chapter stays, and the check below decides whether it
    // can be used.
    const std::vector<std::string> story = world_.chapters().NamesOfType("std");
    if (!story.empty()) chapter = story.back();
  }
  // A run standing in rm_credits gets the same substitute room as one without a room, but keeps
  // its stored chapter.
  if (!run.currentroom || room == "rm_credits")
    room = type == "std" ? "rm_skysquare" : "rm_castlevillage";
  // Saved data names the picture: only a room of a chapter of this game may.
  if (!IsRoomOf(chapter, room)) {
    world_.log().Write(
        fmt::format("dialog.playchoice: '{}/{}' is no room of the game; the {} "
                    "panel shows the common picture",
                    platform::ForTrace(chapter), platform::ForTrace(room), type));
    return CommonPicture(type);
  }
  return "assets/levels/" + chapter + "/" + room + "/miniback";
}

void PlayChoiceDialog::Fill(const std::string& type) {
  // Uses find, not the index operator, so showing the dialog adds nothing to the record. A type
  // with no entry reads as a fresh run.
  const auto set = world_.record().progress.find(type);
  const ProgressCommon run =
      set != world_.record().progress.end() ? set->second.common : ProgressCommon{};
  std::string caption = "str_dialog_playchoice_continue";
  double font_size = 22;
  bool reset_input = true;
  std::string picture;
  // Neither started nor won means a new run: play caption, common picture and nothing to reset. A
  // won run that is not started still gets the continue caption and an active reset button.
  if (!run.gamestart.value_or(false) && !run.gamewin) {
    caption = "str_dialog_playchoice_play";
    font_size = 25;
    picture = CommonPicture(type);
    reset_input = false;
  } else {
    picture = RoomPicture(type, run);
  }
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string text = "txt_dialog_playchoice_" + type + "_button_play";
  scene.SetParam(text, "text", Value(caption));
  scene.SetNum(text, Num::font_size, font_size);
  dialogs::SetInput(world_, "spr_dialog_playchoice_" + type + "_button_reset", reset_input);
  scene.SetParam("spr_dialog_playchoice_" + type + "_miniback", "res", Value(picture));
}

void PlayChoiceDialog::Play(const std::string& type) {
  if (!KnownType(type)) return;
  ProfileRecord& record = world_.record();
  // Adds an empty entry when the type has none. It is a reference, so setting gamestart below
  // changes the record itself.
  ProgressCommon& run = record.progress[type].common;
  if (world_.hubs().port.inDevices() == 1)
    world_.platform().bridge().Call("analyticsEvent", Value{{"event", "play_pressed"}});
  // A won run that was not started again opens "finishstd" or "finishext". This dialog stays open
  // and the current run is unchanged.
  if (run.gamewin && !run.gamestart.value_or(false)) {
    dialogs::Show(world_, "common", "finish" + type, true);
    return;
  }
  dialogs::Hide(world_, std::string(kName));
  record.currentprogress = type;
  // Read before the flag is set below, because the choice of chapter depends on whether the run
  // had already begun.
  const bool started = run.gamestart.value_or(false);
  if (!started) {
    run.gamestart = true;
    if (type == "ext" && world_.hubs().port.inDevices() == 1)
      world_.platform().bridge().Call("analyticsEvent", Value{{"event", "bonus_start"}});
  }
  // Only a run that was played names its place; a new one goes where the
  // game mode dialog put it.
  const std::optional<std::string> chapter =
      started ? CheckedRunChapter(world_, type) : std::optional<std::string>(run.chapter);
  // Without a chapter, the cursor, the menu flag and the level stay as they are.
  if (!chapter) return;
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  world_.hubs().cmn.is_inmenunow = false;
  world_.hubs().common.LevelSwitch(*chapter, std::nullopt);
}

void PlayChoiceDialog::Reset(const std::string& type) {
  if (!KnownType(type)) return;
  if (type == "std") ReportFunnel(kStoryResetStep);
  // Nothing is cleared here. The type is stored before the "reset" dialog is shown, so the state
  // already names the run when that dialog opens.
  state_.resetprogress = type;
  dialogs::Show(world_, "common", std::string("reset"), true);
}

void PlayChoiceDialog::Close() {
  // Play hides the dialog without coming through here, so this step counts only closings that
  // start no run.
  ReportFunnel(kCloseStep);
  dialogs::Hide(world_, std::string(kName));
}

void PlayChoiceDialog::ReportFunnel(const FunnelStep& step) {
  if (world_.hubs().port.inDevices() != 1) return;
  world_.platform().bridge().Call(
      "analyticsEvent",
      Value{{"event", "tutorial"}, {"step", step.step}, {"step_number", step.number}});
}

}  // namespace game
