/*
 * Runs the port dialog layer from loading to teardown. Loaded builds the dialog objects, Init
 * hooks the module into the scene and fits the windows, and the first Show after that registers
 * the remaining dialogs. Show then sends a name to the system queue, to the common dialog
 * registry, or to both. The module's own root is separate from those windows and is faded out by
 * Hide. As the frame of the other dialogs, it passes their requests on to the layout functions,
 * the system dialog or the queue.
 */
#include "game/levels/common/port/port_dialog/port_dialog_module.h"

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/consent_dialogs.h"
#include "game/levels/common/port/port_dialog/port_dialog_layout.h"
#include "game/shared/common/common_module.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr int kEaseKind = 2;

void Append(std::vector<std::string>& to, const std::vector<std::string_view>& names) {
  to.insert(to.end(), names.begin(), names.end());
}

}  // namespace

PortDialogModule::PortDialogModule() : PortModule(std::string(kName)) {}

PortDialogModule::~PortDialogModule() = default;

// Gathers the scene objects and text ids this module relies on: fixed names first, then names
// built from the button sides and the system rows, then those listed by the consent and account
// dialogs.
ContentDeclaration PortDialogModule::DeclaredContent() const {
  ContentDeclaration declared{
      .objects = DeclaredNames({kRoot, kTransparent, kGrid, port_dialog_layout::kWindowsHub,
                                "wnd_dialog_system", "spr_dialog_system_back", "grd_dialog_system",
                                SystemDialog::kBody, SystemDialog::kTitle, "wnd_dialog_promozel",
                                "spr_dialog_promozel_back", PromozelDialog::kFrame,
                                PromozelDialog::kEndGameFrame, PromozelDialog::kButton})};
  // Three sides by three prefixes give nine names, each made of a prefix such as "but_" and the
  // name SystemDialog gives for that side.
  for (std::string_view side : {"left", "center", "right"})
    for (std::string_view part : {"but_", "txt_", "grd_"})
      declared.objects.push_back(std::string(part) + SystemDialog::Button(side));
  for (const SystemRow& row : kSystemRows) {
    declared.texts.push_back(fmt::format("str_dialog_system_{}", row.name));
    declared.texts.push_back(fmt::format("str_dialog_system_{}_title", row.name));
  }
  Append(declared.objects, ConsentDialogObjects());
  Append(declared.objects, AccountDialogObjects());
  return declared;
}

// The cross-promotion dialog is there as soon as the module is.
void PortDialogModule::Loaded() {
  system_ = std::make_unique<SystemDialog>(*this);
  queue_ = std::make_unique<SystemQueue>(world());
  promozel_ = std::make_unique<PromozelDialog>(world());
  world().hubs().common.DialogAdd(std::string(PromozelDialog::kName), promozel_->Handler());
}

// Show refuses to open anything until this has run. A missing port root is only logged, and the
// remaining steps still run.
void PortDialogModule::Init() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kPortRoot)) world().log().Write("port_dialog Init not obj port_common");
  scene.Attach(kRoot, kPortRoot);
  scene.SetNum(kRoot, Num::pos_z, kRootZ);
  scene.SetHandler(kTransparent, platform::InputEvent::MouseDown,
                   platform::Handler{world().platform().lifetime().Current(),
                                     [this](const Value&) { MouseDown(); }});
  // Replaces the queue made in Loaded, so each Init starts with a new one.
  queue_ = std::make_unique<SystemQueue>(world());
  port_dialog_layout::WrapPortWindows(world());
  started_ = true;
}

// Registration happens once per module, but the windows hub is detached from the scene on every
// call, and so on every Show that gets past the Init check.
void PortDialogModule::JustInit() {
  if (!initialized_) {
    RegisterDialogs();
    initialized_ = true;
  }
  world().platform().scene().Detach(port_dialog_layout::kWindowsHub);
}

void PortDialogModule::RegisterDialogs() {
  world().hubs().common.DialogAdd(std::string(SystemDialog::kName), system_->Handler());
  RegisterConsentDialogs(*this);
  account_ = RegisterAccountDialogs(*this);
}

void PortDialogModule::Show(const std::string& name) {
  if (!started_) {
    world().log().Write(fmt::format("port_dialog.Show('{}') before Init; nothing opened", name));
    return;
  }
  JustInit();
  // The two checks are independent: a system row goes through the queue, a registered dialog opens
  // at once, and a name that is neither opens nothing and is not logged.
  if (SystemDialog::IsRow(name)) queue_->Show(name);
  if (IsRegistered(name)) world().hubs().common.DialogWindowShow(name, std::string(), false);
}

// Looks in the common module's registry, and counts a missing common module as not registered.
bool PortDialogModule::IsRegistered(const std::string& name) {
  auto* common = world().FindAs<CommonModule>(CommonModule::kName);
  return common && common->dialogs().registry().Find(name) != nullptr;
}

void PortDialogModule::Hide() {
  // Input goes off before the fade starts, so the root takes no clicks during the 0.3 s it is
  // still visible.
  world().platform().scene().SetNum(kRoot, Num::input, 0);
  Fade(1, 0);
}

// Sets the starting alpha at once, then plays a two-key track to the end value. The end value
// picks the closing event: Fade(1, 0) finishes with "hide", and any target above 0 finishes with
// "show".
void PortDialogModule::Fade(double from, double to) {
  platform::Platform& p = world().platform();
  const std::vector<TrackPlayer::Key> keys = {{0, kEaseKind, {from}}, {ANIM_TIME, kEaseKind, {to}}};
  p.scene().SetNum(kRoot, Num::alp, from);
  p.tracks().Play(kRoot, TrackTarget::Of(Num::alp), keys, false,
                  [this, to] { EventAnimEnd(to > 0 ? "show" : "hide"); });
}

// Brings active, visible and input to the same state once the fade is over; other event names are
// ignored.
void PortDialogModule::EventAnimEnd(std::string_view event) {
  if (event != "show" && event != "hide") return;
  const double on = event == "show" ? 1 : 0;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kRoot, Num::active, on);
  scene.SetNum(kRoot, Num::visible, on);
  scene.SetNum(kRoot, Num::input, on);
}

// Both checks are needed because account_ stays null until the dialogs are registered, and system_
// until Loaded has run.
void PortDialogModule::Destroy() {
  if (account_) account_->Unsubscribe();
  if (system_) system_->reconnect().Stop();
}

void PortDialogModule::FrameGridSet(double grid_w, double grid_h) {
  port_dialog_layout::SetModuleFrame(world(), kGrid, {grid_w, grid_h});
}

void PortDialogModule::SetDialogBackSize(std::string_view name, double width, double height) {
  port_dialog_layout::SetBackSize(world(), name, width, height);
}

// Uses the same sizing as the plain back; the decoration itself is placed by
// PortWindowDialog::LayOutDecoratedFrame.
void PortDialogModule::SetDecoratedDialogBackSize(std::string_view name, double width,
                                                  double height) {
  port_dialog_layout::SetBackSize(world(), name, width, height);
}

platform::Vec2 PortDialogModule::GetObjectDrawSize(std::string_view object) {
  return port_dialog_layout::DrawSize(world(), object, kRoot);
}

// Needs system_, so it may be called only after Loaded.
void PortDialogModule::AddSystemHandler(std::string name, std::function<void()> handler) {
  system_->AddHandler(std::move(name), std::move(handler));
}

void PortDialogModule::SetSystemBodyText(std::string row, std::function<std::string()> body) {
  system_->SetBodyText(std::move(row), std::move(body));
}

}  // namespace game
