/*
 * Fills one scrolling window with tappable rows and filters the event rows by typed text. Each
 * list starts with NewListGroup, adds its rows through AddRow and ends with SetScroll, whose
 * value_ Drag later uses to turn thumb travel into list travel. Key taps change filter_, after
 * which CountAndDim recolours the rows and Result reports the number of matches. A row's tap runs
 * its action and then Close, which resets the filter, thumb and scroll ratio for the next list.
 */
#include "game/levels/common/port/cheater_ios/ios_lists.h"

#ifdef HOG_CHEATS

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/port/cheater_ios/ios_scene.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/hubs.h"
#include "platform/tracks.h"

namespace game {

using ios_scene::Rgb;
using platform::Num;
using platform::ObjectKind;

namespace {

constexpr Rgb kRed{1.0, 0.7, 0.7};
constexpr Rgb kBlue{0.7, 0.7, 1.0};
constexpr Rgb kGreen{0.7, 1.0, 0.7};
constexpr Rgb kGrey{0.5, 0.5, 0.5};
constexpr Rgb kDim{0.3, 0.3, 0.3};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kYellow{1, 1, 0};
constexpr Rgb kNotFound{1, 0, 0};

struct CaptionColour {
  std::string_view part;
  Rgb colour;
};
constexpr CaptionColour kEventColours[] = {
    {"win_", kRed}, {"opn_", kRed}, {"vid_", kBlue}, {"clk_", kBlue}, {"use_", kGreen}};
constexpr CaptionColour kRoomColours[] = {{"mg_", kRed}, {"ho_", kBlue}};

// Builds the scene names shared by AddRow and the dimming code: "obj", "progress" and 4 give
// obj_dialog_cheater_progress_4.
std::string RowName(std::string_view kind, std::string_view type, std::size_t i) {
  return fmt::format("{}_dialog_cheater_{}_{}", kind, type, i);
}

template <std::size_t N>
void ColourCaption(World& world, const std::string& text, const std::string& caption,
                   const CaptionColour (&table)[N]) {
  // Table order decides when a caption holds several parts: opn_a_use_b turns red, since opn_
  // stands before use_. The part may sit anywhere in the caption, and without a match the font
  // colour is not touched.
  for (const CaptionColour& c : table) {
    if (caption.find(c.part) == std::string::npos) continue;
    ios_scene::FontColour(world, text, c.colour);
    return;
  }
}

}  // namespace

void IosLists::Bind() {
  for (char c : kKeys)
    ios_scene::OnDown(world_, fmt::format("{}{}", kKeyPrefix, c), [this, c] { ButtonTap(c); });
  ios_scene::OnDown(world_, kBackspace, [this] { BackspaceTap(); });
  platform::Platform& p = world_.platform();
  // A press alone already moves the thumb, since both events lead to Drag.
  for (platform::InputEvent e : {platform::InputEvent::MouseDown, platform::InputEvent::Drag}) {
    if (!p.scene().Exists(kThumb)) break;
    p.scene().SetHandler(
        kThumb, e,
        platform::Handler{p.lifetime().Current(), [this](const platform::Value&) { Drag(); }});
  }
}

void IosLists::NewListGroup() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(kList)) scene.Delete(kList);
  if (!scene.Exists(kFull) || !scene.Create(ObjectKind::Obj, kList, kFull)) return;
  scene.SetNum(kList, Num::pos_x, 0);
  scene.SetNum(kList, Num::pos_y, kListY);
  for (Num n : {Num::visible, Num::active, Num::input}) scene.SetNum(kList, n, 1);
}

void IosLists::AddRow(const Row& row, std::function<void()> tap) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string group = RowName("obj", row.type, row.index);
  const std::string back = RowName("spr", row.type, row.index);
  const std::string text = RowName("txt", row.type, row.index);
  if (!scene.Create(ObjectKind::Obj, group, kList)) return;
  // k is the 1-based place on screen, so k = 3 gives y = 64. The index in the object names is the
  // place in the source list and can run ahead of k when done events are skipped.
  scene.SetNum(group, Num::pos_y, kRowHeight * row.k - kRowHeight);
  if (scene.Create(ObjectKind::Spr, back, group)) {
    scene.SetParam(back, "res", std::string(kRowBack));
    scene.SetNum(back, Num::width, 240);
    scene.SetNum(back, Num::height, 30);
    scene.SetNum(back, Num::drawoff_x, -120);
    scene.SetNum(back, Num::drawoff_y, -15);
    scene.SetNum(back, Num::input, 1);
    if (row.k % 2 == 0) ios_scene::Colour(world_, back, kGrey);
    // Comes after the grey of even rows, so a win_ event is red on either kind of row.
    if (row.type != "room" && row.caption.find("win_") != std::string::npos)
      ios_scene::Colour(world_, back, kRed);
    ios_scene::OnDown(world_, back, std::move(tap));
  }
  if (!scene.Create(ObjectKind::Txt, text, group)) return;
  scene.SetNum(text, Num::pos_x, -110);
  scene.SetNum(text, Num::pos_z, 1);
  scene.SetParam(text, "font", std::string(kRowFont));
  scene.SetNum(text, Num::align, 0);
  scene.SetNum(text, Num::font_size, 17);
  // The back carries the tap handler, so the text takes no input of its own.
  scene.SetNum(text, Num::input, 0);
  ios_scene::Text(world_, text, row.caption);
  if (row.type == "room")
    ColourCaption(world_, text, row.caption, kRoomColours);
  else
    ColourCaption(world_, text, row.caption, kEventColours);
}

void IosLists::SetScroll(std::size_t rows) {
  // With 20 rows, 4 do not fit: s = 128 and value_ = 128 / 474, about 0.27 list pixels for each
  // thumb pixel. Up to 16 rows s is zero or negative, so value_ is 0 and the scroll group is
  // hidden.
  const double s = (static_cast<double>(rows) - kRowsShown) * kRowHeight;
  value_ = s < 1 ? 0.0 : s / kThumbTravel;
  ios_scene::Set(world_, kScroll, Num::alp, value_ > 0 ? 1 : 0);
  ios_scene::Set(world_, kScroll, Num::input, value_ > 0 ? 1 : 0);
}

// An example row looks up actions_ by index when it is tapped, so the actions passed in must be
// the ones already stored there.
void IosLists::Update(const std::vector<std::string>& events,
                      const std::vector<ExampleAction>& actions, std::string_view type) {
  NewListGroup();
  const bool progress = type == "progress";
  int k = 0;
  const std::size_t count = progress ? events.size() : actions.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (progress && !progress_.IsOpen(events[i])) continue;
    Row row{std::string(type), i, ++k, progress ? events[i] : actions[i].name};
    if (progress) {
      // Event numbers are 1-based. Tapping an event also executes the open ones before it: with
      // event 3 the first open and event 7 tapped, the range is 3 to 7. The first open event is
      // looked up at the tap, not when the row is built.
      const int last = static_cast<int>(i + 1);
      AddRow(row, [this, last] {
        progress_.Execute(progress_.FindFirstOpen().value_or(last), last);
        Close();
      });
    } else {
      AddRow(row, [this, i] {
        // The row's action may rebuild the list; run a copy.
        const std::function<void()> fn = i < actions_.size() ? actions_[i].callFunc : nullptr;
        if (fn) fn();
        Close();
      });
    }
  }
  SetScroll(static_cast<std::size_t>(k));
}

void IosLists::ProgressUpdate() { Update(world_.game().progress_names, {}, "progress"); }

void IosLists::RoomUpdate() {
  NewListGroup();
  const std::vector<std::string>& names = world_.game().room_names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    AddRow(Row{"room", i, static_cast<int>(i + 1), name}, [this, name] {
      world_.hubs().common.GotoRoom(name, {});
      Close();
    });
  }
  SetScroll(names.size());
}

void IosLists::ExampleUpdate(std::vector<ExampleAction> actions) {
  actions_ = std::move(actions);
  ShowWindow(false);
  Update({}, actions_, "example");
}

void IosLists::ShowWindow(bool keyboard) {
  ios_scene::Show(world_, kWindow, true);
  ios_scene::Show(world_, kKeyboard, keyboard);
}

void IosLists::Close() {
  filter_.clear();
  ios_scene::Text(world_, kFilter, "");
  // The list group's own offset is left alone here, since NewListGroup puts the next one at
  // kListY.
  ios_scene::Text(world_, kInfo, "");
  ios_scene::FontColour(world_, kInfo, kYellow);
  ios_scene::Show(world_, kWindow, false);
  ios_scene::Show(world_, kKeyboard, false);
  ios_scene::Set(world_, kThumb, Num::pos_y, 0);
  value_ = 0;
}

void IosLists::Drag() {
  platform::Platform& p = world_.platform();
  const platform::Vec2 pointer = p.input().Pointer();
  const platform::Vec2 field =
      p.scene().SceneToLocal(platform::roots::kLevel, pointer).value_or(pointer);
  // For a list of 20 rows, a local y of 257 gives a thumb y of 237, and the list moves up 64 to
  // -297.
  const double y = std::clamp(field.y - 20, 0.0, kThumbTravel);
  ios_scene::Set(world_, kThumb, Num::pos_y, y);
  ios_scene::Set(world_, kList, Num::pos_y, -y * value_ + kListY);
}

void IosLists::ButtonFadeOn() {
  if (!last_key_) return;
  using platform::TrackPlayer;
  using platform::TrackTarget;
  const std::string key = fmt::format("{}{}", kKeyPrefix, last_key_);
  if (!world_.platform().scene().Exists(key)) return;
  world_.platform().tracks().Play(
      key, TrackTarget::Colour(),
      {TrackPlayer::Key{0, 0, {1, 1, 1}}, TrackPlayer::Key{0.15, 0, {0.6, 0.6, 0.6}},
       TrackPlayer::Key{0.30, 0, {1, 1, 1}}},
      false);
}

// Rows that match are not brightened here, so a caller whose filter got shorter must run UndimAll
// first. A longer filter can only lose matches and needs no such step.
int IosLists::CountAndDim() {
  const std::vector<std::string>& names = world_.game().progress_names;
  int count = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!progress_.IsOpen(names[i])) continue;
    if (names[i].find(filter_) != std::string::npos)
      ++count;
    else
      ios_scene::Colour(world_, RowName("obj", "progress", i), kDim);
  }
  return count;
}

void IosLists::UndimAll() {
  const std::vector<std::string>& names = world_.game().progress_names;
  for (std::size_t i = 0; i < names.size(); ++i)
    ios_scene::Colour(world_, RowName("obj", "progress", i), kWhite);
}

void IosLists::Result(int count) {
  if (count == 0) {
    ios_scene::Text(world_, kInfo, "Not Found");
    ios_scene::FontColour(world_, kInfo, kNotFound);
    UndimAll();
    return;
  }
  ios_scene::Text(world_, kInfo, fmt::format("Found: {}", count));
  ios_scene::FontColour(world_, kInfo, kYellow);
}

void IosLists::ButtonTap(char c) {
  last_key_ = c;
  world_.platform().sound().Play(std::string(kKeySound), "sfx", false);
  ButtonFadeOn();
  // At 15 characters the key still sounds and flashes, but the filter and the result stay as they
  // are.
  if (filter_.size() >= kMaxFilter) return;
  filter_ += c;
  ios_scene::Text(world_, kFilter, filter_);
  Result(CountAndDim());
}

void IosLists::BackspaceTap() {
  world_.platform().sound().Play(std::string(kKeySound), "sfx", false);
  ButtonFadeOn();
  if (filter_.empty()) {
    ios_scene::Text(world_, kInfo, "");
    ios_scene::FontColour(world_, kInfo, kYellow);
    UndimAll();
    return;
  }
  // Must come before CountAndDim: going from "ab" to "a" may match rows again that were dimmed.
  UndimAll();
  filter_.pop_back();
  ios_scene::Text(world_, kFilter, filter_);
  const int count = CountAndDim();
  // An empty filter matches every open event, so the count is dropped and the message cleared.
  if (filter_.empty()) {
    ios_scene::Text(world_, kInfo, "");
    ios_scene::FontColour(world_, kInfo, kYellow);
    UndimAll();
    return;
  }
  Result(count);
}

}  // namespace game

#endif  // HOG_CHEATS
