/*
 * Runs one visit to the credits room, from hiding the interface to restoring what lay behind it.
 * Open starts three independent chains: the text pages through Screen, the sign animations through
 * a timer, and the late fade-in of the quit button. The quit button and the end of the pages both
 * lead to Exit, which acts once per visit. Exit then either records the win, saves and restarts
 * the menu world, or travels back to the room that Open remembered. Which of the two happens
 * depends on FinishedType, which reads the profile record directly.
 */
#include "game/levels/menu/rm_credits/credits.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::menu {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kQuitFocus = "spr_credits_btn_quit_focus";
constexpr std::string_view kBadge = "spr_credits_collectorsedition";
constexpr std::string_view kSignTimer = "tmr_credits_signs";
constexpr std::string_view kZoneLayer = "subroom";
constexpr std::string_view kMusic = "audio/aud_credits_mus";
constexpr std::string_view kAmbience = "audio/level3/aud_castlewall_env";

}  // namespace

void CreditsRoom::Loaded() {
  DefineOperation("QuitClk", [this](const Value&) { QuitClk(); });
  DefinePredicate("SaveGameWinState", [this](const Value&) { return SaveGameWinState(); });
}

bool CreditsRoom::Init() {
  World& w = world();
  dialogs::SetCursor(w, "CURSOR_DEFAULT");
  is_anim_enable_ = false;
  SetObjectHandler(w, kQuit, InputEvent::MouseDown, [this] { QuitClk(); });
  SetObjectHandler(w, kQuit, InputEvent::MouseEnter, [this] { QuitHover(true); });
  SetObjectHandler(w, kQuit, InputEvent::MouseLeave, [this] { QuitHover(false); });
  return true;
}

bool CreditsRoom::PreOpen() {
  World& w = world();
  w.hubs().common_impl.InterfaceSetVisible(false);
  ContentActions(w, "menu").SetNum(kName, Num::alp, 1);
  // The subroom layer is hidden and made deaf to input while the credits are up; Close turns it
  // back on under the same condition, so the two blocks must stay matched.
  if (w.hubs().common.IsInSubRoom()) {
    ContentActions(w, "menu").SetNum(kZoneLayer, Num::visible, 0);
    ContentActions(w, "menu").SetNum(kZoneLayer, Num::input, 0);
  }
  ContentActions(w, "menu").SetNum(kBadge, Num::alp, 1);
  ContentActions(w, "menu").SetNum(kQuit, Num::alp, 0);
  ContentActions(w, "menu").SetNum(kQuit, Num::input, 0);
  ContentActions(w, "menu").SetNum("txt_credits_title_1", Num::alp, 0);
  ContentActions(w, "menu").SetNum("txt_credits_title_2", Num::alp, 0);
  // The win is only set in memory here; it is saved later, by Skip or SaveGameWinState.
  if (const std::optional<std::string> type = FinishedType()) SetWinInMemory(*type);
  return true;
}

bool CreditsRoom::Open() {
  World& w = world();
  // The room object serves more than one visit, and flags left set by the last one would make
  // QuitClk and Exit return at once.
  leaving_ = false;
  exited_ = false;
  current_room_ = ContentActions(w, "menu").CurrentRoom();
  // Zero makes Screen treat the first page as the start of a section: it steps the number to 1 and
  // adds that section's title.
  screen_current_ = 0;
  change_screen_ = false;
  Screen();
  // The button stays invisible up to 4, is fully shown at 5, and takes input only in the closing
  // callback, so the page cannot be quit before then.
  ContentActions(w, "menu").Animate(kQuit, Num::alp, {{0, 0}, {4, 0}, {5, 1}}, [&w] {
    ContentActions(w, "menu").SetNum(kQuit, Num::alp, 1);
    ContentActions(w, "menu").SetNum(kQuit, Num::input, 1);
  });
  CommonImpl& rules = w.hubs().common_impl;
  rules.StopAllMus(std::nullopt);
  rules.StopAllEnv(std::nullopt);
  w.hubs().cmn.PlayMusEnv({.path = std::string(kMusic)});
  rules.EnvPlay({std::string(kAmbience)}, {.fade_in = 1.0});
  // Must be set before AnimSigns, which does nothing while the flag is false.
  is_anim_enable_ = true;
  AnimSigns(std::nullopt);
  return true;
}

bool CreditsRoom::PreClose() {
  world().hubs().cmn.StopMusEnv(std::nullopt);
  return true;
}

bool CreditsRoom::Close() {
  World& w = world();
  w.hubs().common_impl.ExitBonusRm();
  ResetPages();
  if (w.hubs().common.IsInSubRoom()) {
    ContentActions(w, "menu").SetNum(kZoneLayer, Num::visible, 1);
    ContentActions(w, "menu").SetNum(kZoneLayer, Num::input, 1);
  }
  is_anim_enable_ = false;
  return true;
}

// Moves the current page into the groups being hidden before clearing them, because ClearHidden
// deletes only what hangs there. Without the move, the last page's texts would still be in the
// show groups at the next visit.
void CreditsRoom::ResetPages() {
  World& w = world();
  MovePageOut();
  for (std::string_view group : {kHide, kShow, kShowEntries})
    ContentActions(w, "menu").StopFade(group);
  ContentActions(w, "menu").SetNum(kHideEntries, Num::alp, 1);
  ClearHidden();
}

// The page on screen stays; the button fades and the room is left once.
void CreditsRoom::QuitClk() {
  // EndCredits sets the same flag, so a click during the closing fade is ignored as well as a
  // second click.
  if (leaving_) return;
  leaving_ = true;
  World& w = world();
  ContentActions(w, "menu").SetNum(kName, Num::input, 0);
  // The fade of this group calls Screen when it ends, so it is stopped to keep the next page from
  // coming in while the button fades.
  ContentActions(w, "menu").StopFade(kShow);
  // When Animate reports failure its callback cannot be relied on, so Exit is called directly;
  // otherwise the player would be stuck in a room whose input is already off.
  if (!ContentActions(w, "menu").Animate(kQuit, Num::alp, {{0, 1}, {0.5, 1}, {0.8, 0}},
                                         [this] { Exit(); }))
    Exit();
  ContentActions(w, "menu").Sound("audio/aud_click_menu");
}

void CreditsRoom::Exit() {
  if (exited_) return;
  exited_ = true;
  World& w = world();
  // Decided once, before Skip changes the record. A won visit leaves through the level switch in
  // Skip, so it must not also travel.
  const bool won = FinishedType().has_value();
  if (won) Skip();
  w.hubs().common_impl.StopAllMus(std::nullopt);
  if (!won) ContentActions(w, "menu").Travel(current_room_.value_or("rm_menu"));
}

// The win goes into the record before SaveAll, and the level switch comes last, after profile and
// settings are saved.
void CreditsRoom::Skip() {
  World& w = world();
  SetWinInMemory(w.record().currentprogress);
  w.hubs().common.SaveAll();
  w.platform().settings().Save();
  dialogs::SetCursor(w, "CURSOR_DEFAULT");
  w.hubs().common.LevelSwitch("menu", std::string("game"));
}

// Unlike FinishedType, this asks the hub whether the event is done and refuses while the menu is
// active; an unset menu flag counts as not in the menu. It returns true only when a win was
// recorded and saved.
bool CreditsRoom::SaveGameWinState() {
  World& w = world();
  if (w.hubs().cmn.is_inmenunow.value_or(false)) return false;
  const std::string& type = w.record().currentprogress;
  // Every type but "std" gets the second event name here, even "exp"; the type test below then
  // turns such types away.
  const std::string_view last = type == "std" ? kLastEventStd : kLastEventExt;
  if ((type != "std" && type != "ext") || !w.hubs().cmn.IsEventDone(std::string(last)))
    return false;
  SetWinInMemory(type);
  w.hubs().common.SaveAll();
  w.platform().settings().Save();
  w.platform().bridge().Call("analyticsEvent", Value{{"event", "after_outro_" + type}});
  return true;
}

// Uses find at each level, so that asking never adds an empty progress entry to the record. A type
// or event that is absent means not finished, as does a done value other than 1.
std::optional<std::string> CreditsRoom::FinishedType() const {
  const ProfileRecord& record = world().record();
  const std::string& type = record.currentprogress;
  if (type != "std" && type != "ext") return std::nullopt;
  const std::string_view last = type == "std" ? kLastEventStd : kLastEventExt;
  const auto set = record.progress.find(type);
  if (set == record.progress.end()) return std::nullopt;
  const auto entry = set->second.events.find(last);
  if (entry == set->second.events.end() || entry->second.done != 1) return std::nullopt;
  return type;
}

// The index operator creates the type's progress entry when there is none, so callers pass only a
// type they have already checked.
void CreditsRoom::SetWinInMemory(const std::string& type) {
  ProgressCommon& common = world().record().progress[type].common;
  common.gamewin = true;
  common.gamestart = false;
}

// Plays one sign and sets a timer for the next, without end. With no argument it starts at a
// random step from 1 to 12. Step 2 plays sign 4 and hands on step 3; step 12 plays sign 5 and
// hands on 12 % 12 + 1 = 1.
void CreditsRoom::AnimSigns(std::optional<int> n) {
  // Close clears this flag, so a timer that still fires afterwards ends the chain here.
  if (!is_anim_enable_) return;
  World& w = world();
  const int step = n.value_or(static_cast<int>(w.platform().random().Int(1, 12)));
  const int sign = kAnimSequence[static_cast<std::size_t>((step - 1) % 12)];
  w.hubs().cmn.AnimPlay("anm_credits_sign_" + std::to_string(sign), {}, std::nullopt);
  ContentActions(w, "menu").StartTimer(kSignTimer, kName, kSignStep,
                                       [this, step] { AnimSigns(step % 12 + 1); });
}

void CreditsRoom::QuitHover(bool enter) {
  World& w = world();
  dialogs::SetCursor(w, enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  FocusFadeTo(w.platform(), kQuitFocus, enter ? 1.0 : 0.0);
  if (enter) ContentActions(w, "menu").Sound("audio/aud_guidance");
}

ContentDeclaration CreditsRoom::DeclaredContent() const {
  return {.objects = DeclaredNames({"rm_credits", kShow, kHide, kShowEntries, kHideEntries,
                                    "txt_credits_title", "txt_credits_subtitle", "txt_credits_text",
                                    "txt_credits_title_1", "txt_credits_title_2", kQuit, kQuitFocus,
                                    kBadge, "anm_credits_sign_1", "anm_credits_sign_6"}),
          .texts = DeclaredNames({"credits_title_1", "credits_subtitle_1_1", "credits_text_1_1"})};
}

}  // namespace game::menu
