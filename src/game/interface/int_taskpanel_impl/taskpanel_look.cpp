/*
 * Draws the task panel and moves it in and out, and supplies the line drawing, line colouring and
 * collect burst that the mini panel uses as well. Init loads the layout and blanks the lines,
 * SetTask fills them, and the entrance then measures the filled lines to decide how far to rise.
 * Slides and bursts report their end under the caller's event id to the widget named by
 * TaskPanelWidget, which carries on from there.
 */
#include "game/interface/int_taskpanel_impl/taskpanel_look.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr std::string_view kRoot = "int_taskpanel_impl";
constexpr std::string_view kTop = "int_top";
constexpr std::string_view kPanel = "obj_int_taskpanel";
constexpr std::string_view kBack = "spr_int_taskpanel";
constexpr std::string_view kTitle = "spr_int_taskpanel_title";
constexpr std::string_view kLinePattern = "str_int_taskpanel_pattern";
constexpr std::string_view kCountedLinePattern = "str_int_taskpanel_pattern_multiple";
constexpr double kFieldH = 768;
// A line's height (its text hangs from its place) and a margin under it.
constexpr double kLineRoom = 28;

// The panel rises as far as its lowest line needs, so that no line is cut
// by the screen's bottom; a short list shows at the usual height.
double ShownTop(const platform::SceneGraph& scene) {
  // A hidden list needs no room, so the panel goes to its usual height.
  if (scene.GetNum(kPanel, Num::visible) == 0) return TaskPanelLook::kPosYTop;
  double lowest = -1;
  for (int i = 1; i <= TaskPanelWidget::kLines; ++i) {
    const platform::Value text =
        scene.GetParam(fmt::format("txt_int_taskpanel_task_{}", i), "text");
    // Lines without text are not part of the list and must not push the panel up.
    if (!text.is_string() || text.get<std::string>().empty()) continue;
    lowest =
        std::max(lowest, scene.GetNum(fmt::format("obj_int_taskpanel_task_{}", i), Num::pos_y));
  }
  // No filled line was found, so the starting -1 is still there.
  if (lowest < 0) return TaskPanelLook::kPosYTop;
  // Positions grow downwards, so the smaller value is the higher one. A lowest line at 120 allows
  // at most 768 - 120 - 28 = 620, and the usual top is used if it is smaller still.
  return std::min(TaskPanelLook::kPosYTop, kFieldH - lowest - kLineRoom);
}
}  // namespace

// The colour goes into the first three parameters of the text pattern. DrawTaskLine puts the name
// and the count into the fourth and fifth.
void SetTaskLineColour(platform::SceneGraph& scene, const std::string& text, const Rgb& colour) {
  scene.SetParam(text, "text_p1", fmt::format("{}", colour[0]));
  scene.SetParam(text, "text_p2", fmt::format("{}", colour[1]));
  scene.SetParam(text, "text_p3", fmt::format("{}", colour[2]));
}

void DrawTaskLine(platform::Platform& platform, const std::string& text, const std::string& strike,
                  const std::string& group, const TaskLine& line) {
  platform::SceneGraph& scene = platform.scene();
  Rgb colour = kTaskColour;
  bool struck = false;
  int z = 0;
  // Nothing left to find: the line is struck through and placed one step behind the others.
  if (line.count < 1) {
    colour = kTaskCompletedColour;
    struck = true;
    z = -1;
  }
  // This comes after the completed case, so a marked line shows the mark's colour even when it is
  // struck through.
  if (line.marked == 1) colour = kTaskMarkedColour;
  // The counted pattern is used from 2 upwards; a line with 1 or 0 left uses the plain one.
  scene.SetParam(text, "text", std::string(line.count > 1 ? kCountedLinePattern : kLinePattern));
  SetTaskLineColour(scene, text, colour);
  scene.SetParam(text, "text_p4", platform.strings().Text(line.name));
  scene.SetParam(text, "text_p5", fmt::format("{}", line.count));
  scene.SetNum(text, Num::outline, 2);
  scene.SetNum(strike, Num::visible, struck ? 1 : 0);
  scene.SetNum(group, Num::pos_z, z);
}

void TaskPanelLook::Init() {
  SetConstant("DIRECTION", 0);
  platform::SceneGraph& scene = world().platform().scene();
  // An existing root is kept, so a repeated Init only resets the lines.
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  for (int i = 1; i <= TaskPanelWidget::kLines; ++i) {
    const std::string text = fmt::format("txt_int_taskpanel_task_{}", i);
    scene.SetParam(text, "font", std::string(kFont));
    scene.SetNum(text, Num::font_size, kFontSize);
    scene.SetParam(text, "text", "");
    scene.SetNum(fmt::format("spr_taskpanel_task_line_{}", i), Num::visible, 0);
  }
}

void TaskPanelLook::Slide(double from, double to, int kind, const std::string& event_id) {
  overlays::Animate(world().platform(), kRoot, Num::pos_y, from, to, kMoveAnimTime, kind,
                    overlays::ReportEnd(world(), TaskPanelWidget::kName, event_id));
}

void TaskPanelLook::ShowAnim(const std::string& event_id) {
  // The height is worked out from the line texts at this moment, so the list has to be filled in
  // before the show.
  Slide(kPosYBot, ShownTop(world().platform().scene()), 2, event_id);
}
// From wherever the panel stands, also halfway up.
void TaskPanelLook::HideAnim(const std::string& event_id) {
  Slide(world().platform().scene().GetNum(kRoot, Num::pos_y, kPosYTop), kPosYBot, 1, event_id);
}

void TaskPanelLook::SetTask(int line, const TaskLine& record) {
  // A line the list does not reach shows nothing of an earlier list.
  if (record.name.empty()) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetParam(fmt::format("txt_int_taskpanel_task_{}", line), "text", "");
    scene.SetNum(fmt::format("spr_taskpanel_task_line_{}", line), Num::visible, 0);
    return;
  }
  DrawTaskLine(world().platform(), fmt::format("txt_int_taskpanel_task_{}", line),
               fmt::format("spr_taskpanel_task_line_{}", line),
               fmt::format("obj_int_taskpanel_task_{}", line), record);
}

// Only the colour changes here; the text, count and strike stay as last drawn.
void TaskPanelLook::SetLineColour(int line, int marked) {
  SetTaskLineColour(world().platform().scene(), fmt::format("txt_int_taskpanel_task_{}", line),
                    marked == 1 ? kTaskMarkedColour : kTaskColour);
}

// Lifts the found object to the top layer, plays particles shaped by a hidden copy of it, flashes
// the line's highlight and fades the object out. The copy and the particles are deleted at the
// end, but the object is not: that is left to whoever handles the end.
void PlayCollectBurst(World& world, const std::string& object, const std::string& pfx_name,
                      const std::string& highlight, std::function<void()> on_end) {
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  // The placement is taken before the object changes parent. Its coordinates under the new parent
  // are set from it below, so the object does not jump.
  const auto at = scene.PlacementIn(object, kTop);
  const double x = at ? at->x : 0, y = at ? at->y : 0;
  const double off_x = scene.GetNum(object, Num::drawoff_x);
  const double off_y = scene.GetNum(object, Num::drawoff_y);
  const std::string mask = object + "_pfx";
  // The copy exists only as the particles' mask, so it is neither seen nor clicked.
  if (scene.Clone(object, "_pfx", kTop)) {
    scene.SetNum(mask, Num::visible, 0);
    scene.SetNum(mask, Num::input, 0);
    scene.SetNum(mask, Num::pos_x, 0);
    scene.SetNum(mask, Num::pos_y, 0);
  }
  scene.Attach(object, kTop);
  scene.SetNum(object, Num::pos_x, x);
  scene.SetNum(object, Num::pos_y, y);
  if (platform::Object* pfx = scene.Create(platform::ObjectKind::PartSys, pfx_name, kTop)) {
    pfx->mask = mask;
    scene.SetParam(pfx_name, "res", "assets/interface/resources/effects_ho");
    // The object's draw offset is added so that the particles line up with its picture: placed at
    // 400 with an offset of -30, they start at 370.
    scene.SetNum(pfx_name, Num::pos_x, x + off_x);
    scene.SetNum(pfx_name, Num::pos_y, y + off_y);
    scene.SetNum(pfx_name, Num::input, 0);
    scene.SetNum(pfx_name, Num::pos_z, 10);
    scene.SetNum(pfx_name, Num::blend, 2);
    // The particles fade over the last 0.2, so they are gone when the track below deletes them at
    // 1.0.
    platform.tracks().Play(pfx_name, TrackTarget::Of(Num::alp),
                           {{0.0, 0, {1}}, {0.8, 0, {1}}, {1.0, 0, {0}}}, false);
  }
  // The highlight is optional, and the burst runs the same without it.
  if (scene.Exists(highlight))
    platform.tracks().Play(highlight, TrackTarget::Of(Num::alp),
                           {{0.0, 2, {0}}, {0.7, 2, {1}}, {1.0, 2, {0}}}, false);
  platform.tracks().Play(object, TrackTarget::Of(Num::alp),
                         {{0.0, 0, {1}}, {0.5, 0, {1}}, {1.0, 0, {0}}}, false,
                         [&scene, mask, pfx_name, end = std::move(on_end)] {
                           // Cleanup comes before the callback, so the helpers are already gone
                           // when the caller reacts.
                           scene.Delete(mask);
                           scene.Delete(pfx_name);
                           // An empty callback is allowed and simply skipped.
                           if (end) end();
                         });
}

void TaskPanelLook::CompleteTaskAnim(const std::string& object, int line, int,
                                     const std::string& event_id) {
  if (sound_play) ho::PlaySfx(world(), "audio/aud_hide_sfx");
  if (sound_clk_play)
    ho::PlaySfx(world(),
                fmt::format("audio/aud_hoclk{}_sfx", world().platform().random().Int(1, 3)));
  // The particle name includes the object, so bursts of different objects can run side by side
  // without deleting each other's particles.
  PlayCollectBurst(world(), object, "pfx_int_taskpanel_collect_" + object,
                   fmt::format("spr_int_taskpanel_task_{}", line),
                   overlays::ReportEnd(world(), TaskPanelWidget::kName, event_id));
}

void TaskPanelLook::HideTextPanel(const std::string& scene_name) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kPanel, Num::visible, 0);
  const std::string own = "obj_" + scene_name + "_taskpanel";
  // While the list is hidden, the scene's own panel, if it has one, hangs on the background and
  // moves with it. ShowTextPanel detaches it again.
  if (scene.Exists(own)) scene.Attach(own, kBack);
}

void TaskPanelLook::ShowTextPanel(const std::string& scene_name) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kPanel, Num::visible, 1);
  const std::string own = "obj_" + scene_name + "_taskpanel";
  if (scene.Exists(own)) scene.Detach(own);
}

void TaskPanelLook::ShowTitle(bool on) {
  world().platform().scene().SetNum(kTitle, Num::visible, on ? 1 : 0);
}

ContentDeclaration TaskPanelLook::DeclaredContent() const {
  return {.objects = DeclaredNames({kName, kPanel, kBack, kTitle}),
          .texts = DeclaredNames({kLinePattern, kCountedLinePattern})};
}

}  // namespace game
