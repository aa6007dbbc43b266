// The three panels of the strategy guide, each built when it comes on
// screen and then faded in.
#include <fmt/format.h>

#include "game/shared/interface/widgets/int_strategy_guide/guide_navigation.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_page_text.h"
#include "game/shared/interface/widgets/int_strategy_guide/page_content_data.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_look_calls.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
namespace objects = guide_objects;

namespace {

// Leaves input untouched: a panel gets it after its fade, when EventAnimEnd receives the
// "_show_last" report.
void ShowPanel(platform::SceneGraph& scene, std::string_view panel) {
  scene.SetNum(panel, Num::active, 1.0);
  scene.SetNum(panel, Num::visible, 1.0);
}

void SetRawText(platform::SceneGraph& scene, std::string_view object, const std::string& text) {
  scene.SetNum(object, Num::raw_text, 1.0);
  scene.SetParam(object, "text", text);
}

}  // namespace

// Fills the contents first and then starts the fade. last_page_type_ has to be set before the fade
// ends, since EventAnimEnd uses it to pick the panel that gets input.
void StrategyGuideWidget::TOCShow() {
  platform::SceneGraph& scene = world().platform().scene();
  ShowPanel(scene, objects::kToc);
  last_page_type_ = "toc";
  SetTitleAndCount(model_.toc_header, kGuideContents);
  PlaceTocRows();
  if (StrategyGuideLookCalls* look = Look()) look->PageShowAnim(objects::kToc, "toc_show_last");
}

// Each row is stacked below the row placed before it; a missing or hidden
// row is left out with its entry.
void StrategyGuideWidget::PlaceTocRows() {
  platform::SceneGraph& scene = world().platform().scene();
  const int entries = static_cast<int>(model_.toc.size());
  // Empty until a row has been placed; a skipped row leaves both as they are, so the next row
  // closes the gap.
  std::optional<double> previous_y, previous_h;
  for (int i = 1; i <= entries; ++i) {
    const std::string row = objects::TocRow(i);
    const std::string text = objects::TocRowText(i);
    if (!scene.Exists(row) || scene.GetNum(row, Num::visible) == 0.0 || !scene.Exists(text)) {
      world().log().Write(
          fmt::format("[ interface.ERROR ][ int_strategy_guide ] Object < {} > missing!", row));
      continue;
    }
    SetRawText(scene, text, model_.toc[static_cast<std::size_t>(i - 1)].text);
    // Measured after the new text is set, as both the spacing and the click area follow its size.
    const platform::Vec2 size = scene.DrawnSize(*scene.Find(text));
    // The first placed row starts from the y saved in Init, not from one given by an earlier
    // showing. Below a row at y 100 with height 20, a row of height 40 goes to 100 + 8 + 16 + 6 =
    // 130.
    const double y = previous_y ? *previous_y + 0.4 * *previous_h + 0.4 * size.y + 6
                                : row_layout_y_[static_cast<std::size_t>(i - 1)].value_or(
                                      scene.GetNum(row, Num::pos_y));
    scene.SetNum(row, Num::pos_y, y);
    scene.SetNum(row, Num::input, 1.0);
    // A text hangs below its anchor: the row takes clicks on its words.
    scene.SetParams(row, {{"inputrect_init", 1},
                          {"inputrect_x", -0.5 * size.x},
                          {"inputrect_y", 0.1 * size.y},
                          {"inputrect_w", size.x},
                          {"inputrect_h", 0.8 * size.y}});
    previous_y = y;
    previous_h = size.y;
  }
  // With 4 entries, rows 5 to 9 are switched off.
  for (int i = std::max(entries + 1, 1); i <= objects::kTocRows; ++i) {
    scene.SetNum(objects::TocRow(i), Num::visible, 0.0);
    scene.SetNum(objects::TocRow(i), Num::input, 0.0);
  }
}

void StrategyGuideWidget::ShowGuidePage(int page) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Page() is null outside 1 to PageCount(); BuildPanel makes that test before the call.
  const GuidePage& shown = *model_.Page(page);
  ShowPanel(scene, objects::kPage);
  last_page_type_ = "page";
  SetTitleAndCount(shown.header, page);
  const PageContentRow layout = PageContentData(shown.images.size());
  // Wrapping measures with the text object's own font and size, so the breaks follow what is
  // drawn; without the object they fall back to an empty font name and size 0.
  const platform::Object* text = scene.Find(objects::kPageText);
  const std::string font = text ? text->Get(platform::Str::font) : std::string();
  const double size = text ? text->Get(Num::font_size) : 0.0;
  SetRawText(
      scene, objects::kPageText,
      WrapGuideText(GuideBulletText(shown.text), layout.text_max_width, [&](std::string_view line) {
        return platform.text().Measure(font, size, line).x;
      }));
  FillSlots(shown);
  if (StrategyGuideLookCalls* look = Look()) look->PageShowAnim(objects::kPage, "page_show_last");
}

// Runs over all six slots, not just the used ones, so that images of the page shown before are
// switched off. With 2 images, slots 1 and 2 are filled and 3 to 6 are switched off.
void StrategyGuideWidget::FillSlots(const GuidePage& page) {
  platform::SceneGraph& scene = world().platform().scene();
  const PageContentRow layout = PageContentData(page.images.size());
  for (int i = 1; i <= objects::kSlots; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    const std::string slot = objects::Slot(i);
    const bool used = at < page.images.size() && at < layout.slots.size();
    overlays::SetSwitches(scene, slot, used);
    if (!used) continue;
    // Kept for ImageShow, which opens the close-up from the slot number alone.
    page_images_res_[at] = page.images[at];
    scene.SetNum(slot, Num::pos_x, layout.slots[at].x);
    scene.SetNum(slot, Num::pos_y, layout.slots[at].y);
    scene.SetParam(objects::SlotSprite(i), "res", page.images[at]);
  }
}

// Shown for page 0, where a contents entry leads when no chapter has its header; the title is
// cleared and the count begins with 0.
void StrategyGuideWidget::EmptyShow() {
  platform::SceneGraph& scene = world().platform().scene();
  ShowPanel(scene, objects::kEmpty);
  last_page_type_ = "empty";
  SetTitleAndCount("", kGuideEmptyPage);
  if (StrategyGuideLookCalls* look = Look()) look->PageShowAnim(objects::kEmpty, "empty_show_last");
}

}  // namespace game
