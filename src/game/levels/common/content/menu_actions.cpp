/*
 * Turns a menu room's requests into calls on the world's hubs, which do the actual work. Arguments
 * are mostly reshaped on the way: loose values become option structs, cursor names become ids, and
 * enum choices become one particular hub entry. The methods are const and keep no state in this
 * object; what they set, such as the in-menu flag or the progress type, lives in the hubs and is
 * shared with their other readers. Callbacks are handed on to a hub and never run by this code
 * itself.
 */
#include "game/levels/common/content/menu_actions.h"

#include "game/levels/common/cursor_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void MenuActions::ShowDialog(const DialogRequest& request) const {
  world_.hubs().common.DialogWindowShow(request.dialog, request.param, request.from_pointer);
}

// Goes through ShowDialog with the fixed dialog name "common" and `box` as its parameter, and
// leaves `from_pointer` false. ShowMessage("quit") thus asks for dialog "common" with parameter
// "quit".
void MenuActions::ShowMessage(const std::string& box) const {
  ShowDialog({.dialog = "common", .param = box});
}

// Names only the shared "common" window, not a box type, so it pairs with ShowMessage whichever
// box that call asked for.
void MenuActions::HideMessage() const { world_.hubs().common.DialogWindowHide("common"); }

void MenuActions::AddMessageBox(const std::string& box, const MessageBoxRow& row) const {
  world_.hubs().common.MessageBoxAddRow(box, row);
}

void MenuActions::AddMessageHandler(const std::string& name, End handler) const {
  world_.hubs().common.MessageBoxAddHandler(name, std::move(handler));
}

void MenuActions::DialogButtonHover(const std::string& control, bool enter) const {
  CommonImpl& rules = world_.hubs().common_impl;
  if (enter)
    rules.DialogButtonMouseEnter(control);
  else
    rules.DialogButtonMouseLeave(control);
}

// `mode` is passed on unchanged as the hub's `input_block`, and `skipped` becomes its `on_skip`
// callback.
void MenuActions::ShowVideoDialog(const std::string& content, int mode, End skipped) const {
  world_.hubs().interface.DialogVideoShow(content,
                                          {.input_block = mode, .on_skip = std::move(skipped)});
}

void MenuActions::HideVideoDialog() const { world_.hubs().interface.DialogVideoHide(); }

void MenuActions::ShowStrategyGuide() const {
  world_.hubs().interface.StrategyGuideShow(std::nullopt);
}

void MenuActions::GuideButtonClick() const { world_.hubs().common_impl.ButtonGuide_Click(); }

void MenuActions::ShowPopup(const std::string& text) const {
  world_.hubs().common_impl.PopupShow(text);
}

void MenuActions::HidePopup() const { world_.hubs().common_impl.PopupHide(); }

// The cursor arrives as a constant's name and is looked up on every call, so no id is stored that
// could differ after another start. The argument order also changes here: the gate comes last in
// this signature but first in the hub call.
void MenuActions::GateEnter(std::string_view cursor, const std::string& popup,
                            const std::string& gate) const {
  world_.hubs().common_impl.GateMouseEnter(gate, {.cursor = CursorId(cursor), .popup = popup});
}

void MenuActions::GateLeave(const std::string& gate) const {
  world_.hubs().common_impl.GateMouseLeave(gate);
}

// Maps one choice to one hub entry. Support, Terms and Policy go to the Options... entries, the
// others to the Menu... ones. The switch has no default, so a compiler that warns about unhandled
// enumerators points here when MenuChoice grows; a value without a case does nothing.
void MenuActions::Choose(MenuChoice choice) const {
  Common& common = world_.hubs().common;
  switch (choice) {
    case MenuChoice::CheckStart:
      return common.MenuCheckStart();
    case MenuChoice::Play:
      return common.MenuPlay();
    case MenuChoice::Options:
      return common.MenuOptions();
    case MenuChoice::Quit:
      return common.MenuQuit();
    case MenuChoice::Profile:
      return common.MenuProfile();
    case MenuChoice::Credits:
      return common.MenuCredits();
    case MenuChoice::Extra:
      return common.MenuExtra();
    case MenuChoice::SneakPeek:
      return common.MenuSneakPeak();
    case MenuChoice::Support:
      return common.OptionsSupportDown();
    case MenuChoice::Terms:
      return common.OptionsTermsDown();
    case MenuChoice::Policy:
      return common.OptionsPolicyDown();
  }
}

void MenuActions::LoadMenu(const std::optional<std::string>& param,
                           const std::vector<std::string>& rooms) const {
  world_.hubs().common.MenuLoad(param, rooms);
}

void MenuActions::SetProject() const { world_.hubs().common.ProjectSet(); }

void MenuActions::UpdatePerformanceMode() const {
  world_.hubs().common_impl.UpdatePerformanceMode();
}

void MenuActions::BackKey() const { world_.hubs().cmn.AndroidBackPressed(); }

void MenuActions::ButtonClickSound() const { world_.hubs().common.button_click_sound(); }

// The "mus" kind is fixed here, as "voc" is in StopVoice, so the caller gives only the path and
// the fade.
void MenuActions::StopMusicTrack(const std::string& path, double fade) const {
  world_.hubs().common_impl.StopAudio("mus", path, fade);
}

void MenuActions::AmbienceIn(const std::vector<std::string>& paths, double fade) const {
  world_.hubs().common_impl.EnvPlay(paths, {.fade_in = fade});
}

void MenuActions::StopAmbience() const { world_.hubs().common_impl.StopAllEnv(std::nullopt); }

void MenuActions::StopAllMusic() const { world_.hubs().common_impl.StopAllMus(std::nullopt); }

void MenuActions::StopMusicRotation() const { world_.hubs().cmn.StopMusEnv(std::nullopt); }

// Shares the PlayMusEnv entry with MusicLooped. Empty options, with neither path nor loop flag,
// are what make this call resume the rotation instead of looping one chosen track.
void MenuActions::ResumeMusicRotation() const { world_.hubs().common_impl.PlayMusEnv({}); }

void MenuActions::MusicLooped(const std::string& path) const {
  world_.hubs().common_impl.PlayMusEnv({.path = path, .loop = true});
}

void MenuActions::WrongDropSound() const { world_.hubs().common_impl.WrongApplyAudio(); }

void MenuActions::ToolkitSfx(const std::string& name) const {
  world_.hubs().ld.sound.SoundSfx(platform::Value(name), {});
}

void MenuActions::ExitBonusRoom() const { world_.hubs().common_impl.ExitBonusRm(); }

void MenuActions::TweenAlpha(std::string_view object, const AlphaTween& tween) const {
  world_.hubs().ld.Anim.Set(std::string(object), platform::Value{{"alp", tween.to}},
                            platform::Value(tween.seconds), {.kind = tween.kind, .end = tween.end});
}

// Unlike PlayBack, this makes no existence check and never calls `run.end` itself; what happens to
// the callback is up to the hub.
void MenuActions::PlayAnim(const std::string& anim, const AnimRun& run) const {
  world_.hubs().cmn.AnimPlay(anim, run.end, run.sound);
}

void MenuActions::TapDownThen(double seconds, End then) const {
  world_.hubs().port.TapDownTimer(seconds, std::move(then));
}

void MenuActions::BlockTaps(double seconds) const { world_.hubs().port.TapDown(seconds); }

void MenuActions::PortTimer(double seconds, End fn) const {
  world_.hubs().port.callFuncTimer(seconds, std::move(fn));
}

void MenuActions::FixUi() const { world_.hubs().port.fixUI(); }

void MenuActions::SaveAll() const { world_.hubs().common.SaveAll(); }

// The first argument is the world to switch to, the second the place it opens on.
void MenuActions::BackToMenuWorld() const {
  world_.hubs().common.LevelSwitch("menu", std::string("game"));
}

void MenuActions::AddWidget(std::string_view widget, std::optional<int> z) const {
  world_.hubs().interface.WidgetAdd(widget, {.z = z});
}

void MenuActions::AddLock() const { world_.hubs().interface.LockAdd(); }

// Both calls take `to.shown`, so a widget is not left hidden with its input on, or shown with it
// off. The input call follows at once and does not wait for a fade: with `shown` false and
// `fade_seconds` 0.5, input is switched off as the fade is requested, not half a second later.
void MenuActions::SwitchWidget(std::string_view widget, const WidgetSwitch& to) const {
  Interface& hud = world_.hubs().interface;
  hud.WidgetSetVisible(widget, to.shown, {.fade = to.fade, .fade_seconds = to.fade_seconds});
  hud.WidgetSetInput(widget, to.shown);
}

void MenuActions::AddResetButton() const { world_.hubs().interface.ButtonResetAdd(std::nullopt); }

void MenuActions::AddDifficultyButton() const {
  world_.hubs().interface.ButtonChangeDifficultyAdd(std::nullopt);
}

// All three toasts get the same `z`, so their order among themselves is not set by depth here;
// keep the order of the calls when changing this.
void MenuActions::AddToasts(int z) const {
  Interface& hud = world_.hubs().interface;
  hud.BtnCollectibles2Add(z);
  hud.BtnCollectiblesAdd(z);
  hud.AchievementsAdd(z);
}

void MenuActions::SetFrameGrid(const std::string& frame, const GridParams& grid) const {
  world_.hubs().interface.FrameGridSet(frame, grid);
}

void MenuActions::ShowMainHud(bool on) const { world_.hubs().common_impl.InterfaceSetVisible(on); }

// Uses the same lookup as CursorControl, so both resolve a name to the same id.
int MenuActions::CursorId(std::string_view name) const {
  return CursorIdOf(world_.hubs().cmn, name);
}

bool MenuActions::FirstPlay() const { return world_.hubs().common_impl.IsFirstPlay(); }

bool MenuActions::InZone() const { return world_.hubs().common.IsInSubRoom(); }

std::optional<std::string> MenuActions::CurrentZone() const {
  return world_.hubs().common.GetCurrentSubRoom();
}

SizeRecord MenuActions::ScreenSize() const { return world_.hubs().cmn.GetScreenSize(); }

std::optional<std::string> MenuActions::AchievementName(int slot) const {
  return world_.hubs().common_impl.GetNameAchiev(slot);
}

bool MenuActions::CollectibleFound(const std::string& event) const {
  return world_.hubs().common_impl.IsCollectEventDone(event);
}

// The number stays text: "7" is wrapped as a string value and is not parsed into an integer.
bool MenuActions::PieceFound(const std::string& number) const {
  return world_.hubs().common_impl.IsGetCollect2(platform::Value(number));
}

std::optional<HintRecord> MenuActions::FindHint(const std::string& event) const {
  return world_.hubs().common_impl.FindHintRecord(event);
}

std::string MenuActions::Version(VersionOf what) const {
  Cmn& cmn = world_.hubs().cmn;
  switch (what) {
    case VersionOf::Game:
      return cmn.GetVersionGame();
    case VersionOf::Content:
      return cmn.GetVersionContent();
    case VersionOf::ContentUrl:
      return cmn.GetUrlContent();
    case VersionOf::Server:
      return cmn.GetVersionServer();
    case VersionOf::ServerUrl:
      return cmn.GetUrlServer();
    case VersionOf::ServerType:
      return cmn.GetTypeServer();
    case VersionOf::UserId:
      return cmn.GetUserId();
  }
  // Reached only by a value that matches no enumerator; the caller then gets an empty string.
  return {};
}

// The flag is optional in the hub, and one that was never set reads as false. After
// SetInMenu(false) it holds a value, but the answer here is the same.
bool MenuActions::InMenu() const { return world_.hubs().cmn.is_inmenunow.value_or(false); }

void MenuActions::SetInMenu(bool on) const { world_.hubs().cmn.is_inmenunow = on; }

// Writes the hub's field directly: the text is not checked, and no hub function is told of the
// change.
void MenuActions::SetProgressType(const std::string& type) const {
  world_.hubs().prg.current = type;
}

void MenuActions::QueueSubscribers(const std::string& event) const {
  world_.hubs().common.AddSubscribersToQueue(event);
}

}  // namespace game
