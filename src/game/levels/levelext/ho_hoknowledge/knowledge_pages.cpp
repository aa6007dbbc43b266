/*
 * Draws the open page of the book and moves between pages, keeping no state of its own beyond the
 * scene it works on. Bind routes the arrows' events to the scene, which passes them back to Turn,
 * Enter and Leave. Turn changes and saves the page, locks input and starts the animation; when
 * that ends, the lock is released and Update brings inputs, pose, arrows and text in line with the
 * new page.
 */
#include "game/levels/levelext/ho_hoknowledge/knowledge_pages.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::InputEvent;
using platform::Num;

namespace {

// The rest pose of each page: the function and the frame it is held at.
// The fourth page holds the third function at its end.
struct RestPoseRow {
  const char* function;
  int frame;
};
constexpr RestPoseRow kRestPoses[kBookPages] = {
    {"func_paper_1", 0}, {"func_paper_2", 0}, {"func_paper_3", 0},
    {"func_paper_3", KnowledgePages::kTurnFrames}};

}  // namespace

std::string KnowledgePages::Group(int page) { return fmt::format("obj_hoknowledge_page_{}", page); }
std::string KnowledgePages::Arrow(int id) { return fmt::format("obj_hoknowledge_arrow_{}", id); }
std::string KnowledgePages::Highlight(int id) {
  return fmt::format("spr_hoknowledge_arrow_{}_light", id);
}
std::string KnowledgePages::PageText(int page) {
  return fmt::format("bbt_hoknowledge_page_{}", page);
}

void KnowledgePages::Bind() {
  for (int id : {kPrevious, kNext}) {
    scene_.OnClick(Arrow(id), [this, id] { scene_.ArrowMDown(id); });
    scene_.OnPointer(Arrow(id), InputEvent::MouseEnter, [this, id] { scene_.ArrowMEnter(id); });
    scene_.OnPointer(Arrow(id), InputEvent::MouseLeave, [this, id] { scene_.ArrowMLeave(id); });
  }
}

void KnowledgePages::Update() {
  Inputs();
  RestPose();
  Arrows();
  FirstText();
}

void KnowledgePages::Inputs() {
  const int open = scene_.Page();
  for (int p = 1; p <= kBookPages; ++p) {
    // Objects on closed pages lose their input as well as their visibility, so a click cannot find
    // something on a page that is not open.
    for (const std::string& name : PageObjects(p))
      scene_.stage().Input(HoHoknowledge::Object(name), p == open && !scene_.Counted(name));
    scene_.stage().Alpha(Group(p), p == open ? 1.0 : 0.0);
  }
}

void KnowledgePages::RestPose() {
  // Relies on a page from 1 to 4, which the check on loading and the clamp in Turn both keep.
  const RestPoseRow& pose = kRestPoses[static_cast<std::size_t>(scene_.Page() - 1)];
  scene_.stage().Pose(kBook, pose.function, pose.frame);
}

void KnowledgePages::Arrows() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  for (int id : {kPrevious, kNext}) {
    const std::string arrow = Arrow(id);
    if (!scene.Exists(arrow)) continue;
    // The previous arrow is dimmed and dead on page 1, the next arrow on page 4.
    const bool end = id == kPrevious ? scene_.Page() == 1 : scene_.Page() == kBookPages;
    scene.SetNum(arrow, Num::input, end ? 0 : 1);
    for (Num n : {Num::color_r, Num::color_g, Num::color_b})
      scene.SetNum(arrow, n, end ? kOffTint : 1.0);
  }
}

void KnowledgePages::FirstText() {
  // A reference into the scene's book, so clearing the flag below changes what SaveBook writes.
  // The page's text is then not said again when the page is reopened or the save is loaded.
  bool& flag = scene_.book_.show_bbt[static_cast<std::size_t>(scene_.Page() - 1)];
  if (!flag) return;
  scene_.Act().Say(PageText(scene_.Page()));
  flag = false;
  scene_.SaveBook();
}

void KnowledgePages::Turn(int id) {
  const int from = scene_.Page();
  // Next on page 4 gives 5, clamped back to 4, and the turn ends before anything is saved or
  // locked.
  const int to = std::clamp(id == kPrevious ? from - 1 : from + 1, 1, kBookPages);
  if (to == from) return;
  // The new page is stored before the animation starts, since Update reads it when the turn ends.
  // A save loaded in the middle of a turn also opens on the new page.
  scene_.book_.page = to;
  scene_.SaveBook();
  scene_.Act().Lock(true);
  scene_.stage().Fade(Group(from), 1.0, 0.0, kTurnTime);
  scene_.stage().Fade(Group(to), 0.0, 1.0, kTurnTime);
  TurnBook(to > from);
  scene_.Act().Sound(kTurnSound);
}

// A book that cannot play still ends the turn, so input comes back.
void KnowledgePages::TurnBook(bool forward) {
  auto end = [this] {
    scene_.Act().Lock(false);
    Update();
  };
  if (forward) {
    scene_.PlayFunction(kBook, kTurnFunction, end);
    return;
  }
  // A backward turn uses the same function in reverse, so the book is first set to its last frame:
  // going from page 3 to 2 starts there and plays back.
  scene_.stage().Pose(kBook, kTurnFunction, kTurnFrames);
  scene_.Act().PlayBack(kBook, end);
}

void KnowledgePages::Enter(int id) {
  scene_.Act().Cursor("CURSOR_HAND");
  scene_.Act().Highlight(Highlight(id), true);
}

void KnowledgePages::Leave(int id) {
  scene_.Act().Cursor("CURSOR_DEFAULT");
  scene_.Act().Highlight(Highlight(id), false);
}

}  // namespace game::levelext
