/*
 * Shows one shared box in many forms. Open remembers the box type in current_, fills text and
 * buttons from its row in buttons_, and then fits the frame to the text. A press comes back
 * through the hub to ButtonMouseDown, which goes from current_ to the row, from the slot to its
 * cell, and from the cell's func name to an entry in handlers_. Rows and handlers are thus joined
 * by name alone, and AddRow and AddHandler can extend or replace either side.
 */
#include "game/shared/common/dialogs/message_box.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/dialog_registry.h"
#include "game/shared/common/dialogs/dialog_state.h"
#include "game/shared/common/dialogs/launch_checks.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kText = "txt_dialog_common";
constexpr std::string_view kFrame = "dialog_common";
// The text's top for one line, and the lowest its last line may reach.
constexpr double kTextTop = -40.0;
constexpr double kTextBottom = 25.0;

// The left button runs the given handler; the right one, "no", just closes the box.
MessageBoxRow YesNo(std::string yes) {
  return {MessageBoxSlot{"yes", std::move(yes)}, std::nullopt, MessageBoxSlot{"no", "Close"}};
}

MessageBoxRow Ok(std::string func) {
  return {std::nullopt, MessageBoxSlot{"ok", std::move(func)}, std::nullopt};
}

constexpr platform::Vec2 kAboveTheMenu{512.0, 120.0};

// What a run restarted from its box keeps of its old state.
std::optional<ProgressCommon> RunCommon(const ProfileRecord& record, const std::string& type) {
  const auto set = record.progress.find(type);
  if (set == record.progress.end()) return std::nullopt;
  // Returned as a copy, so the caller keeps the old state whatever ProgressReset then does to the
  // set.
  return set->second.common;
}

}  // namespace

MessageBox::MessageBox(World& world, DialogState& state) : world_(world), state_(state) {
  DefineRows();
  DefineHandlers();
}

DialogHandler MessageBox::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& type, platform::Vec2) { Open(type); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string& slot, const std::string&) {
    ButtonMouseDown(slot);
  };
  return h;
}

void MessageBox::DefineRows() { buttons_ = FrameworkRows(); }

std::string MessageBox::BoxText(std::string_view type) {
  return "str_dialog_common_" + std::string(type);
}

std::optional<platform::Vec2> MessageBox::PlaceOf(std::string_view type) {
  if (type == "noaudio") return kAboveTheMenu;
  return std::nullopt;
}

std::string MessageBox::CaptionText(std::string_view caption) {
  return "str_common_" + std::string(caption);
}

// Lists the text keys row by row: "quit" gives str_dialog_common_quit, str_common_yes and
// str_common_no. Captions shared by several rows appear several times.
std::vector<std::string> MessageBox::FrameworkTexts() {
  std::vector<std::string> texts;
  for (const auto& [type, row] : FrameworkRows()) {
    texts.push_back(BoxText(type));
    for (const std::optional<MessageBoxSlot>& slot : {row.left, row.center, row.right})
      if (slot) texts.push_back(CaptionText(slot->text));
  }
  return texts;
}

// The func names given here are keys into handlers_. The one for kNoSaveBox is not among the names
// DefineHandlers sets, so it has to be supplied through AddHandler.
MessageBox::Rows MessageBox::FrameworkRows() {
  return {
      {"finishstd", YesNo("FinishStd")},  {"finishext", YesNo("FinishExt")},
      {"noaudio", Ok("NoAudio")},         {"corrupt", Ok("Corrupt")},
      {"quit", YesNo("Quit")},            {"emptyfield", Ok("Close")},
      {"existprofile", Ok("Close")},      {"delprofile", YesNo("DelProfile")},
      {"reset", YesNo("Reset")},          {"thxplaying", Ok("ThxPlaying")},
      {"fpscheck", YesNo("PerfModeOff")}, {"bonusunlock", Ok("Close")},
      {"profilenotsaved", Ok("Close")},
      {"secretunlock", Ok("Close")},
      {std::string(LaunchChecks::kNoSaveBox), Ok(std::string(LaunchChecks::kNoSaveHandler))},
      {"obberror",
       {MessageBoxSlot{"accept", "Accept"}, std::nullopt, MessageBoxSlot{"reject", "Reject"}}},
  };
}

// The lambdas hold this object's address, so a copy of the box would still run its handlers on the
// original.
void MessageBox::DefineHandlers() {
  handlers_ = {
      {"Close", [this] { Close(); }},
      {"NoAudio", [this] { NoAudio(); }},
      {"Corrupt", [this] { Corrupt(); }},
      {"DelProfile", [this] { DelProfile(); }},
      {"Reset", [this] { Reset(); }},
      {"FinishStd", [this] { Finish("std"); }},
      {"FinishExt", [this] { Finish("ext"); }},
      {"PerfModeOff", [this] { PerfModeOff(); }},
      {"ThxPlaying", [this] { Close(); }},
      {"Quit", [this] { Quit(); }},
      {"Accept", [this] { Unsubscribe(); }},
      {"Reject", [this] { Unsubscribe(); }},
  };
}

// A row for a type that already exists replaces it, framework types included.
void MessageBox::AddRow(const std::string& type, const MessageBoxRow& row) {
  buttons_.insert_or_assign(type, row);
}

void MessageBox::AddHandler(const std::string& func, std::function<void()> handler) {
  // An empty function is ignored, so it cannot displace a handler that is already there.
  if (handler) handlers_.insert_or_assign(func, std::move(handler));
}

// The text is set first and LayOut comes last, because the layout measures the text now in the
// scene.
void MessageBox::Open(const std::string& type) {
  current_ = type;
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetParam(kText, "text", Value(BoxText(type)));
  scene.SetNum(kText, Num::visible, 1);
  const auto row = buttons_.find(type);
  // Stands in for the row of an unknown type: all three cells are empty, so the box opens with its
  // text and no buttons.
  const MessageBoxRow empty;
  const MessageBoxRow& cells = row != buttons_.end() ? row->second : empty;
  if (row == buttons_.end())
    world_.log().Write(fmt::format("dialog.common: no buttons for the box '{}'", type));
  ShowButton("left", cells.left);
  ShowButton("center", cells.center);
  ShowButton("right", cells.right);
  LayOut();
}

void MessageBox::ShowButton(const std::string& slot, const std::optional<MessageBoxSlot>& cell) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string button = DialogRegistry::ButtonOf(std::string(kName), slot);
  if (!scene.Exists(button)) return;
  if (!cell) {
    // The same button objects serve every box type, so the handler set for an earlier box is
    // removed along with the button's visibility.
    scene.SetHandler(button, InputEvent::MouseDown, std::nullopt);
    scene.SetNum(button, Num::visible, 0);
    scene.SetNum(button, Num::input, 0);
    return;
  }
  scene.SetParam("txt_" + button, "text", Value(CaptionText(cell->text)));
  scene.SetNum(button, Num::visible, 1);
  scene.SetNum(button, Num::active, 1);
  scene.SetNum(button, Num::input, 1);
  // The handler holds the world and a copy of the slot name, not this object, and sends the press
  // through the hub. ButtonMouseDown then looks the action up by current_ at the time of the
  // press.
  World* w = &world_;
  scene.SetHandler(button, InputEvent::MouseDown,
                   platform::Handler{world_.platform().lifetime().Current(),
                                     [w, slot](const Value&) {
                                       w->hubs().common.DialogButtonMouseDown(std::string(kName),
                                                                              slot, "");
                                     }});
}

// The text's top is the smaller of -40 and 25 minus its height. A height of 40 would give -15, so
// the top stays at -40; a height of 100 gives -75, which keeps the last line at 25.
void MessageBox::LayOut() {
  const double text_h = dialogs::TextHeight(world_, kText);
  // A text of several lines grows upwards, clear of the buttons.
  world_.platform().scene().SetNum(kText, Num::pos_y, std::min(kTextTop, kTextBottom - text_h));
  // The frame adds 70 to the text and stays between 200 and 500: a text height of 100 gives 200,
  // 200 gives 270, and anything from 430 up gives 500.
  const double height = std::clamp(text_h + GRID_BORDER_H, MIN_H, MAX_H);
  world_.hubs().interface.FrameGridSet(
      std::string(kFrame),
      GridParams{GRID_FIXED_W, height, GRID_CORNER_W, GRID_CORNER_H, GRID_MID_W, GRID_MID_H});
}

void MessageBox::Close() { dialogs::Hide(world_, std::string(kName)); }

void MessageBox::ButtonMouseDown(const std::string& slot) {
  const auto row = buttons_.find(current_);
  if (row == buttons_.end()) return;
  // Any slot name other than "left" and "center" is taken as the right one.
  const std::optional<MessageBoxSlot>& cell =
      slot == "left" ? row->second.left : slot == "center" ? row->second.center : row->second.right;
  if (!cell) return;
  const auto handler = handlers_.find(cell->func);
  if (handler == handlers_.end()) {
    world_.log().Write(fmt::format("dialog.common: no handler '{}'; nothing done", cell->func));
    return;
  }
  // Runs a copy, so the callable stays alive even if the handler replaces its own entry in
  // handlers_.
  const std::function<void()> run = handler->second;
  run();
}

// Finishes what SoundDeviceCheck left open: it turns the show window back on and then sets the
// current profile.
void MessageBox::NoAudio() {
  Close();
  dialogs::SetShowWindowEnabled(world_, true);
  dialogs::SetCurrentProfile(world_);
}

void MessageBox::Corrupt() {
  Close();
  platform::ProfileStore& store = world_.platform().profiles();
  // A damaged list refuses every new profile: it is moved aside for a fresh one.
  if (store.GetCurrent().state == platform::ProfileStore::CurrentState::ListDamaged)
    store.ResetDamagedList();
  // Asked after the possible reset above, so a list that was just emptied leads to the dialog for
  // a new profile.
  if (store.Names().empty()) {
    dialogs::Show(world_, "addprofile", std::string("new"), false);
    return;
  }
  dialogs::SetCurrentProfile(world_);
}

// Deletes the selected profile and then selects another. Rows count from 1 while the names count
// from 0. With A, B, C, current C and row 1 selected, A goes, C is found at index 1 of the new
// list, and row 2 is selected. If the current profile itself was deleted, row 1 is taken.
void MessageBox::DelProfile() {
  platform::ProfileStore& store = world_.platform().profiles();
  const std::vector<std::string> before = store.Names();
  const int selected = dialogs::SelectedProfile(world_);
  if (selected < 1 || selected > static_cast<int>(before.size())) {
    world_.log().Write(fmt::format("dialog.common: no profile in row {}; nothing deleted", selected));
    Close();
    return;
  }
  const std::string doomed = before[static_cast<std::size_t>(selected - 1)];
  // Read before the deletion, which may change what the store calls current.
  const platform::ProfileStore::Current current = store.GetCurrent();
  const bool was_current =
      current.state == platform::ProfileStore::CurrentState::Ok && current.name == doomed;
  const std::string kept = was_current ? std::string() : current.name;
  store.Delete(doomed);
  Close();
  const std::vector<std::string> names = store.Names();
  if (names.empty()) {
    // Set before the dialog is shown, so it is in place when "addprofile" opens.
    state_.is_fromdialogprofile = true;
    dialogs::Show(world_, "addprofile", std::string("new"), true);
  } else {
    int row = 1;
    if (!was_current) {
      const auto it = std::find(names.begin(), names.end(), kept);
      // A kept name that is not in the list leaves row at 1, which exists because the list is not
      // empty here.
      if (it != names.end()) row = static_cast<int>(it - names.begin()) + 1;
    }
    dialogs::SelectProfile(world_, row);
    world_.hubs().common.ProfileSet(names[static_cast<std::size_t>(row - 1)], false);
  }
  dialogs::Refresh(world_, "profile");
}

void MessageBox::Reset() {
  ProfileRecord& record = world_.record();
  const std::string type = state_.resetprogress;
  // The "gamemode" dialog opened below starts the run of currentprogress, so the set being reset
  // has to be the current one by then.
  record.currentprogress = type;
  world_.hubs().common.ProgressReset(type, RunCommon(record, type));
  world_.hubs().common.SaveAll();
  Close();
  dialogs::Show(world_, "gamemode", std::string("newgame"), false);
}

void MessageBox::Finish(const std::string& type) {
  ProfileRecord& record = world_.record();
  // RunCommon is evaluated before ProgressReset is entered, so it still sees the old run.
  world_.hubs().common.ProgressReset(type, RunCommon(record, type));
  world_.hubs().common.SaveAll();
  Close();
  record.currentprogress = type;
  dialogs::Show(world_, "gamemode", std::string("newgame"), false);
}

void MessageBox::PerfModeOff() {
  // The options dialog lights its "perfmode" box while this mode is 0, so 1 turns that light off.
  dialogs::SetPerformanceMode(world_, 1);
  Close();
}

void MessageBox::Quit() {
  platform::Platform& platform = world_.platform();
  if (platform.device().PlatformName() == "android")
    platform.bridge().Call("exitApplication", Value::object());
  else
    platform.device().RequestQuit();
}

void MessageBox::Unsubscribe() {
  world_.hubs().common.CallEventHandler("unsubscribe", {});
  Close();
  world_.platform().device().RequestQuit();
}

}  // namespace game
