/*
 * Turns stage rows and model slots into property changes on scene objects, which it addresses by
 * name through the shared MiniGameStage. It keeps no state of its own beyond that reference, so
 * positions are read back from the scene. Whether a stage has a y range decides, for placing and
 * gliding alike, if y is touched.
 */
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_view.h"

#include "game/levels/common/services/dialogue/dialogue_names.h"

namespace game::level2 {

using platform::Num;
using platform::Vec2;

namespace {

constexpr const char* kRoom = "mgpharmacistapprentice";
constexpr const char* kSpeakerText = "str_dialog_character_pharmacist";
constexpr const char* kPose = "talk";

}  // namespace

std::string ApprenticeView::Dialogue(int stage) { return "pharmacist" + std::to_string(stage + 2); }

// The loop stays within 1 to kApprenticeStages, so the row pointer can be dereferenced without a
// null test.
ContentDeclaration ApprenticeView::Content() {
  ContentDeclaration declared;
  for (int s = 1; s <= kApprenticeStages; ++s) {
    const ApprenticeStageRow& row = *ApprenticeStage(s);
    declared.objects.push_back(ApprenticeGroup(s));
    for (const ApprenticePieceRow& p : row.pieces)
      for (const std::string& name :
           {ApprenticeInput(row, p.number), ApprenticePicture(row, p.number),
            ApprenticeHighlight(row, p.number)})
        declared.objects.push_back(name);
    const DialogueNames names{.room = kRoom, .object = Dialogue(s), .voice_folder = {}};
    for (const std::string& name :
         {names.Portrait(), names.Speakers(), names.Speaker(kPose), names.Video(1)})
      declared.objects.push_back(name);
    declared.texts.push_back(names.Text(1));
  }
  // The background and the speaker's name serve every stage, so they are added once, outside the
  // loop.
  declared.objects.push_back(kBack);
  declared.texts.push_back(kSpeakerText);
  return declared;
}

void ApprenticeView::StageInput(int stage, bool on) {
  stage_.SetInput(ApprenticeGroup(stage), on);
  // A group's input does not reach its children: each piece follows it.
  const ApprenticeStageRow* row = ApprenticeStage(stage);
  // For a number outside 1 to 3 the group call above has already been made; just the pieces are
  // skipped.
  if (!row) return;
  for (const ApprenticePieceRow& p : row->pieces)
    stage_.SetInput(ApprenticeInput(*row, p.number), on);
}

// The stop comes before the set, so that a fade still running on a group can't overwrite the new
// alpha. A number outside 1 to 3 hides all the groups and turns their input off.
void ApprenticeView::ShowOnly(int stage) {
  for (int s = 1; s <= kApprenticeStages; ++s) {
    stage_.Stop(ApprenticeGroup(s), Num::alp);
    stage_.Set(ApprenticeGroup(s), Num::alp, s == stage ? 1.0 : 0.0);
    StageInput(s, s == stage);
  }
}

// Changes alpha alone: a group faded to 0 keeps its input until StageInput or ShowOnly turns it
// off.
void ApprenticeView::FadeStage(int stage, double from, double to, EndFn end) {
  stage_.Animate(ApprenticeGroup(stage), Num::alp, from, to, kStageFade, MiniGameStage::kFade,
                 std::move(end));
}

// Input object and picture go to the same slot, which brings them together again if a drag or
// glide had parted them.
void ApprenticeView::Lay(const ApprenticeModel& model) {
  const ApprenticeStageRow& row = model.Row();
  for (const ApprenticeModel::Piece& p : model.Table()) {
    PutInput(row, p.row->number, p.slot);
    PutPicture(row, p.row->number, p.slot);
  }
}

// Card slots carry y 0 in the table as a filler. Writing it would pull the cards off their row, so
// y is set just for stages with a y range.
void ApprenticeView::Put(const std::string& object, const ApprenticeStageRow& row, Vec2 slot) {
  stage_.Set(object, Num::pos_x, slot.x);
  if (row.y) stage_.Set(object, Num::pos_y, slot.y);
}

void ApprenticeView::PutInput(const ApprenticeStageRow& row, int number, Vec2 slot) {
  Put(ApprenticeInput(row, number), row, slot);
}

void ApprenticeView::PutPicture(const ApprenticeStageRow& row, int number, Vec2 slot) {
  Put(ApprenticePicture(row, number), row, slot);
}

// On the card stage the returned y is the scene's own, not the slot's 0, so compare x alone there.
Vec2 ApprenticeView::InputAt(const ApprenticeStageRow& row, int number) const {
  const std::string input = ApprenticeInput(row, number);
  return {stage_.Get(input, Num::pos_x), stage_.Get(input, Num::pos_y)};
}

// Without a y range only x is animated, for the same reason as in Put. The end callback goes to
// whichever animation is started.
void ApprenticeView::Glide(const ApprenticeStageRow& row, int number, Vec2 from, Vec2 to,
                           double seconds, EndFn end) {
  const std::string picture = ApprenticePicture(row, number);
  if (row.y)
    stage_.Move(picture, from, to, seconds, std::move(end));
  else
    stage_.Animate(picture, Num::pos_x, from.x, to.x, seconds, MiniGameStage::kMove,
                   std::move(end));
}

// Rewrites z for all the stage's pictures, so one piece at most is raised: hovering piece 2 after
// piece 1 sets piece 1 back to 0.
void ApprenticeView::Hover(const ApprenticeStageRow& row, int number) {
  for (const ApprenticePieceRow& p : row.pieces)
    stage_.Set(ApprenticePicture(row, p.number), Num::pos_z, p.number == number ? 1.0 : 0.0);
  stage_.Animate(ApprenticeHighlight(row, number), Num::alp, 0.0, 1.0, kAnimTime,
                 MiniGameStage::kFade);
}

// Leaves the picture's z at 1; the next Hover on another piece lowers it.
void ApprenticeView::Unhover(const ApprenticeStageRow& row, int number) {
  stage_.Animate(ApprenticeHighlight(row, number), Num::alp, 1.0, 0.0, kAnimTime,
                 MiniGameStage::kFade);
}

}  // namespace game::level2
