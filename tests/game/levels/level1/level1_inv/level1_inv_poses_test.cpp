// The pose rows of chapter 1's composite items: with these parts in, in this
// order, the window content shows this picture, and a reload rebuilds it
// from the done steps alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/level1_inv/level1_inv_chapter.h"
#include "support/hud/composite_plays.h"

namespace testing_support::level1_inv {
namespace {

using namespace composite_looks;

constexpr double kPartStep = 4.0;   // longer than any part animation with its build
constexpr double kLastFrame = 319;  // the placeholder animations' last frame
// Where an animation that stays in view for its part rests, before the last frame.
constexpr double kHeldFrame = 300;

// One row of the table. Only the looks listed in the picture are checked, so an object that
// matters but is not named there can change without failing the row.
struct PoseCase {
  std::string composite;
  // The order counts: PutIn plays the list from front to back, so the same parts listed
  // differently make another play.
  std::vector<std::string> in;  // parts, in the order they go in
  std::vector<Look> picture;
};

// Rows with parts still missing expect the result's sprite to refuse input (0.0), full rows expect
// it to take input (1.0). With landmap and alcohol in, for instance, both animations stand at
// frame 319, the needle's is still at alpha 0 and the result is closed. Once silverneedle is in
// too, all three animations are gone and the built item is visible. Part names are written without
// their inv_ prefix, and a new row needs names that the chapter's table holds.
const std::vector<PoseCase> kCases = {
    {"ipemptyvessels",
     {"corks"},
     {Gone("anm_ipemptyvessels_use_corks"), Gone("anm_ipemptyvessels_corks_hh"),
      Alpha("anm_ipemptyvessels_allseeingbasis_hh", 1.0),
      Input("obj_ipemptyvessels_use_allseeingbasis", 1.0),
      Input("spr_ipemptyvessels_allseeingsolution", 0.0),
      Image("inv_ipemptyvessels", "inv_allseeingsolution_1")}},
    {"ipemptyvessels",
     {"allseeingbasis"},
     {Frame("anm_ipemptyvessels_use_allseeingbasis", kHeldFrame),
      Alpha("anm_ipemptyvessels_use_allseeingbasis", 1.0),
      Gone("anm_ipemptyvessels_allseeingbasis_hh"),
      Input("spr_ipemptyvessels_allseeingsolution", 0.0)}},
    {"ipemptyvessels",
     {"allseeingbasis", "corks"},
     {Gone("anm_ipemptyvessels_use_corks"), Gone("anm_ipemptyvessels_allseeingbasis_hh"),
      Frame("anm_ipemptyvessels_build", kLastFrame), Alpha("anm_ipemptyvessels_build", 1.0),
      Input("spr_ipemptyvessels_allseeingsolution", 1.0),
      Image("inv_ipemptyvessels", "inv_allseeingsolution_2")}},
    {"ipritualbox",
     {"boxhandle"},
     {Frame("anm_ipritualbox_use_boxhandle", kHeldFrame), Alpha("spr_ipritualbox_1", 0.0),
      Alpha("spr_ipritualbox_3", 1.0), Input("spr_ipritualbox_magicturn", 0.0)}},
    {"ipritualbox",
     {"casketkernel", "boxhandle"},
     {Gone("anm_ipritualbox_use_casketkernel"), Gone("anm_ipritualbox_use_boxhandle"),
      Gone("anm_ipritualbox_use_casketkernel2"), Frame("anm_ipritualbox_open", kLastFrame),
      Alpha("spr_ipritualbox_1", 0.0), Alpha("spr_ipritualbox_2", 0.0),
      Alpha("spr_ipritualbox_3", 0.0), Alpha("spr_ipritualbox_4", 1.0),
      Input("spr_ipritualbox_magicturn", 1.0)}},
    {"ipspellofpresence",
     {"landmap", "alcohol"},
     {Frame("anm_ipspellofpresence_use_landmap", kLastFrame),
      Frame("anm_ipspellofpresence_use_alcohol", kLastFrame),
      Alpha("anm_ipspellofpresence_use_silverneedle", 0.0),
      Visible("spr_ipspellofpresence_builded_item", 0.0),
      Input("spr_ipspellofpresence_eternalpresence", 0.0)}},
    {"ipspellofpresence",
     {"silverneedle", "alcohol", "landmap"},
     {Gone("anm_ipspellofpresence_use_alcohol"), Gone("anm_ipspellofpresence_use_landmap"),
      Gone("anm_ipspellofpresence_use_silverneedle"), Gone("vid_ipspellofpresence_build"),
      Visible("spr_ipspellofpresence_builded_item", 1.0),
      Visible("spr_ipspellofpresence_item1", 0.0),
      Active("gfx_ipspellofpresence_eternalpresence", 1.0),
      Input("spr_ipspellofpresence_eternalpresence", 1.0)}},
    {"iplead",
     {"ceiling_hook"},
     {Frame("anm_iplead_use_ceiling_hook", kHeldFrame), Alpha("anm_iplead_use_thorns44", 0.0),
      Image("inv_iplead", "inv_hanging_ball_1"), Input("spr_iplead_hanging_ball", 0.0)}},
    {"iplead",
     {"thorns44", "ceiling_hook"},
     {Alpha("anm_iplead_use_thorns44", 0.0), Frame("anm_iplead_use_ceiling_hook", kHeldFrame),
      Frame("anm_iplead_combine", kLastFrame), Image("inv_iplead", "inv_hanging_ball"),
      Input("spr_iplead_hanging_ball", 1.0)}},
    {"ipsedativesachet",
     {"melissa", "chamomile"},
     {Frame("anm_ipsedativesachet_use_melissa", kLastFrame),
      Frame("anm_ipsedativesachet_use_chamomile", kLastFrame),
      Alpha("anm_ipsedativesachet_use_lavender", 0.0),
      Input("spr_ipsedativesachet_sedative", 0.0)}},
    {"ipsedativesachet",
     {"lavender", "melissa", "chamomile"},
     {Gone("anm_ipsedativesachet_use_chamomile"), Gone("anm_ipsedativesachet_use_lavender"),
      Gone("anm_ipsedativesachet_use_melissa"), Gone("anm_ipsedativesachet_flowers_hh"),
      Frame("anm_ipsedativesachet_sedative", kLastFrame),
      Alpha("anm_ipsedativesachet_sedative", 1.0), Input("spr_ipsedativesachet_sedative", 1.0)}},
};

// Takes the same list for the live window and for the reloaded one, so a rebuild cannot pass by
// meeting a looser picture than the play did.
void ExpectPicture(ChapterInvRig& rig, const std::vector<Look>& picture) {
  for (const Look& look : picture) Expect(rig, look);
}

TEST(Level1InvPosesTest, ThePartsInShowTheirPictureAndAReloadRebuildsIt) {
  for (const PoseCase& c : kCases) {
    // Names the composite and its parts in any failure, since all rows run inside one test.
    SCOPED_TRACE(c.composite + ": " + Joined(c.in));
    const ChapterComposite& item = CompositeOf(c.composite);
    // A rig of its own for each row, because done steps are saved and would otherwise carry over
    // to the next row.
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    // The wait of 4 s for each part lets its animation, and after the last part the build, come to
    // rest before the picture is read.
    PutIn(rig, item, c.in, kPartStep);
    {
      // The inner braces end this trace before the reload. Without them a failure after the reload
      // would carry both labels.
      SCOPED_TRACE("live");
      ExpectPicture(rig, c.picture);
    }
    // Saved with the window open: a close would take a finished item's result.
    rig.Reload();
    // Stays in force to the end of the loop's body, so it marks the second comparison alone.
    SCOPED_TRACE("after a reload");
    ExpectPicture(rig, c.picture);
  }
}

}  // namespace
}  // namespace testing_support::level1_inv
