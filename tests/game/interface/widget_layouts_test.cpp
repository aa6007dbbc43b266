// Every object a widget module names exists in its layout.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/value.h"

namespace {

// Walks the tree depth first and adds to the caller's set, which it does not clear. A node without
// a name is passed over but its children are still visited:
// {"name":"a","children":[{"children":[{"name":"c"}]}]} gives a and c. A name that occurs twice is
// kept once, so the set tells that an object exists, not how many times or under which parent.
void CollectNames(const platform::Value& node, std::set<std::string>& names) {
  // The node is const, and operator[] on a const JSON object must not be given an absent key, so
  // contains comes first. It also answers false for a value that is not an object. A name that is
  // not a string makes get throw, which gtest reports as a failure of the test.
  if (node.contains("name")) names.insert(node["name"].get<std::string>());
  // The same guard as for the name. A node without children, or with an empty list, ends the
  // recursion here.
  if (node.contains("children"))
    for (const platform::Value& child : node["children"]) CollectNames(child, names);
}

// Works on the JSON text alone: no scene is built and no widget runs. The check goes one way, from
// the lists below to the files, so an extra object in a file passes. The lists are literals, not
// read from the widget modules: an object that a widget begins to use is covered only once its
// name is added here, and a renamed one has to change here as well as in its scene file.
TEST(WidgetLayouts, NameEveryObjectTheWidgetsUse) {
  // One scene file with the names that must be found in that very file.
  struct Layout {
    // Relative to the assets folder and without a leading slash, since the loop puts one in
    // between.
    std::string file;
    // The order matters only for the order of failure messages. With an empty list the row would
    // still check that the file opens and parses.
    std::vector<std::string> names;
  };
  // A widget split over a shared scene and an "_impl" scene has a row for each, because a name
  // found in one file does not count for the other. Long numbered series are listed by their ends
  // only: chapters 1 and 9, page images 1 and 6, tasks 1 and 12, so a gap in between, such as
  // chapter 5, goes unnoticed. The hint and skip button rows hold the same fifteen names with
  // "hint" and "skip" exchanged; a change to one list is worth comparing with the other.
  const std::vector<Layout> layouts = {
      {"interface/int_lock/scene.json", {"int_lock", "obj_int_lock"}},
      {"interface/int_button_hint_impl/scene.json",
       {"int_button_hint_impl", "obj_int_button_hint_impl", "obj_int_button_hint_button",
        "obj_int_button_hint_static", "obj_int_button_hint_reload", "obj_int_button_hint_active",
        "obj_int_button_hint_hardcore", "anm_int_button_hint_static_tree",
        "anm_int_button_hint_reload_fx", "anm_int_button_hint_reload_end",
        "anm_int_button_hint_reload_start", "spr_int_button_hint_skull_right",
        "spr_int_button_hint_button_focus", "tmr_int_button_hint_reload",
        "tmr_int_button_hint_reload_anim"}},
      {"interface/int_button_skip_impl/scene.json",
       {"int_button_skip_impl", "obj_int_button_skip_impl", "obj_int_button_skip_button",
        "obj_int_button_skip_static", "obj_int_button_skip_reload", "obj_int_button_skip_active",
        "obj_int_button_skip_hardcore", "anm_int_button_skip_static_tree",
        "anm_int_button_skip_reload_fx", "anm_int_button_skip_reload_end",
        "anm_int_button_skip_reload_start", "spr_int_button_skip_skull_right",
        "spr_int_button_skip_button_focus", "tmr_int_button_skip_reload",
        "tmr_int_button_skip_reload_anim"}},
      {"interface/int_deploy_inv/scene.json",
       {"int_deploy_inv", "obj_int_deploy_inv", "spr_int_deploy_inv_back",
        "obj_int_deploy_inv_back", "spr_int_deploy_inv_close", "int_deploy_inv_exit"}},
      {"interface/int_dialog_hint/scene.json",
       {"int_dialog_hint", "obj_int_dialog_hint_impl", "spr_int_dialog_hint",
        "txt_int_dialog_hint_room_name", "obj_int_dialog_hint_teleport",
        "obj_int_dialog_hint_teleport_button"}},
      {"shared/interface/int_strategy_guide/scene.json", {"int_strategy_guide"}},
      {"interface/int_strategy_guide_impl/scene.json",
       {"int_strategy_guide_impl",
        "obj_int_strategy_guide_toc",
        "obj_int_strategy_guide_page",
        "obj_int_strategy_guide_empty",
        "txt_int_strategy_guide_title",
        "txt_int_strategy_guide_count",
        "obj_int_strategy_guide_toc_chapter_1",
        "txt_int_strategy_guide_toc_chapter_1",
        "spr_int_strategy_guide_toc_chapter_1_focus",
        "obj_int_strategy_guide_toc_chapter_9",
        "txt_int_strategy_guide_toc_chapter_9",
        "spr_int_strategy_guide_toc_chapter_9_focus",
        "txt_int_strategy_guide_page",
        "obj_int_strategy_guide_page_image_1",
        "spr_int_strategy_guide_page_image_1",
        "spr_int_strategy_guide_page_image_1_focus",
        "obj_int_strategy_guide_page_image_6",
        "spr_int_strategy_guide_page_image_6",
        "spr_int_strategy_guide_page_image_6_focus",
        "btn_int_strategy_guide_button_close",
        "spr_int_strategy_guide_button_close_focus",
        "btn_int_strategy_guide_button_toc",
        "spr_int_strategy_guide_button_toc_focus",
        "btn_int_strategy_guide_button_next",
        "spr_int_strategy_guide_button_next_focus",
        "btn_int_strategy_guide_button_prev",
        "spr_int_strategy_guide_button_prev_focus",
        "wnd_int_strategy_guide_image",
        "spr_int_strategy_guide_image",
        "grd_int_strategy_guide_image",
        "pnt_int_strategy_guide_image_mid",
        "pnt_int_strategy_guide_image_rgt_bot"}},
      {"shared/interface/int_button_guide/scene.json", {"int_button_guide"}},
      {"interface/int_button_guide_impl/scene.json",
       {"int_button_guide_impl", "obj_int_button_guide", "spr_int_button_guide_focus"}},
      {"shared/interface/int_map/scene.json", {"int_map", "int_map_input"}},
      {"interface/int_map_impl/scene.json",
       {"int_map_impl", "obj_int_map_impl_root", "obj_int_map_impl", "obj_map_general",
        "obj_map_screen_1", "obj_map_screen_1_part1", "obj_map_screen_1_mediumsstudy",
        "spr_map_screen_1_in_mediumsstudy", "spr_map_screen_1_in_mediumsstudy_light",
        "obj_map_screen_1_mediumsstudy_popup", "obj_map_screen_1_mediumsstudy_marker",
        "spr_map_screen_1_mediumsstudy_marker", "spr_map_screen_1_mediumsstudy_marker_light",
        "spr_map_screen_1_mediumsstudy_marker_collect2",
        "spr_map_screen_1_mediumsstudy_marker_blocked", "anm_map_screen_1_mediumsstudy_scrolls",
        "obj_map_screen_1_torturechamber", "obj_map_screen_1_torturechamber_popup",
        "anm_map_screen_1_torturechamber_scrolls", "anm_map_screen_1_abandonedhall_clouds",
        "anm_map_screen_1_castlekitchen_clouds", "anm_map_screen_1_spiritsroom_clouds",
        "anm_map_screen_1_basementcorridor_clouds", "anm_map_screen_1_torturechamber_clouds",
        "obj_map_marker_player_here", "obj_map_popup_window", "txt_map_popup_window_title",
        "spr_map_popup_window_title", "obj_map_btn_close", "spr_map_btn_close_focus",
        "obj_map_back_empty_clk", "obj_map_btn_collectibles2", "obj_map_btn_collectibles",
        "obj_map_btn_achiev", "spr_map_btn_achiev_focus", "spr_map_screen_over_hand_left",
        "spr_map_screen_over_hand_right", "spr_map_screen_over_hand_left_ext",
        "spr_map_screen_over_hand_right_ext"}},
      {"shared/interface/int_itempanel/scene.json", {"int_itempanel", "interface_hub"}},
      {"interface/int_itempanel_impl/scene.json",
       {"int_itempanel_impl", "obj_int_itempanel", "obj_int_itempanel_btn_left",
        "obj_int_itempanel_btn_right", "spr_int_itempanel_btn_left_na",
        "spr_int_itempanel_btn_right_na", "tmr_int_itempanel_items_move"}},
      {"shared/interface/int_taskpanel/scene.json", {"int_taskpanel"}},
      {"interface/int_taskpanel_impl/scene.json",
       {"int_taskpanel_impl", "obj_int_taskpanel_impl", "obj_int_taskpanel", "spr_int_taskpanel",
        "spr_int_taskpanel_title", "spr_int_taskpanel_freeze", "obj_int_taskpanel_task_1",
        "txt_int_taskpanel_task_1", "spr_taskpanel_task_line_1", "spr_int_taskpanel_task_1",
        "obj_int_taskpanel_task_12", "txt_int_taskpanel_task_12", "spr_taskpanel_task_line_12",
        "spr_int_taskpanel_task_12"}},
      {"interface/int_taskminipanel/scene.json",
       {"int_taskminipanel", "obj_int_taskminipanel", "obj_int_taskminipanel_slide",
        "obj_int_taskminipanel_tasks", "grd_int_taskminipanel", "obj_int_taskminipanel_task_1",
        "txt_int_taskminipanel_task_1", "spr_taskminipanel_task_line_1",
        "spr_int_taskminipanel_task_1", "obj_int_taskminipanel_task_12",
        "txt_int_taskminipanel_task_12", "spr_taskminipanel_task_line_12",
        "spr_int_taskminipanel_task_12"}},
      {"interface/int_cluepopup/scene.json",
       {"int_cluepopup", "obj_int_cluepopup_click", "obj_int_cluepopup", "txt_int_cluepopup",
        "grd_int_cluepopup", "grd_int_cluepopup_add", "obj_int_cluepopup_arrow",
        "spr_int_cluepopup_line"}},
      {"shared/interface/int_taskheader/scene.json", {"int_taskheader"}},
      {"interface/int_taskheader_impl/scene.json",
       {"int_taskheader_impl", "obj_int_taskheader_inventory", "obj_int_taskheader_taskpanel",
        "spr_int_taskheader_inventory_focus", "spr_int_taskheader_taskpanel_focus"}},
      {"shared/interface/int_complex_inv/scene.json", {"int_complex_inv"}},
      {"interface/int_complex_inv_impl/scene.json", {"int_complex_inv_impl"}},
      {"shared/interface/int_loading/scene.json", {"int_loading"}},
      {"interface/int_loading_impl/scene.json", {"int_loading_impl"}},
      {"shared/interface/int_effects/scene.json", {"int_effects"}},
      {"interface/int_effects_impl/scene.json", {"int_effects_impl", "obj_int_effects_impl"}},
      {"shared/interface/int_dialog_ho/scene.json", {"int_dialog_ho"}},
      {"interface/int_dialog_ho_impl/scene.json",
       {"int_dialog_ho_impl", "obj_int_dialog_ho_impl", "obj_int_dialog_ho_root",
        "obj_int_dialog_ho", "obj_int_dialog_ho_button", "spr_int_dialog_ho_button_focus",
        "anm_int_dialog_ho_button_focus", "obj_int_dialog_ho_exit", "obj_int_dialog_ho_focus",
        "anm_int_dialog_ho_trumpet_1", "anm_int_dialog_ho_trumpet_2"}},
      {"shared/interface/int_blackbartext/scene.json", {"int_blackbartext"}},
      {"interface/int_blackbartext_impl/scene.json",
       {"int_blackbartext_impl", "obj_int_blackbartext", "txt_int_blackbartext",
        "obj_int_blackbartext_transpanent", "anm_blackbartext_lipsing_cyclical",
        "anm_blackbartext_lipsing_thought", "anm_blackbartext_lipsing_book",
        "anm_blackbartext_lipsing_grandma", "spr_blackbartext_lipsing_ho"}},
      {"interface/int_loupe/scene.json",
       {"int_loupe", "obj_int_loupe", "obj_int_loupe_drag", "obj_loupe_big"}},
      {"interface/int_loupeext/scene.json",
       {"int_loupeext", "obj_int_loupeext", "obj_int_loupeext_drag"}},
      {"shared/interface/int_panel_notification/scene.json",
       {"int_panel_notification", "int_panel_notification_storage", "tmr_int_panel_notification"}},
      {"interface/int_panel_notification_impl/scene.json",
       {"int_panel_notification_impl", "int_panel_notification_impl_root",
        "int_panel_notification_storage_impl", "obj_int_panel_notification_achievement",
        "txt_int_panel_notification_achievement", "btn_int_panel_notification_achievement_goto",
        "spr_int_panel_notification_achievement_goto_focus", "obj_int_panel_notification_coin",
        "txt_int_panel_notification_coin", "btn_int_panel_notification_coin_goto",
        "spr_int_panel_notification_coin_goto_focus"}},
      {"interface/int_button_mini_ho/scene.json",
       {"int_button_mini_ho", "obj_int_button_mini_ho", "obj_int_button_mini_ho_root",
        "obj_int_button_mini_ho_crop", "spr_int_button_mini_ho_picture",
        "txt_int_button_mini_ho_count", "obj_int_button_mini_ho_items"}},
  };
  // The ASSERT checks in this loop return from the whole test, so after a file that is absent or
  // unreadable as JSON the later rows are not looked at in that run. Missing names do not stop it.
  for (const Layout& layout : layouts) {
    // The macro is wrapped in std::string because two string literals cannot be joined with +. The
    // first row gives the assets folder followed by "/interface/int_lock/scene.json".
    std::ifstream in(std::string(HOG_SOURCE_ASSETS) + "/" + layout.file);
    // Opening a file that does not exist throws nothing and only sets the stream's fail state,
    // which this reads. Without the check the empty input would be reported as bad JSON.
    ASSERT_TRUE(in) << layout.file;
    // The null is the unused parser callback, and false turns exceptions off: a syntax error
    // yields a discarded value instead of a throw. Comments and trailing commas count as syntax
    // errors here, so a scene file must be strict JSON.
    const platform::Value tree = platform::Value::parse(in, nullptr, false);
    // A discarded value contains no keys, so going on would report every name of the row as
    // missing and hide the real cause.
    ASSERT_FALSE(tree.is_discarded()) << layout.file;
    // Made anew for each row, so that a name from an earlier file cannot stand in for one that
    // this file lacks.
    std::set<std::string> names;
    // The walk starts at the top node, whose own name counts like that of its descendants.
    CollectNames(tree, names);
    // Each name is an EXPECT of its own, so one run lists all that a file lacks. If int_lock's
    // scene held only "int_lock", the message would be "obj_int_lock missing in
    // interface/int_lock/scene.json". Names must match letter for letter; part of a longer name
    // does not count.
    for (const std::string& name : layout.names)
      EXPECT_TRUE(names.count(name)) << name << " missing in " << layout.file;
  }
}

}  // namespace
