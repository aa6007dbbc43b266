/*
 * Runs a book whose pages turn by the total number of finds, with cur_page_ as the one record of
 * the page lying open. TaskComplete starts a short timer when a page's count is reached,
 * SwitchPage plays the turn, and PageOpened makes the new objects clickable. Leaving during the
 * timer, or loading, goes through ShowPageAt, which sets up the page without the turn.
 */
#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"

#include "game/levels/common/ho_scene/ho_task_numbers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

namespace {

// The objects of each page, in page order.
const std::array<std::vector<int>, HoHomediumagatha::kPageCount> kPages = {{
    {1, 2},
    {3, 4},
    {5, 7},
    {8},
    {10},
    {11, 12},
    {6, 9},
    {13},
}};

constexpr double kPageWait = 0.7;
constexpr double kTextFade = 1.0;
constexpr double kCaptionFade = 0.5;
constexpr double kTextDim = 0.2;
constexpr double kTextFound = 0.4;
constexpr const char* kFirstPage = "spr_homediumagatha_page1";
constexpr const char* kUnderline = "anm_homediumagatha_underline";

std::string Task(int n) { return NumberedTask(n); }
std::string Sprite(int n) { return "spr_homediumagatha_obj" + std::to_string(n); }
std::string Text(int n) { return "txt_homediumagatha_task" + std::to_string(n); }
std::string Line(int n) { return "spr_homediumagatha_task" + std::to_string(n) + "_line"; }
std::string PageAnim(int p) { return "anm_homediumagatha_open_page" + std::to_string(p); }
std::string Caption(int p) { return "txt_homediumagatha_page" + std::to_string(p); }
std::string PageBbt(int p) { return "bbt_homediumagatha_page" + std::to_string(p); }

// The first object of every page, then the others page by page.
std::vector<HoListRow> BookList() {
  // The resulting order is 1, 3, 5, 8, 10, 11, 6, 13, followed by 2, 4, 7, 12, 9.
  std::vector<HoListRow> rows;
  for (const std::vector<int>& page : kPages)
    rows.push_back({Task(page.front()), {{{Sprite(page.front())}, ""}}});
  for (const std::vector<int>& page : kPages)
    for (std::size_t i = 1; i < page.size(); ++i)
      rows.push_back({Task(page[i]), {{{Sprite(page[i])}, ""}}});
  return rows;
}

HoSceneRecord BookRecord() {
  return {.root = "ho_homediumagatha",
          .exit_room = "rm_mediumsstudy",
          .reward = "inv_topazlilyofthevalley",
          .entry_gate = "gho_mediumsstudy_homediumagatha",
          .tutorial = "tutorial_ho1",
          .ambience = "audio/level1/aud_mediumsstudy_env",
          .list = HoListKind::task_panel,
          .own_panel_content = true,
          .build_list = BookList};
}

}  // namespace

HoHomediumagatha::HoHomediumagatha() : HoScene(BookRecord()) {}

void HoHomediumagatha::BindClicks() {
  for (int n = 1; n < kObjectCount; ++n) OnClick(Sprite(n), [this, n] { TaskComplete(n); });
  // The last object is bound apart because its click first plays the underline; the find follows
  // when that ends.
  OnClick(Sprite(kObjectCount), [this] { Task13MDown(); });
}

void HoHomediumagatha::FirstLooks() {
  cur_page_ = 1;
  // Stops before the thirteenth text, which ShowLastText brings up on the last page.
  for (int n = 1; n < kObjectCount; ++n) {
    stage().Alpha(Text(n), kTextDim);
    stage().Alpha(Line(n), 0);
  }
}

void HoHomediumagatha::OpenBeforeTutorial() {
  // A load may already have set a later page, and the first page's line must not be spoken then.
  if (cur_page_ != 1) return;
  Act().Say(PageBbt(1));
  FadeInTexts(1);
}

void HoHomediumagatha::TaskComplete(int number) {
  Find(Task(number), Sprite(number));
  MarkFound(number);
  // The last page has no entry: the book never turns past it.
  if (cur_page_ < 1 || cur_page_ >= kPageCount) return;
  // The counts are totals over the whole book: page 2 turns at the fourth find, page 4 at the
  // seventh. The wait leaves time to see the last find marked.
  if (FindCount() == kSwitchCount[cur_page_ - 1])
    Delay(kPageTimer, kPageWait, [this] { SwitchPage(); });
}

void HoHomediumagatha::Task13MDown() {
  Act().Lock(true);
  Act().Play(
      kUnderline,
      [this] {
        Act().Lock(false);
        TaskComplete(kObjectCount);
      },
      std::string("aud_drawing"));
}

// cur_page_ keeps the old page until the animation ends and PageOpened sets it. The new texts
// already fade in during the turn, but the new objects take no clicks before it is over.
void HoHomediumagatha::SwitchPage() {
  const int p = cur_page_;
  if (p < 1 || p >= kPageCount) return;
  const ContentActions act = Act();
  // Page 1 is a plain sprite, while each later page is the picture left by its own opening
  // animation, so the page to hide differs.
  if (p == 1) {
    stage().Hide(kFirstPage);
    act.Sound("audio/level1/aud_open_book");
  } else {
    stage().Hide(PageAnim(p));
    act.Sound("audio/level1/aud_turn_page");
  }
  act.Lock(true);
  FadeInTexts(p + 1);
  act.Play(
      PageAnim(p + 1),
      [this, p] {
        Act().Lock(false);
        PageOpened(p + 1);
      },
      std::nullopt);
}

void HoHomediumagatha::PageOpened(int page) {
  cur_page_ = page;
  Act().Say(PageBbt(page));
  stage().Alpha(PageAnim(page), 1);
  for (int n : kPages[page - 1]) stage().Input(Sprite(n), true);
  stage().Fade(Caption(page), 0, 1, kCaptionFade);
  if (page == kPageCount) ShowLastText();
}

void HoHomediumagatha::LeaveNow() {
  // Cancel tells whether a page turn was still waiting. Without one there is nothing to complete,
  // and the book stays as it is.
  if (!Cancel(kPageTimer) || cur_page_ >= kPageCount) return;
  const int next = cur_page_ + 1;
  ShowPageAt(next);
  // Full brightness at once, in place of the fade that SwitchPage would have started.
  for (int n : kPages[next - 1])
    if (!IsFound(Task(n))) stage().Alpha(Text(n), 1);
}

void HoHomediumagatha::ShowPageAt(int page) {
  cur_page_ = page;
  if (page >= 2) {
    stage().Hide(kFirstPage);
    // For page 4 this hides the pictures of pages 2 and 3, then shows that of page 4 in its held
    // frame.
    for (int p = 2; p < page; ++p) stage().Hide(PageAnim(p));
    stage().ShowAt(PageAnim(page), HoStage::kHeldFrame);
    stage().Input(PageAnim(page), true);
    // A caption fade still running would overwrite the alpha set on the next line.
    stage().StopTracks(Caption(page));
    stage().Alpha(Caption(page), 1);
  }
  for (int n : kPages[page - 1])
    if (!IsFound(Task(n))) stage().Input(Sprite(n), true);
  if (page == kPageCount) ShowLastText();
}

void HoHomediumagatha::Restore(const std::vector<HoFind>& finds) {
  for (const HoFind& find : finds)
    if (const int n = TaskNumber(find.task); n >= 1 && n <= kObjectCount) {
      // Marking comes before ShowPageAt, because on the last page ShowLastText clears the texts
      // and lines of objects 1 to 12; the other order would bring them back.
      MarkFound(n);
      stage().Hide(Sprite(n));
    }
  const int page = PageOf(static_cast<int>(finds.size()));
  ShowPageAt(page);
  FadeInTexts(page);
}

// Searches from the highest threshold down. Seven finds fail 12, 10 and 8, then meet the 7 of page
// 4, giving page 5; fewer than two finds give page 1.
int HoHomediumagatha::PageOf(int finds) {
  for (int k = kPageCount - 1; k >= 1; --k)
    if (finds >= kSwitchCount[k - 1]) return k + 1;
  return 1;
}

void HoHomediumagatha::MarkFound(int number) {
  stage().Alpha(Line(number), 1);
  // The object may be found while its text is still fading in, and that fade would otherwise undo
  // the found look.
  stage().StopTracks(Text(number));
  stage().Alpha(Text(number), kTextFound);
}

// The texts of the page's objects still to find; a found one keeps its look.
void HoHomediumagatha::FadeInTexts(int page) {
  if (page < 1 || page > kPageCount) return;
  for (int n : kPages[page - 1])
    if (!IsFound(Task(n))) stage().Fade(Text(n), kTextDim, 1, kTextFade);
}

void HoHomediumagatha::ShowLastText() {
  for (int n = 1; n < kObjectCount; ++n) {
    stage().StopTracks(Text(n));
    stage().Alpha(Text(n), 0);
    stage().Alpha(Line(n), 0);
  }
  stage().Alpha(Text(kObjectCount), 1);
}

void HoHomediumagatha::Closed() {
  if (Act().Done(WinEvent())) Act().Say("bbt_homediumagatha_end");
}

ContentDeclaration HoHomediumagatha::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kObjectCount; ++n)
    for (const std::string& name : {Sprite(n), Text(n), Line(n)}) objects.push_back(name);
  objects.insert(objects.end(), {kFirstPage, kUnderline});
  // Starts at 2, since the first page has neither an opening animation nor a caption.
  for (int p = 2; p <= kPageCount; ++p) {
    objects.push_back(PageAnim(p));
    objects.push_back(Caption(p));
  }
  for (int p = 1; p <= kPageCount; ++p) declared.texts.push_back(PageBbt(p));
  declared.texts.push_back("bbt_homediumagatha_end");
  return declared;
}

}  // namespace game::level1
