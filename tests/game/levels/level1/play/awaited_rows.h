/*
 * Supplies the fixed list of exceptions that the play-through's hint check works with. An entry
 * pairs the event of one walkthrough row with the event or events it is awaited on, all as plain
 * names that the compiler can't check. A misspelt name therefore still builds. The list holds no
 * state and is built anew for the caller.
 */
#pragma once
// Walkthrough rows whose prerequisites are still wrong in the table: the
// hint search looks past each while its check fails. Each goes when the
// mended table lands.
#include <vector>

#include "support/play_script_hint_check.h"

namespace testing_support::visits {

inline std::vector<PlayHintCheck::AwaitedRow> AwaitedRows() {
  // The second string holds one event, or two joined by "and". Each row has a single entry, and
  // entries can lean on one another: get_thronefragment33 names use_scepter, which names
  // get_scepter, which names use_tableknife. Look for a row's event on both sides before renaming
  // it.
  return {
      {"get_halfroaddescription", "dlg_ethan3"},
      {"get_allseeingbasis", "use_herbalinfusion and use_allseeingball"},
      {"use_allseeingsolution", "get_allseeingsolution and use_keycard"},
      {"get_ipemptyvessels", "use_topazlilyofthevalley"},
      {"use_roaddescription", "get_roaddescription"},
      {"clk_ivy", "see_magicalsight"},
      {"get_casketkernel", "use_skeletonhand"},
      {"get_starskey", "use_thronefragment33"},
      {"get_scepter", "use_tableknife"},
      {"use_starskey", "get_starskey and use_tableknife"},
      {"get_ipritualbox", "use_curlyhandle"},
      {"get_boxhandle", "use_file and use_sharpstar"},
      {"use_herbalinfusion", "get_herbalinfusion"},
      {"use_treat", "get_treat and use_allseeingsolution"},
      {"use_topazlilyofthevalley", "win_homediumagatha"},
      {"get_thronefragment33", "use_scepter"},
      {"get_tilelivingdeath", "use_scepter"},
      {"get_bearsblueeye", "use_thronefragment33"},
      {"get_thronefragment23", "use_tableknife"},
      {"get_file", "use_skeletonhand"},
      {"get_herbalinfusion", "use_topazlilyofthevalley"},
      {"use_halfroaddescription", "get_halfroaddescription and use_treat"},
      {"get_sunkey", "use_halfroaddescription"},
      {"get_roaddescription", "use_halfroaddescription"},
      {"use_allseeingball", "get_allseeingball"},
      {"use_skeletonhand", "win_hospiritsvictim"},
      {"use_scepter", "get_scepter"},
      {"get_silverneedle", "use_crownpetal and use_crownpommel"},
      {"get_woodengear", "use_crownpetal and use_crownpommel"},
      {"get_thorns24", "use_woodengear"},
      {"get_alcohol", "use_stashhandle"},
      {"get_thorns44", "use_ironbeam"},
      {"get_valve", "use_ironbeam"},
      {"use_ironbeam", "get_ironbeam"},
  };
}

}  // namespace testing_support::visits
