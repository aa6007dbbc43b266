// The layouts of the HUD buttons, the info panel, the key-task widgets and
// the toasts name every object their modules use; with those objects
// missing the widgets leave their effects out and trace, without a crash.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/key_tasks.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/notices.h"
#include "platform/value.h"
#include "support/hud/hud_rig.h"

namespace game {
namespace {

// Checks the scene files of the HUD widgets from two sides, both driven by one table of folder,
// root name and object names. The first test parses each scene.json under the source assets and
// looks for the listed names in its tree. The second has StripLayouts reduce the rig's layouts to
// bare roots, adds the widgets through the Interface, calls them, and then reads the log and the
// game record. An entry added to the table is therefore checked by the first test and stripped for
// the second.
struct Layout {
  std::string folder;
  std::string root;
  // With an empty list, as the shared int_button_map has, just the root's name is checked.
  std::vector<std::string> names;
};

// The table is a function-local static, so it is built on first use, and the references and string
// pointers taken from it stay good until the program ends.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"shared/interface/int_button_menu", "int_button_menu", {}},
      {"interface/int_button_menu_impl",
       "int_button_menu_impl",
       {"obj_int_button_menu_impl", "obj_int_button_menu", "spr_int_button_menu_skull_left",
        "spr_int_button_menu_focus", "anm_int_button_menu_focus"}},
      {"shared/interface/int_button_map", "int_button_map", {}},
      {"interface/int_button_map_impl",
       "int_button_map_impl",
       {"obj_int_button_map_impl", "obj_int_button_map_button", "spr_int_button_map_button",
        "spr_int_button_map_button_focus"}},
      {"shared/interface/int_button_reset", "int_button_reset", {}},
      {"interface/int_button_reset_impl",
       "int_button_reset_impl",
       {"obj_int_button_reset_impl", "spr_int_button_reset_focus", "anm_int_button_reset_focus"}},
      {"interface/int_button_cd",
       "int_button_cd",
       {"obj_int_button_cd", "spr_int_button_cd_focus", "txt_int_button_cd"}},
      {"shared/interface/int_infopanel", "int_infopanel", {}},
      {"interface/int_infopanel_impl",
       "int_infopanel_impl",
       {"obj_int_infopanel", "obj_int_infopanel_impl", "txt_int_infopanel_text",
        "obj_int_infopanel_reset", "obj_int_infopanel_cd"}},
      {"interface/int_button_task",
       "int_button_task",
       {"obj_int_button_task", "spr_int_button_task_focus", "spr_int_button_task_not_active"}},
      {"interface/int_dialog_task",
       "int_dialog_task",
       {"obj_int_dialog_task", "obj_int_dialog_task_lock", "txt_int_dialog_task_header",
        "txt_int_dialog_task_description", "spr_int_task_show"}},
      {"interface/int_achievements",
       "int_achievements",
       {"obj_int_achievements_root", "obj_int_achievements", "obj_int_achievements_button",
        "spr_int_achievements_back", "spr_int_achievements_icon",
        "spr_int_achievements_button_focus", "pfx_int_achievements_anim",
        "obj_int_achievements_other", "tmr_int_achievements_hide"}},
      {"interface/int_button_collectibles",
       "int_button_collectibles",
       {"obj_int_button_collectibles", "obj_int_button_collectibles_button",
        "spr_int_button_collectibles_button_focus", "txt_int_button_collectibles_button_name",
        "spr_int_button_collectibles_icon", "pfx_int_button_collectibles_anim",
        "tmr_int_button_collectibles_hide", "tmr_int_button_collectibles_go_to_rm"}},
      {"interface/int_button_collectibles2",
       "int_button_collectibles2",
       {"obj_int_button_collectibles2", "obj_int_button_collectibles2_button",
        "obj_int_button_collectibles2_other", "obj_int_button_collectibles2_frame_1",
        "obj_int_button_collectibles2_frame_2", "spr_int_button_collectibles2_roll_1",
        "spr_int_button_collectibles2_roll_2", "txt_int_button_collectibles2_num_coins_unit",
        "txt_int_button_collectibles2_num_coins_scores", "tmr_int_button_collectibles2_hide",
        "tmr_int_button_collectibles2_go_to_rm"}},
  };
  return layouts;
}

// Walks the tree depth first and gathers the names in a set, so a name met twice counts once. A
// node without a name is passed over, but its children are still searched.
void CollectNames(const platform::Value& node, std::set<std::string>& names) {
  if (node.contains("name")) names.insert(node["name"].get<std::string>());
  if (node.contains("children"))
    for (const platform::Value& child : node["children"]) CollectNames(child, names);
}

TEST(HudNavigationLayouts, NameEveryObjectTheWidgetsUse) {
  for (const Layout& layout : Layouts()) {
    const std::string file = std::string(HOG_SOURCE_ASSETS) + "/" + layout.folder + "/scene.json";
    std::ifstream in(file);
    // A missing or unparsable file ends the whole test, so the layouts after it go unchecked; a
    // wrong root or a missing name is just noted and the loop goes on.
    ASSERT_TRUE(in) << file;
    // With exceptions switched off a syntax error gives a discarded value, which the next
    // assertion reports together with the file.
    const platform::Value tree = platform::Value::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << file;
    EXPECT_EQ(tree.value("name", ""), layout.root) << file;
    // A new set for each layout, so that a name found in one file cannot answer for another.
    std::set<std::string> names;
    CollectNames(tree, names);
    for (const std::string& name : layout.names)
      EXPECT_TRUE(names.count(name)) << name << " missing in " << file;
  }
}

// Every layout stripped down to its bare root, and the change-difficulty
// button's gone altogether.
void StripLayouts(platform::Platform& platform, testing_support::ChapterJournal&) {
  const std::filesystem::path assets = platform.AssetsRoot();
  for (const Layout& layout : Layouts()) {
    // For int_button_map this writes {"name": "int_button_map", "kind": "obj"}. The unnamed stream
    // closes at the end of the statement, so the file is complete before the loop goes on.
    std::ofstream(assets / layout.folder / "scene.json")
        << R"({"name": ")" << layout.root << R"(", "kind": "obj"})";
  }
  // This has to follow the loop, which writes a bare root for int_button_cd as well and would
  // bring the file back.
  std::filesystem::remove(assets / "interface/int_button_cd/scene.json");
}

TEST(HudNavigationLayouts, MissingObjectsLeaveTheEffectsOut) {
  std::vector<const char*> folders;
  // The pointers look into the strings of the static table, not into copies, hence the loop by
  // reference.
  for (const Layout& layout : Layouts()) folders.push_back(layout.folder.c_str());
  testing_support::HudRig rig({.folders = folders, .before = StripLayouts});
  rig.Run([&] {
    Interface& hud = rig.hud();
    hud.WidgetAdd(InterfaceWidget_BtnMenu, {.z = 15});
    hud.WidgetAdd(InterfaceWidget_BtnMap, {.z = 15});
    hud.WidgetAdd(InterfaceWidget_InfoPanel, {.z = 12});
    hud.ButtonResetAdd(std::nullopt);
    hud.ButtonChangeDifficultyAdd(std::nullopt);
    hud.ButtonTaskAdd(std::nullopt);
    hud.DialogTaskAdd(20);
    hud.AchievementsAdd(25);
    hud.BtnCollectiblesAdd(25);
    hud.BtnCollectibles2Add(25);
    hud.KeyUpdate();
  });
  rig.Run([&] {
    Interface& hud = rig.hud();
    hud.KeyTaskAdd("task1_1", true, nullptr, true);
    hud.InfoPanelShow();
    hud.InfoPanelUpdateText();
    hud.ButtonChangeDifficultyShow();
    hud.ButtonChangeDifficultyUpdate(1);
    hud.ShowAchievements("ho_one_min");
    rig.world()
        .Find("int_button_collectibles")
        ->CallOperation("Show", platform::Value::array({1, "1_1"}));
    rig.world().Find("int_button_collectibles2")->CallOperation("Show");
    // Calls with arguments of the wrong shape.
    rig.world()
        .Find("int_button_collectibles")
        ->CallOperation("Show", platform::Value::array({"x"}));
    rig.world().Find("int_button_task")->CallOperation("Update", platform::Value::array({1}));
  });
  // The layout update comes right after the widgets were shown. Five seconds then outlast the 4.2
  // s that a toast takes with its real layout: 0.6 s in, 3 s shown and 0.6 s out.
  rig.platform().bus().Send(platform::notices::kTexturesReloaded);
  rig.Wait(5.0);
  rig.Run([&] {
    rig.hud().InfoPanelHide();
    rig.hud().DialogTaskHide();
  });
  rig.Wait(1.0);
  EXPECT_TRUE(rig.world().Has("int_achievements"));
  // The two counts are added up, so a trace of either slot is enough.
  EXPECT_GT(rig.LogCount("no slot 'obj_int_inventory_task'") +
                rig.LogCount("no slot 'obj_int_infopanel_reset'"),
            0);
  EXPECT_GT(rig.LogCount("no layout for 'assets/interface/int_button_cd'"), 0);
  EXPECT_GT(rig.LogCount("int_button_collectibles.Show: wants"), 0);
  EXPECT_GT(rig.LogCount("int_button_task.Update: wants"), 0);
  // The task is still recorded as the current one, although the stripped layouts have nothing to
  // show it with.
  EXPECT_EQ(rig.world().record().task_current, "task1_1");
}

}  // namespace
}  // namespace game
