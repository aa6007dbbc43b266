/*
 * Handles the steps that stand between the player and obj4, obj7, obj8, obj11 and obj12. Dropping
 * the small key on its target opens the book, the bag and the cover open on a click, and a dragged
 * piece completes its own task when it is dropped on its area. Bind must run before a piece is
 * dragged, since it notes the pieces' home positions. Finished steps are remembered by deleting
 * objects: with the key gone the book can be reopened by a click, and with its click area gone the
 * bag cannot be opened twice.
 */
#include "game/levels/levelext/ho_hosearch/search_pieces.h"

#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr const char* kOpenDiary = "audio/levelext/aud_open_diary";
constexpr const char* kCloseDiary = "audio/levelext/aud_close_diary";
constexpr double kPieceFade = 1.0;

// The order is fixed: homes_ uses the same index, and PieceDropped tells the rows apart by
// address, so it must be given a row of this table and not a copy.
const SearchPieces::Piece kPieces[] = {{"obj7",
                                        "spr_hosearch_obj7_drag",
                                        "obj_hosearch_obj7_dragarea",
                                        "obj_hosearch_tag_foto1",
                                        "audio/levelext/aud_get_part_photo",
                                        "audio/levelext/aud_use_part_photo",
                                        {138, 300},
                                        true,
                                        0.72},
                                       {"obj8",
                                        "spr_hosearch_obj8_drag",
                                        "obj_hosearch_obj8_dragarea",
                                        "obj_hosearch_tag_emerald",
                                        "audio/levelext/aud_get_crystal",
                                        "audio/levelext/aud_use_crystal",
                                        {306, 188},
                                        false,
                                        0.0}};

}  // namespace

// Compares the text, not the pointers. Any name but obj8 gives the obj7 row, so callers ask only
// for these two tasks.
const SearchPieces::Piece& SearchPieces::PieceOf(const std::string& task) {
  return task == kPieces[1].task ? kPieces[1] : kPieces[0];
}

void SearchPieces::Bind() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  scene_.OnClick(kKey, [this] { KeyTaken(); });
  scene_.OnPointer(kKey, InputEvent::Drop, [this] { KeyDropped(); });
  scene_.OnClick(kKeyTarget, [this] { TargetClicked(); });
  scene_.OnClick(kBookClick, [this] { CloseBook(); });
  for (int i = 0; i < 2; ++i) {
    // The handlers capture a reference to a row of the static table, so it still holds when the
    // event comes.
    const Piece& piece = kPieces[i];
    // A missing piece leaves its home at 0, 0, which is not used, because PieceDropped returns
    // early without the object.
    if (graph.Exists(piece.drag))
      homes_[i] = {graph.GetNum(piece.drag, Num::pos_x), graph.GetNum(piece.drag, Num::pos_y)};
    scene_.OnClick(piece.drag, [this, &piece] { PieceTaken(piece); });
    scene_.OnPointer(piece.drag, InputEvent::Drop, [this, &piece] { PieceDropped(piece); });
  }
  scene_.OnClick(kBagClick, [this] {
    Opener(kBagClick, "anm_hosearch_bag", "audio/levelext/aud_bag_open", "obj11");
  });
  scene_.OnClick(kCoverClick, [this] {
    Opener(kCoverClick, "anm_hosearch_cover", "audio/levelext/aud_clk_glass_case", "obj12");
  });
}

void SearchPieces::KeyTaken() {
  // Depth 50 lasts while the key is carried; a miss in KeyDropped sets it back to 6.
  scene_.world().platform().scene().SetNum(kKey, Num::pos_z, kDragDepth);
  scene_.Act().Sound("audio/levelext/aud_get_key_small");
}

void SearchPieces::KeyDropped() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (!graph.Exists(kKey)) return;
  // Deleting the key also records that the book is unlocked: from then on TargetClicked opens it
  // without one.
  if (graph.Exists(kKeyTarget) && platform::Overlaps(graph, kKey, kKeyTarget)) {
    graph.Delete(kKey);
    OpenBook();
    return;
  }
  graph.SetNum(kKey, Num::pos_z, kKeyDepth);
}

void SearchPieces::OpenBook() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  // The target stays off while the book is open; CloseBook turns it on again when the closing
  // ends.
  scene_.stage().Input(kKeyTarget, false);
  if (graph.Exists(kBook)) graph.SetNum(kBook, Num::pos_z, kDragDepth);
  scene_.Act().Lock(true);
  // obj4 and the closing area get their input at the end of the opening, not at its start.
  // CustomHint takes the closing area's input as the sign of an open book.
  scene_.PlayFunction(
      kBook, "book",
      [this] {
        scene_.Act().Lock(false);
        scene_.Act().Say("bbt_hosearch_book");
        scene_.stage().Input(HoHosearch::Object("obj4"), true);
        scene_.stage().Input(kBookClick, true);
      },
      kOpenDiary);
}

void SearchPieces::CloseBook() {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  scene_.Act().Lock(true);
  scene_.stage().Input(kBookClick, false);
  // obj4 goes out of reach with the closing book, and the next OpenBook turns it on again.
  scene_.stage().Input(HoHosearch::Object("obj4"), false);
  scene_.PlayFunction(
      kBook, "func_book_close",
      [this] {
        scene_.Act().Lock(false);
        scene_.stage().Input(kKeyTarget, true);
      },
      kCloseDiary);
  // Set right after the animation starts and not in its callback, so the book is already at depth
  // 3 while it closes.
  if (graph.Exists(kBook)) graph.SetNum(kBook, Num::pos_z, kBookDepth);
}

void SearchPieces::CloseBookForGood() const {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  // No lock is taken here. The key target was turned off by OpenBook and is not turned on again,
  // so with the click area deleted the book can be neither opened nor closed by a click.
  scene_.PlayFunction(kBook, "func_book_close", {}, kCloseDiary);
  if (graph.Exists(kBook)) graph.SetNum(kBook, Num::pos_z, kBookDepth);
  if (graph.Exists(kBookClick)) graph.Delete(kBookClick);
}

void SearchPieces::TargetClicked() {
  // While the key is still in the scene a click on the target does nothing; the key has to be
  // dropped there first.
  if (!scene_.world().platform().scene().Exists(kKey)) OpenBook();
}

void SearchPieces::PieceTaken(const Piece& piece) {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (!graph.Exists(piece.drag)) return;
  // The piece leaves its home and hangs under the scene itself for the drag; a miss in
  // PieceDropped attaches it to its home again.
  graph.Attach(piece.drag, scene_.Name(), true);
  graph.SetNum(piece.drag, Num::pos_z, kDragDepth);
  scene_.Act().Sound(piece.take_sound);
}

void SearchPieces::PieceDropped(const Piece& piece) {
  platform::Platform& p = scene_.world().platform();
  platform::SceneGraph& graph = p.scene();
  if (!graph.Exists(piece.drag)) return;
  // Existence is tested first, so the input and overlap tests never read a deleted area. An area
  // with its input off counts as a miss, even under the piece.
  if (graph.Exists(piece.area) && graph.GetNum(piece.area, Num::input) != 0.0 &&
      platform::Overlaps(graph, piece.drag, piece.area)) {
    scene_.Act().Lock(true);
    const platform::Vec2 at = p.input().Pointer();
    scene_.stage().Place(piece.drag, at.x, at.y);
    // Dragging goes off so that the piece cannot be pulled away during the move to its place.
    graph.SetNum(piece.drag, Num::drag, 0);
    Value to{{"pos_x", piece.target.x}, {"pos_y", piece.target.y}};
    // obj7 moves to 138, 300 and turns to 0.72; obj8 moves to 306, 188 and keeps the angle it has.
    if (piece.turns) to["ang"] = piece.angle;
    const std::string task = piece.task;
    const std::string drag = piece.drag;
    // The task counts as found only when the piece has reached its place. TaskComplete locks input
    // through Fly, and the Lock(false) at the end comes after that, so the key part waits and
    // flies with input free.
    scene_.Tween(drag, to, kPlacing, [this, task, drag] {
      scene_.TaskComplete(task);
      scene_.stage().Input(drag, false);
      if (task == "obj8") scene_.world().platform().scene().SetNum(drag, Num::pos_z, kDragDepth);
      scene_.stage().Fade(drag, 1.0, 0.0, kPieceFade);
      scene_.Act().Lock(false);
    });
    // Deleted at the drop, before the move ends, so HintFor finds no area and stops offering this
    // drag.
    graph.Delete(piece.area);
    scene_.Act().Sound(piece.place_sound);
    return;
  }
  graph.SetNum(piece.drag, Num::pos_z, 0);
  graph.Attach(piece.drag, piece.home);
  // The address picks the slot, so the obj8 row gives homes_[1]. Bind read these coordinates
  // before any drag, which is why the piece is put back under its home first.
  const platform::Vec2 home = homes_[&piece == &kPieces[1] ? 1 : 0];
  scene_.stage().Place(piece.drag, home.x, home.y);
}

void SearchPieces::Opener(const char* click, const char* anim, const char* sound,
                          const std::string& task) {
  // The lock keeps a second click from starting the animation again. The callback keeps click as a
  // bare pointer, so it must be a literal or a constant, as both callers pass.
  scene_.Act().Lock(true);
  scene_.Act().Play(
      anim,
      [this, click, task] {
        scene_.Act().Lock(false);
        scene_.stage().Input(HoHosearch::Object(task), true);
        platform::SceneGraph& graph = scene_.world().platform().scene();
        if (graph.Exists(click)) graph.Delete(click);
      },
      std::string(sound));
}

// Tasks outside these five have no small step and change nothing. Names already gone are passed
// over, so this can run at one entry after another.
void SearchPieces::Found(const std::string& task) const {
  platform::SceneGraph& graph = scene_.world().platform().scene();
  auto drop = [&](const char* name) {
    if (graph.Exists(name)) graph.Delete(name);
  };
  if (task == "obj4") {
    for (const char* gone : {kKey, kKeyTarget, kBookClick}) drop(gone);
  } else if (task == "obj7" || task == "obj8") {
    drop(PieceOf(task).drag);
    drop(PieceOf(task).area);
  } else if (task == "obj11" || task == "obj12") {
    // Goes straight to the frame on which Opener's animation ends, and removes the click area so
    // that it cannot be played again.
    scene_.stage().ShowAt(task == "obj11" ? "anm_hosearch_bag" : "anm_hosearch_cover",
                          HoStage::kLastFrame);
    drop(task == "obj11" ? kBagClick : kCoverClick);
  }
}

}  // namespace game::levelext
