// What the checks over every chapter know of this chapter: its walkthrough's
// story, how the bot plays it, the saved games its start is measured with.
#include "game/levels/level1/level1_table.h"
#include "support/chapter/chapter_facts.h"

namespace testing_support {
namespace {

// The prerequisites are keyed by position in the story, counted from 0: 12 is use_chamomile, 15
// get_sedative, 18 use_sedative. A row put in or taken out earlier in the story shifts these
// numbers, so they have to be changed with it. Row 0 holds one empty name, which stands for no
// prerequisite. The places name the inventory item, not a room, for steps made inside a composite
// item, and they reach past the story listed here. The saved list finishes the sachet with
// get_sedative but leaves the vessels at use_corks, before use_allseeingbasis and
// get_allseeingsolution.
ChapterFacts Level1Facts() {
  return {
      .walkthrough = {.story = {{"beg_level1", "rm_mediumsstudy"},
                                {"opn_mediumsstudy", "rm_mediumsstudy"},
                                {"clk_tutorialcheck", "rm_mediumsstudy"},
                                {"get_keycard", "rm_mediumsstudy"},
                                {"use_keycard", "rm_mediumsstudy"},
                                {"get_allseeingball", "rm_mediumsstudy"},
                                {"get_scrollofknowledge", "rm_mediumsstudy"},
                                {"get_corks", "rm_mediumsstudy"},
                                {"get_chamomile", "rm_mediumsstudy"},
                                {"get_ipsedativesachet", "rm_mediumsstudy"},
                                {"get_lavender", "rm_mediumsstudy"},
                                {"get_melissa", "rm_mediumsstudy"},
                                {"use_chamomile", "inv_ipsedativesachet"},
                                {"use_lavender", "inv_ipsedativesachet"},
                                {"use_melissa", "inv_ipsedativesachet"},
                                {"get_sedative", "inv_ipsedativesachet"},
                                {"see_ethan", "rm_mediumsstudy"},
                                {"dlg_ethan1", "rm_mediumsstudy"},
                                {"use_sedative", "rm_mediumsstudy"},
                                {"dlg_ethan2", "rm_mediumsstudy"},
                                {"get_ipenvelope", "rm_mediumsstudy"},
                                {"win_ipenvelope", "inv_ipenvelope"},
                                {"win_ipenvelope1", "inv_ipenvelope"},
                                {"win_ipenvelope2", "inv_ipenvelope"},
                                {"win_ipenvelope3", "inv_ipenvelope"},
                                {"win_ipenvelope4", "inv_ipenvelope"},
                                {"get_letter", "inv_ipenvelope"},
                                {"get_treat", "rm_mediumsstudy"},
                                {"use_letter", "rm_mediumsstudy"},
                                {"use_scrollofknowledge", "rm_mediumsstudy"}},
                      .prerequisites = {{0, {""}},
                                        {12, {"get_ipsedativesachet", "get_chamomile"}},
                                        {15, {"use_chamomile", "use_lavender", "use_melissa"}},
                                        {18, {"get_sedative", "dlg_ethan1"}}},
                      .places = {{"use_chamomile", "inv_ipsedativesachet"},
                                 {"use_lavender", "inv_ipsedativesachet"},
                                 {"use_melissa", "inv_ipsedativesachet"},
                                 {"get_sedative", "inv_ipsedativesachet"},
                                 {"win_ipenvelope", "inv_ipenvelope"},
                                 {"win_ipenvelope1", "inv_ipenvelope"},
                                 {"win_ipenvelope2", "inv_ipenvelope"},
                                 {"win_ipenvelope3", "inv_ipenvelope"},
                                 {"win_ipenvelope4", "inv_ipenvelope"},
                                 {"get_letter", "inv_ipenvelope"},
                                 {"use_corks", "inv_ipemptyvessels"},
                                 {"use_allseeingbasis", "inv_ipemptyvessels"},
                                 {"get_allseeingsolution", "inv_ipemptyvessels"},
                                 {"use_casketkernel", "inv_ipritualbox"},
                                 {"use_boxhandle", "inv_ipritualbox"},
                                 {"get_magicturn", "inv_ipritualbox"},
                                 {"use_alcohol", "inv_ipspellofpresence"},
                                 {"use_silverneedle", "inv_ipspellofpresence"},
                                 {"use_landmap", "inv_ipspellofpresence"},
                                 {"get_eternalpresence", "inv_ipspellofpresence"},
                                 {"use_thorns44", "inv_iplead"},
                                 {"use_ceiling_hook", "inv_iplead"},
                                 {"get_hanging_ball", "inv_iplead"}},
                      // The basement corridor's search gives the map from the fake wall.
                      .handed_over = {{"inv_landmap", "win_fakewall"}},
                      // Steps the hint never shows: the start, the tutorial question, the
                      // dialogues that follow others, the cut-scenes and the collectibles.
                      .unhinted = {"beg_level1",
                                   "clk_tutorialcheck",
                                   "dlg_ethan2",
                                   "dlg_ethan3",
                                   "dlg_martha",
                                   "see_ethan",
                                   "see_castleroad",
                                   "see_enter",
                                   "see_skeletonrats",
                                   "see_magicalsight",
                                   "see_riseskeleton",
                                   "see_falling",
                                   "see_outro",
                                   "get_collect_item_1_1",
                                   "get_collect_item_1_2",
                                   "get_collect_item_1_3",
                                   "get_collect2_obj_1",
                                   "get_collect2_obj_2",
                                   "get_collect2_obj_3",
                                   "get_collect2_obj_4",
                                   "get_collect2_obj_5",
                                   "get_collect2_obj_6"}},
      // The collectible items are walkthrough rows too.
      .bot = {.settings = {{"get_collect", "true"}}, .next_room = "rm_villagesquare"},
      // The first composite items built: the sachet and the empty vessels.
      .saved = {.composites_built = {"get_ipsedativesachet", "get_chamomile", "get_lavender",
                                     "get_melissa", "use_chamomile", "use_lavender", "use_melissa",
                                     "get_sedative", "get_ipemptyvessels", "get_corks",
                                     "use_corks"}},
  };
}

}  // namespace

// Nothing else in this file reads this object; it is there for what its constructor does with the
// spec and the facts. As a namespace-scope object built from function calls, it is normally
// constructed before main, and the order against objects of other source files is not fixed, so
// Level1Spec and Level1Facts must not lean on such objects. If this file is put in a static
// library, a linker may leave it out when no other code refers to it, and the chapter's facts
// would then silently be absent.
const ChapterFactsEntry kLevel1Facts(game::level1::Level1Spec(), Level1Facts());

}  // namespace testing_support
