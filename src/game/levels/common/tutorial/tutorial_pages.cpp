#include "game/levels/common/tutorial/tutorial_pages.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr double kDown = 3.14;

TutorialPage Page(bool noskip, double x, double y, std::vector<TutorialArrow> arrows = {}) {
  TutorialPage page;
  page.noskip = noskip;
  page.posx = x;
  page.posy = y;
  page.arrows = std::move(arrows);
  return page;
}

}  // namespace

TutorialPages BuildTutorialPages() {
  TutorialPages pages;
  pages["tutorial_start"] = Page(true, 512, 350);
  pages["tutorial_start"].input = true;
  pages["tutorial_page_1"] = Page(false, 200, 250, {{0, -75, kDown, "gzz_mediumsstudy_laboratory"}});
  pages["tutorial_page_2"] = Page(false, 360, 350, {{0, -50, kDown, "spr_laboratory_keycard"}});
  pages["tutorial_page_3_1"] = Page(
      false, 500, 250,
      {{0, -70, kDown, "inv_keycard"}, {0, -100, kDown, "gzz_mediumsstudy_toolstand"}});
  pages["tutorial_page_3_2"] = Page(
      false, 512, 350,
      {{0, -70, kDown, "inv_spinner"}, {0, -100, kDown, "gzz_georgeshouse_equipment"}});
  // The page follows the sedative sachet's pick-up, long before the empty
  // vessels are found: its arrow points at the sachet that was just taken.
  pages["tutorial_deploy"] = Page(true, 512, 350, {{0, -70, kDown, "inv_ipsedativesachet"}});
  pages["tutorial_hint"] = Page(false, 512, 350, {{-70, -50, -2.5, "obj_int_button_hint_impl"}});
  pages["tutorial_ho"] = Page(false, 600, 350, {{0, -80, kDown, "gho_mediumsstudy_homediumagatha"}});
  pages["tutorial_location"] =
      Page(false, 712, 350, {{0, -150, kDown, "grm_abandonedhall_castlekitchen"}});
  pages["tutorial_map_1"] = Page(false, 512, 350, {{90, -90, 2.34, "obj_int_button_map_button"}});
  pages["tutorial_map_2"] = Page(false, 512, 200);
  pages["tutorial_task"] = Page(false, 512, 350, {{0, -50, kDown, "obj_int_button_task"}});
  pages["tutorial_minigame"] = Page(true, 512, 350,
                                    {{0, -90, kDown, "obj_int_infopanel"},
                                     {-70, -50, -2.4, "obj_int_button_skip_impl"},
                                     {-2, -70, kDown, "obj_int_button_reset_impl"}});
  pages["tutorial_achievements"] = Page(true, 820, 400);
  pages["tutorial_collectibles2"] = Page(true, 512, 350);
  pages["tutorial_collectibles"] = Page(true, 512, 350);
  for (const char* id : {"tutorial_ho1", "tutorial_ho2", "tutorial_ho3", "tutorial_miniho1",
                         "tutorial_miniho2", "tutorial_miniho3"})
    pages[id] = Page(true, 512, 300);
  pages["tutorial_dlg"] = Page(true, 350, 300, {{90, -90, 2.34, "obj_mediumsstudy_dlg_ethan1_talk"}});
  return pages;
}

std::string TutorialText(const std::string& page) { return "str_" + page; }

platform::Value ArrowsValue(const TutorialPage& page) {
  platform::Value list = platform::Value::array();
  for (const TutorialArrow& a : page.arrows)
    list.push_back({{"pos_x", a.pos_x}, {"pos_y", a.pos_y}, {"ang", a.ang}, {"target", a.target}});
  return list;
}

}  // namespace game
