/*
 * Fills one shared window from a table row and runs the handler that the pressed button names.
 * Open looks up the row, remembers it in current_ and sets texts, colour and buttons. A press goes
 * to the common hub with the dialog's name and the side; ButtonMouseDown then resolves the side
 * against current_ and the handler's name against handlers_. Registered handlers and body texts
 * are looked up at the press or the opening, so a later registration takes effect on the next use.
 */
#include "game/levels/common/port/port_dialog/system_dialog.h"

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kSides[] = {"left", "center", "right"};
constexpr std::string_view kRedRow = "personaldata";

const std::optional<SystemButton>& Side(const SystemRow& row, std::string_view side) {
  // A side name other than left and center falls to the right cell.
  if (side == "left") return row.left;
  if (side == "center") return row.center;
  return row.right;
}

}  // namespace

// The native side's own calls; the stand-in only journals them.
namespace bridge_calls {
inline constexpr std::string_view kStorePage = "openStorePage";
inline constexpr std::string_view kAnotherUserRetry = "anotherUserRetry";
}  // namespace bridge_calls

SystemDialog::SystemDialog(PortDialogFrame& frame)
    : frame_(frame), world_(frame.world()), reconnect_(frame.world()) {
  // The handlers capture this, so the object must stay at its address once built.
  DefineHandlers();
}

DialogHandler SystemDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& row, platform::Vec2) { Open(row); };
  h.Close = [this] { frame_.SystemClose(); };
  h.ButtonMouseDown = [this](const std::string& side, const std::string&) {
    ButtonMouseDown(side);
  };
  return h;
}

void SystemDialog::DefineHandlers() {
  const auto close = [this] { frame_.SystemClose(); };
  // These are the defaults; AddHandler can replace each of them by name.
  handlers_ = {
      {"Close", close},
      {"SkipUpdate", close},
      {"Update", [this] { Update(); }},
      {"AnotherUser_Retry", [this] { AnotherUserRetry(); }},
      {"LoginCurrentAccount", close},
      {"LoginNewAccount", close},
      {"ResumeSaveContent", close},
      {"ReConnect",
       [this] {
         reconnect_.Start();
         frame_.SystemClose();
       }},
  };
}

void SystemDialog::AddHandler(std::string name, std::function<void()> handler) {
  // An empty function is dropped, since calling it later would throw; a name already present gets
  // the new handler.
  if (handler) handlers_.insert_or_assign(std::move(name), std::move(handler));
}

void SystemDialog::SetBodyText(std::string row, std::function<std::string()> body) {
  if (body) bodies_.insert_or_assign(std::move(row), std::move(body));
}

void SystemDialog::Open(const std::string& row) {
  const SystemRow* cells = FindSystemRow(row);
  if (!cells) {
    // The window is already opening: take it down again, leaving the queue be.
    world_.log().Write(fmt::format("port_dialog: no system row '{}'; nothing shown", row));
    world_.hubs().common.DialogWindowHide(std::string(kName));
    return;
  }
  // Set only for a known row, so after a failed opening ButtonMouseDown still resolves against the
  // last row found.
  current_ = row;
  frame_.SetDialogBackSize(kFrame, kBackW, kBackH);
  SetTexts(row);
  PortCommonHub& port_common = world_.hubs().port_common;
  // Set on each opening, because the window is shared and the red of one row would otherwise stay
  // on for the next.
  port_common.SetButtonColor(Button("right"),
                             row == kRedRow ? port_common.colors.RED : port_common.colors.GREEN);
  for (std::string_view side : kSides) ShowButton(side, Side(*cells, side));
  // A second pass, so the widths are set once the new captions are in place.
  for (std::string_view side : kSides) port_common.SetButtonWidth(Button(side), std::nullopt);
}

void SystemDialog::SetTexts(const std::string& row) {
  platform::SceneGraph& scene = world_.platform().scene();
  Port& port = world_.hubs().port;
  const std::string id = "str_dialog_system_" + row;
  scene.SetParam(kBody, "text", Value(port.string_check({id})));
  scene.SetParam(kTitle, "text", Value(port.string_check({id + "_title"})));
  scene.SetNum(kBody, Num::visible, 1);
  scene.SetNum(kTitle, Num::visible, 1);
  // The registered body is called anew on each opening and overrides the table text set above.
  if (const auto body = bodies_.find(row); body != bodies_.end())
    scene.SetParam(kBody, "text", Value(body->second()));
}

std::string SystemDialog::CaptionId(std::string_view key) {
  return world_.hubs().port.string_check(
      {fmt::format("str_common_{}", key), fmt::format("str_system_{}", key)});
}

void SystemDialog::ShowButton(std::string_view side, const std::optional<SystemButton>& button) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string stem = Button(side);
  const std::string input = "but_" + stem;
  if (!button) {
    // The previous row may have used this side, so its handler has to go along with its look.
    scene.SetHandler(input, InputEvent::MouseDown, std::nullopt);
    scene.SetNum(input, Num::visible, 0);
    scene.SetNum(input, Num::input, 0);
    return;
  }
  scene.SetParam("txt_" + stem, "text", Value(CaptionId(button->caption)));
  // The closure takes the world and its own copy of the side, as the view may not outlive this
  // call.
  World* w = &world_;
  scene.SetHandler(input, InputEvent::MouseDown,
                   platform::Handler{world_.platform().lifetime().Current(),
                                     [w, side = std::string(side)](const Value&) {
                                       w->hubs().common.DialogButtonMouseDown(std::string(kName),
                                                                              side, "");
                                     }});
  scene.SetNum(input, Num::visible, 1);
  scene.SetNum(input, Num::input, 1);
}

void SystemDialog::ButtonMouseDown(const std::string& side) {
  const SystemRow* row = FindSystemRow(current_);
  if (!row) return;
  const std::optional<SystemButton>& button = Side(*row, side);
  if (!button) return;
  const auto handler = handlers_.find(button->func);
  if (handler == handlers_.end()) {
    world_.log().Write(fmt::format("port_dialog: system row '{}' has no handler '{}'; nothing done",
                                   current_, button->func));
    return;
  }
  // A copy: the handler may replace its own entry while it runs.
  const std::function<void()> run = handler->second;
  run();
}

void SystemDialog::Update() {
  platform::Platform& p = world_.platform();
  const std::string& name = p.device().PlatformName();
  // The phones get their store page, other platforms a quit request; the window closes either way.
  if (name == "ios" || name == "android")
    p.bridge().Call(bridge_calls::kStorePage, Value::object());
  else
    p.device().RequestQuit();
  frame_.SystemClose();
}

void SystemDialog::AnotherUserRetry() {
  world_.platform().bridge().Call(bridge_calls::kAnotherUserRetry, Value::object());
  frame_.SystemClose();
}

}  // namespace game
