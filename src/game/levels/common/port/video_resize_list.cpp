/*
 * Holds the fixed table that ties a place's key to its videos and the scale text each is expected
 * to have.
 */
#include "game/levels/common/port/video_resize_list.h"

namespace game {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid and later calls cost nothing.
const std::vector<VideoResizeRow>& VideoResizeList() {
  // Keys are written as VideoResize::Key returns them, without the kind prefix. Its lookup stops
  // at the first matching row, so all videos of a place belong in one row. Only the first three
  // characters of a scale count there: "1.334", "1.34" and "1.33333" all compare as "1.3". A
  // video's name need not contain its key, as the "timelessness" row shows.
  static const std::vector<VideoResizeRow> kList = {
      {"abandonedhall", {{"vid_skeleton_magicalsight", "1.34"}}},
      {"castlekitchen", {{"vid_castlekitchen_falling", "1.34"}}},
      {"mediumsstudy",
       {{"vid_mediumsstudy_intro", "1.334"}, {"vid_mediumsstudy_castleroad", "1.334"}}},
      {"torturechamber", {{"vid_torturechamber_outro", "1.334"}}},
      {"crypt2",
       {{"vid_basrelief2_crop_bat_start", "1"}, {"vid_crypt2_basrelief2_bat_flight_loc", "1"}}},
      {"theresasroom", {{"vid_theresasroom_totheforest", "1.334"}}},
      {"treehouse", {{"vid_treehouse_outro", "1.334"}, {"vid_treehouse_open", "1.334"}}},
      {"villagesquare",
       {{"vid_villagesquare_greetings", "1.334"}, {"vid_villagesquare_zoomguard", "1.334"}}},
      {"mgfight3", {{"vid_mgfight3_win", "1"}}},
      {"castlewall", {{"vid_castlewall_collapse", "1.334"}}},
      {"mediumsroom3", {{"vid_mediumsroom3_blackthorncrumblesdown", "1.334"}}},
      {"skysquare", {{"vid_skysquare_outro3", "1.334"}}},
      {"tower", {{"vid_tower_agathaliesdown", "1.334"}, {"vid_tower_armysubjugation", "1.334"}}},
      {"hodeathfunnel", {{"vid_hodeathfunnel_water", "1"}, {"vid_hodeathfunnel_trip", "1"}}},
      {"mgrobertssphere", {{"vid_mgrobertssphere_sphere_destroy", "1"}}},
      {"armory", {{"vid_armory_tower", "1"}}},
      {"brokenastralsquare",
       {{"vid_brokenastralsquare_outro4", "1.334"}, {"vid_brokenastralsquare_win", "1"}}},
      {"castlevillage",
       {{"vid_castlevillage_escapefire", "1.334"},
        {"vid_castlevillage_attack", "1.334"},
        {"vid_castlevillage_intro4", "1.334"},
        {"vid_castlevillage_falling", "1.334"}}},
      {"hideout", {{"vid_hideout_agatha_potion", "1"}}},
      {"privateroom", {{"vid_privateroom_transition", "1.334"}}},
      {"timelessness", {{"vid_portalofdeath_transition", "1.33333"}}},
      {"intro", {{"vid_intro_video", "1.334"}}},
      {"menu", {{"vid_menu_logo", "0.8"}, {"vid_menu_bat", "1"}}},
  };
  return kList;
}

}  // namespace game
