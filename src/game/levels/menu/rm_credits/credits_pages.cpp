// The credits' page chain: each page fades in over the last one, stands for
// 5 s and calls the next; a section's entries run over as many pages as
// their heights need.
#include <fmt/format.h>

#include "game/levels/menu/rm_credits/credits.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::menu {

using platform::Num;

namespace {

constexpr double kHideTime = 0.9;
constexpr double kShowIn = 1.5;
constexpr double kPageTime = 5.0;
constexpr double kClosingFade = 2.0;

std::string TitleId(int n) { return fmt::format("credits_title_{}", n); }
std::string SubtitleId(int n, int m) { return fmt::format("credits_subtitle_{}_{}", n, m); }
std::string TextId(int n, int m) { return fmt::format("credits_text_{}_{}", n, m); }

bool Contains(std::string_view name, std::string_view part) {
  return name.find(part) != std::string_view::npos;
}

// A copy of the template under `parent`, showing the text of `id`.
bool CopyText(World& world, std::string_view tmpl, const std::string& name, std::string_view parent,
              const std::string& id) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(name)) {
    if (!scene.Exists(tmpl)) return false;
    if (!name.starts_with(tmpl)) return false;
    const std::string suffix = name.substr(tmpl.size());
    if (!scene.Clone(tmpl, suffix, parent)) return false;
  }
  scene.SetNum(name, Num::raw_text, 0);
  scene.SetParam(name, "text", id);
  scene.SetNum(name, Num::alp, 1);
  return true;
}

}  // namespace

void CreditsRoom::Screen() {
  World& w = world();
  MovePageOut();
  MenuActions(w).Animate(
      kHide, Num::alp, {{0, 1}, {kHideTime, 0}}, [this] { ClearHidden(); }, 3);
  MenuActions(w).Animate(kShow, Num::alp, {{0, 0}, {kShowIn, 1}, {kPageTime, 1}},
                         [this] { Screen(); });
  const bool with_title = change_screen_ || screen_current_ == 0;
  if (with_title) {
    ++screen_current_;
    screen_sub_ = 1;
    change_screen_ = false;
  }
  if (!w.platform().strings().Has(TitleId(screen_current_))) {
    EndCredits();
    return;
  }
  AddEntries(with_title ? AddTitle(screen_current_) : 0.0, with_title);
}

void CreditsRoom::MovePageOut() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& child : scene.ChildNames(kShowEntries)) scene.Attach(child, kHideEntries);
  for (const std::string& child : scene.ChildNames(kShow)) {
    if (!Contains(child, "obj")) scene.Attach(child, kHide);
  }
  MenuActions(world()).SetNum(kHide, Num::alp, 1);
  MenuActions(world()).SetNum(kHide, Num::pos_y, -high_screen_ / 2);
  MenuActions(world()).SetNum(kHideEntries, Num::alp, 1);
}

void CreditsRoom::ClearHidden() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& child : scene.ChildNames(kHideEntries)) scene.Delete(child);
  for (const std::string& child : scene.ChildNames(kHide)) {
    if (Contains(child, "txt"))
      scene.Delete(child);
    else if (Contains(child, "spr"))
      scene.Detach(child);
  }
}

// The last section has passed: the room fades out and is left; a quit
// during the fade changes nothing.
void CreditsRoom::EndCredits() {
  World& w = world();
  leaving_ = true;
  MenuActions(w).StopFade(kShowEntries);
  MenuActions(w).SetNum(kShowEntries, Num::alp, 1);
  if (!MenuActions(w).Animate(kName, Num::alp, {{0, 1}, {kClosingFade, 0}}, [this] { Exit(); }))
    Exit();
}

double CreditsRoom::AddTitle(int n) {
  World& w = world();
  const std::string name = "txt_" + TitleId(n);
  if (!CopyText(w, "txt_credits_title", name, kShow, TitleId(n))) return 0.0;
  return dialogs::TextHeight(w, name);
}

void CreditsRoom::AddEntries(double h, bool with_title) {
  bool first = true;
  while (AddEntry(screen_current_, screen_sub_, h, !with_title && first)) first = false;
  high_screen_ = h;
  MenuActions(world()).SetNum(kShow, Num::pos_y, -h / 2);
}

// False when the page is full or the section complete. An entry too tall
// even for an empty page stands alone on one, so the chain goes on.
bool CreditsRoom::AddEntry(int n, int m, double& h, bool alone) {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  if (!w.platform().strings().Has(SubtitleId(n, m))) {
    change_screen_ = true;
    return false;
  }
  const std::string sub = "txt_" + SubtitleId(n, m);
  const std::string text = "txt_" + TextId(n, m);
  if (!CopyText(w, "txt_credits_subtitle", sub, kShowEntries, SubtitleId(n, m)) ||
      !CopyText(w, "txt_credits_text", text, kShowEntries, TextId(n, m)))
    return false;
  const double sub_h = dialogs::TextHeight(w, sub);
  const double text_h = dialogs::TextHeight(w, text);
  const bool fits = h + sub_h + text_h <= kMaxHeight;
  if (!fits && !alone) {
    scene.Delete(sub);
    scene.Delete(text);
    return false;
  }
  if (!fits)
    w.log().Write(
        fmt::format("rm_credits: entry {} of section {} is taller than a page; "
                    "shown alone",
                    m, n));
  scene.SetNum(sub, Num::pos_y, h);
  h += sub_h;
  scene.SetNum(text, Num::pos_y, h);
  h += text_h;
  ++screen_sub_;
  return true;
}

}  // namespace game::menu
