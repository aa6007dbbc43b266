/*
 * Checks how a note opens from a small sprite into a large one over a dark backdrop, and how it
 * closes again. NoteInit ties the two sprites to a reaction; a click or NoteMDown starts the
 * opening, and NoteHide, a click on the large sprite or the closing of the place ends it. Time
 * moves only through Advance, so the tests look at the state before, during and after the flight.
 * The backdrop, the item lock and the opened note's name are shared state that must be given back
 * on closing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_scene_pieces.h"

namespace {

using platform::Num;
using platform::ObjectKind;
using platform::Value;
using testing_support::ToolkitWorld;

constexpr const char* kClosed = "spr_desk2_note";
constexpr const char* kOpened = "spr_desk2_note_big";
constexpr const char* kBackdrop = "spr_note_init_black_back";

class LdImplNotes : public ::testing::Test {
 protected:
  LdImplNotes() {
    w.Make(ObjectKind::Obj, "rm_desk");
    testing_support::MakeClickable(w, ObjectKind::Spr, kClosed, "rm_desk", 100, 100);
    testing_support::MakeClickable(w, ObjectKind::Spr, kOpened, "rm_desk", 512, 384);
    // The height 5 gives the backdrop a place to go just below it, and input stays off until the
    // note has opened.
    w.scene().SetParams(kOpened, {{"pos_z", 5}, {"input", 0}});
    where.room = "rm_desk";
    where.Install(w);
  }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }
  game::toolkit::ToolkitNotes& notes() { return w.ld_impl->notes(); }

  ToolkitWorld w;
  // Stays a member because a test may change it after Install, as the composite window test does
  // with inv.
  testing_support::Whereabouts where;
};

TEST_F(LdImplNotes, OpensOverItsBackdropAndClosesOnIt) {
  int preclose = 0, close = 0;
  game::NoteHooks hooks;
  hooks.func_preclose = [&] { ++preclose; };
  hooks.func_close = [&] { ++close; };
  w.ld().NoteInit(kClosed, {.opened = kOpened, .reaction = hooks});

  ASSERT_TRUE(w.platform->Click(kClosed));
  EXPECT_EQ(w.scene().ParentName(kBackdrop), "rm_desk");
  EXPECT_DOUBLE_EQ(Get(kBackdrop, Num::pos_x), 512.0);
  // 5 - 0.01: just under the note.
  EXPECT_DOUBLE_EQ(Get(kBackdrop, Num::pos_z), 4.99);
  // Less than half of the 0.45 s flight, so size is caught between its two ends.
  w.platform->Advance(0.2);
  EXPECT_GT(Get(kOpened, Num::scale_x), 0.5);
  EXPECT_LT(Get(kOpened, Num::scale_x), 1.0);
  EXPECT_EQ(Get(kOpened, Num::input), 0.0);  // no clicks while it flies
  // 0.5 s in all, past the end of the flight; from here on the final values must hold exactly.
  w.platform->Advance(0.3);
  EXPECT_DOUBLE_EQ(Get(kBackdrop, Num::alp), 0.45);
  EXPECT_DOUBLE_EQ(Get(kOpened, Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(Get(kOpened, Num::pos_x), 512.0);
  EXPECT_DOUBLE_EQ(Get(kClosed, Num::alp), 0.0);
  EXPECT_EQ(Get(kOpened, Num::input), 1.0);
  EXPECT_TRUE(w.ld_impl->UseItemLock());
  EXPECT_EQ(notes().NoteOpened(), kOpened);
  // The record's key joins both names with three underscores, and its value is the place that
  // holds the note.
  EXPECT_EQ(notes().NoteInitLetters()->at(std::string(kClosed) + "___" + kOpened), "rm_desk");

  notes().NoteHide();  // a click on the backdrop
  // func_preclose runs as soon as hiding starts, and the lock and the opened name are released
  // with it. func_close waits until the flight back is over.
  EXPECT_EQ(preclose, 1);
  EXPECT_FALSE(w.ld_impl->UseItemLock());
  EXPECT_FALSE(notes().NoteOpened());
  w.platform->Advance(0.2);
  EXPECT_LT(Get(kOpened, Num::scale_x), 1.0);
  EXPECT_EQ(close, 0);
  w.platform->Advance(0.3);
  EXPECT_EQ(close, 1);
  // The backdrop has to leave the room, since the next note may open in another place.
  EXPECT_NE(w.scene().ParentName(kBackdrop), "rm_desk");
  EXPECT_DOUBLE_EQ(Get(kClosed, Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(Get(kOpened, Num::alp), 0.0);
  EXPECT_EQ(Get(kOpened, Num::input), 0.0);
  // Back where the scene put it, ready for the next opening.
  EXPECT_DOUBLE_EQ(Get(kOpened, Num::pos_x), 512.0);
  EXPECT_DOUBLE_EQ(Get(kOpened, Num::scale_x), 1.0);
}

TEST_F(LdImplNotes, DefaultNameHoldCountAndTextReaction) {
  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_card", "rm_desk", 10, 10);
  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_card_big", "rm_desk", 500, 300);
  w.scene().SetNum("spr_card_big", Num::input, 0);
  std::vector<std::string> shown;
  w.world->hubs().cmn.ShowBbt = [&](const std::string& id, const game::BbtOptions&) {
    shown.push_back(id);
  };
  w.ld().NoteInit("spr_card", {.reaction = std::string("bbt_card"), .open_sound = false});
  // Repeating the same NoteInit must not raise the hold count, or the single release below would
  // not bring it to 0.
  w.ld().NoteInit("spr_card", {.reaction = std::string("bbt_card"), .open_sound = false});
  EXPECT_EQ(notes().NoteHoldCount("rm_desk"), 1);
  ASSERT_TRUE(w.platform->Click("spr_card"));
  w.platform->Advance(0.5);
  EXPECT_EQ(shown, std::vector<std::string>{"bbt_card"});
  // With no opened name given, "_big" is added to the small sprite's name.
  EXPECT_EQ(notes().NoteOpened(), "spr_card_big");
  w.ld().NoteRelaseLock("spr_card");
  EXPECT_EQ(notes().NoteHoldCount("rm_desk"), 0);
}

TEST_F(LdImplNotes, RemovableNoteVanishesAndAClosingPlaceResetsAnOpenOne) {
  std::vector<std::string> order;
  game::NoteHooks hooks;
  hooks.func_close = [&] { order.push_back("close"); };
  w.ld().NoteInit(kClosed, {.opened = kOpened, .reaction = hooks});
  w.ld().NoteRemovable(kClosed, [&] { order.push_back("end"); });
  // Called directly, because a click would not hand back the opening time of 0.45 s that the next
  // Advance has to cover.
  const auto opening = notes().NoteMDown(kClosed, kOpened, false, hooks, Value(), Value());
  EXPECT_EQ(opening, 0.45);
  w.platform->Advance(0.5);
  ASSERT_TRUE(w.platform->Click(kOpened));
  w.platform->Advance(0.5);
  // The removal's own function runs before the note's closing hook.
  EXPECT_EQ(order, (std::vector<std::string>{"end", "close"}));
  // An ordinary note would be visible again by now, at alpha 1.
  EXPECT_DOUBLE_EQ(Get(kClosed, Num::alp), 0.0);

  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_map", "rm_desk", 10, 10);
  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_map_big", "rm_desk", 500, 300);
  w.scene().SetNum("spr_map_big", Num::input, 0);
  w.ld().NoteInit("spr_map", {});
  ASSERT_TRUE(w.platform->Click("spr_map"));
  w.platform->Advance(0.5);
  // Nothing advances the clock after this call, so the open note must be reset at once, without a
  // flight back.
  w.ld_impl->ZRMeventRun("CloseAfter", "rm_desk");
  EXPECT_FALSE(w.ld_impl->UseItemLock());
  EXPECT_DOUBLE_EQ(Get("spr_map", Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(Get("spr_map_big", Num::alp), 0.0);
  EXPECT_NE(w.scene().ParentName(kBackdrop), "rm_desk");
}

TEST_F(LdImplNotes, ACompositeWindowKeepsTheBackdropClear) {
  w.Make(ObjectKind::Obj, "inv_complex_box");
  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_slip", "inv_complex_box", 10, 10);
  testing_support::MakeClickable(w, ObjectKind::Spr, "spr_slip_big", "inv_complex_box", 0, 0);
  w.scene().SetNum("spr_slip_big", Num::input, 0);
  where.inv = "inv_complex_box";
  w.ld().NoteInit("spr_slip", {});
  ASSERT_TRUE(w.platform->Click("spr_slip"));
  EXPECT_EQ(w.scene().ParentName(kBackdrop), "inv_complex_box");
  // In the room the backdrop sits at 512; in a composite window it sits at 0, in the window's own
  // coordinates.
  EXPECT_DOUBLE_EQ(Get(kBackdrop, Num::pos_x), 0.0);
  w.platform->Advance(0.5);
  // The backdrop is still put in place but stays fully transparent once the opening is over, where
  // a room's backdrop reaches 0.45.
  EXPECT_DOUBLE_EQ(Get(kBackdrop, Num::alp), 0.0);
  EXPECT_EQ(notes().NoteHoldCount("inv_complex_box"), 1);
}

}  // namespace
