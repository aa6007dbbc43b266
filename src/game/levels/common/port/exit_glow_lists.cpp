/*
 * Holds four fixed lists of glowing exits and picks one by chapter number. Each row gives the
 * owner of the exit, the name of its glow object and a flag that is 1 when the exit glows on
 * entry. The lists are constants private to this file, so ExitGlowList is the one way to reach
 * them, and it hands out a reference instead of a copy. Nothing here checks the names against a
 * scene, so a misspelt name compiles and must be caught by eye.
 */
#include "game/levels/common/port/exit_glow_lists.h"

namespace game {

namespace {

// Rows run in the order owner, glow, flag; the first two are both text, so the compiler would not
// notice them swapped. A glow name is built from the owner without its ho_, mg_ or rm_ prefix,
// then the place the exit leads to: rm_castlekitchen with an exit to spiritsroom gives
// grm_castlekitchen_spiritsroom_focus. An owner with several exits repeats, one row for each, as
// rm_castlekitchen does here.
const GateGlowList kListGates1 = {
    {"ho_hofamilyhistory", "grm_hofamilyhistory_basementcorridor_focus", 1},
    {"ho_homediumagatha", "grm_homediumagatha_mediumsstudy_focus", 1},
    {"ho_hospiritsvictim", "grm_hospiritsvictim_abandonedhall_focus", 1},
    {"mg_mglock", "grm_mglock_abandonedhall_focus", 1},
    {"mg_mgstash", "grm_mgstash_spiritsroom_focus", 1},
    {"mg_mgturningmechanism", "grm_mgturningmechanism_torturechamber_focus", 1},
    {"rm_abandonedhall", "grm_abandonedhall_castlekitchen_focus", 0},
    {"rm_basementcorridor", "grm_basementcorridor_spiritsroom_focus", 1},
    {"rm_basementcorridor", "grm_basementcorridor_torturechamber_focus", 0},
    {"rm_castlekitchen", "grm_castlekitchen_abandonedhall_focus", 1},
    {"rm_castlekitchen", "grm_castlekitchen_spiritsroom_focus", 0},
    {"rm_mediumsstudy", "grm_mediumsstudy_abandonedhall_focus", 0},
    {"rm_spiritsroom", "grm_spiritsroom_castlekitchen_focus", 1},
    {"rm_spiritsroom", "grm_spiritsroom_basementcorridor_focus", 0},
    {"rm_torturechamber", "grm_torturechamber_basementcorridor_focus", 1},
};

// The two directions of a passage are separate rows with their own flags: crypt2 to forest2 starts
// lit, forest2 to crypt2 does not. A return row cannot be taken for granted either, since forest2
// has one towards theresasroom but theresasroom lists only pharmacy.
const GateGlowList kListGates2 = {
    {"ho_hoancientinscription", "grm_hoancientinscription_villagesquare_focus", 0},
    {"ho_honest", "grm_honest_treehouse_focus", 1},
    {"ho_hosubmission", "grm_hosubmission_theresasroom_focus", 1},
    {"mg_mgmovement", "grm_mgmovement_crypt2_focus", 1},
    {"mg_mgpharmacistapprentice", "grm_mgpharmacistapprentice_pharmacy_focus", 1},
    {"mg_mgrestriction", "grm_mgrestriction_forest2_focus", 0},
    {"rm_crypt2", "grm_crypt2_forest2_focus", 1},
    {"rm_forest2", "grm_forest2_theresasroom_focus", 0},
    {"rm_forest2", "grm_forest2_crypt2_focus", 0},
    {"rm_forest2", "grm_forest2_treehouse_focus", 0},
    {"rm_pharmacy", "grm_pharmacy_villagesquare_focus", 1},
    {"rm_pharmacy", "grm_pharmacy_theresasroom_focus", 0},
    {"rm_theresasroom", "grm_theresasroom_pharmacy_focus", 1},
    {"rm_treehouse", "grm_treehouse_forest2_focus", 1},
    {"rm_villagesquare", "grm_villagesquare_pharmacy_focus", 0},
};

// An owner may have no lit exit at all, as rm_plunderershall shows with three rows of 0. Where an
// owner does have a lit exit, in this list and the other three, it is a single one.
const GateGlowList kListGates3 = {
    {"ho_firstvictim", "grm_firstvictim_mediumsroom3_focus", 1},
    {"ho_hoimmersion", "grm_hoimmersion_tower_focus", 0},
    {"ho_hoplunderersstory", "grm_hoplunderersstory_castlewall_focus", 0},
    {"mg_mgfight3", "grm_mgfight3_skysquare_focus", 0},
    {"mg_mgpotion", "grm_mgpotion_rheasroom_focus", 1},
    {"mg_mgsymbolsmovement", "grm_mgsymbolsmovement_plunderershall_focus", 1},
    {"rm_castlewall", "grm_castlewall_plunderershall_focus", 0},
    {"rm_mediumsroom3", "grm_mediumsroom3_plunderershall_focus", 1},
    {"rm_mediumsroom3", "grm_mediumsroom3_tower_focus", 0},
    {"rm_plunderershall", "grm_plunderershall_castlewall_focus", 0},
    {"rm_plunderershall", "grm_plunderershall_rheasroom_focus", 0},
    {"rm_plunderershall", "grm_plunderershall_mediumsroom3_focus", 0},
    {"rm_rheasroom", "grm_rheasroom_plunderershall_focus", 1},
    {"rm_skysquare", "grm_skysquare_tower_focus", 1},
    {"rm_tower", "grm_tower_mediumsroom3_focus", 1},
    {"rm_tower", "grm_tower_skysquare_focus", 0},
};

// The lit row need not be the first of its owner: for rm_hideout it is the second, towards
// timelessness. Code that wants the lit exit has to look at the flag, not at the position.
const GateGlowList kListGates4 = {
    {"ho_hodeathfunnel", "grm_hodeathfunnel_timelessness_focus", 1},
    {"ho_hohappened", "grm_hohappened_privateroom_focus", 0},
    {"ho_hoknowledge", "grm_hoknowledge_hideout_focus", 1},
    {"ho_hosearch", "grm_hosearch_stashofancestors_focus", 1},
    {"ho_hovillagehistory", "grm_hovillagehistory_castlevillage_focus", 1},
    {"mg_mgagatha", "grm_mgagatha_brokenastralsquare_focus", 1},
    {"mg_mgmagicopening", "grm_mgmagicopening_pharmacyhall_focus", 1},
    {"mg_mgrobertssphere", "grm_mgrobertssphere_astralground_focus", 0},
    {"mg_mgthingsofancestors", "grm_mgthingsofancestors_armory_focus", 1},
    {"rm_armory", "grm_armory_stashofancestors_focus", 1},
    {"rm_armory", "grm_armory_astralground_focus", 0},
    {"rm_astralground", "grm_astralground_armory_focus", 0},
    {"rm_astralground", "grm_astralground_timelessness_focus", 0},
    {"rm_brokenastralsquare", "grm_brokenastralsquare_hideout_focus", 1},
    {"rm_castlevillage", "grm_castlevillage_pharmacyhall_focus", 0},
    {"rm_hideout", "grm_hideout_brokenastralsquare_focus", 0},
    {"rm_hideout", "grm_hideout_timelessness_focus", 1},
    {"rm_pharmacyhall", "grm_pharmacyhall_castlevillage_focus", 1},
    {"rm_pharmacyhall", "grm_pharmacyhall_privateroom_focus", 0},
    {"rm_privateroom", "grm_privateroom_pharmacyhall_focus", 1},
    {"rm_privateroom", "grm_privateroom_stashofancestors_focus", 0},
    {"rm_stashofancestors", "grm_stashofancestors_privateroom_focus", 0},
    {"rm_stashofancestors", "grm_stashofancestors_armory_focus", 0},
    {"rm_timelessness", "grm_timelessness_astralground_focus", 0},
    {"rm_timelessness", "grm_timelessness_hideout_focus", 0},
};
// A named object, because the function below returns a reference and needs something lasting to
// refer to for a number such as 0 or 5.
const GateGlowList kNoList;

}  // namespace

// The returned list lives as long as the program, so a caller may keep the reference.
const GateGlowList& ExitGlowList(int chapter) {
  switch (chapter) {
    case 1:
      return kListGates1;
    case 2:
      return kListGates2;
    case 3:
      return kListGates3;
    case 4:
      return kListGates4;
    default:
      return kNoList;
  }
}

}  // namespace game
