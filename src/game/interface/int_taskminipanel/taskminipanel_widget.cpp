/*
 * Shows a search's task list in a resizable frame and follows it until each entry is collected. A
 * show copies the list, gives the first twelve tasks a line, fits the frame and plays the
 * entrance. A find is counted at once, but its line is redrawn only when its burst ends or,
 * without a burst, straight away. Animations report back through an event id, which leads to the
 * stored record of the find. The copied list exists from show to hide, and its absence is what
 * stops late finds, hints and the cheat key.
 */
#include "game/interface/int_taskminipanel/taskminipanel_widget.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/interface/int_taskpanel_impl/taskpanel_look.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

std::string Text(int line) { return fmt::format("txt_int_taskminipanel_task_{}", line); }
std::string Strike(int line) { return fmt::format("spr_taskminipanel_task_line_{}", line); }
std::string Group(int line) { return fmt::format("obj_int_taskminipanel_task_{}", line); }
std::string Highlight(int line) { return fmt::format("spr_int_taskminipanel_task_{}", line); }

// Half a line's height and the margin to the frame's edge.
constexpr double kLineRoom = 24.0;
constexpr double kScreenH = 768.0;

// The lines shown stand in the middle of the frame, and the frame is tall
// enough to hold them: a list never runs out of its panel.
double CentreLines(platform::SceneGraph& scene, std::size_t lines, double height) {
  // With no lines there is no first or last group to measure, so the requested height stands.
  if (lines == 0) return height;
  const double first = scene.GetNum(Group(1), Num::pos_y);
  const double last = scene.GetNum(Group(static_cast<int>(lines)), Num::pos_y);
  // With the first line at 0 and the last at 60, the group moves to -30, and the frame must be at
  // least 60 + 48 = 108 high.
  scene.SetNum(TaskMiniPanelWidget::kTasks, Num::pos_y, -(first + last) / 2);
  return std::max(height, last - first + 2 * kLineRoom);
}

// Reads one number from an optional table. A missing table, a value that is not an object, a
// missing key and a value that is not a number all give the fallback.
double Field(const std::optional<Value>& table, const char* key, double fallback) {
  if (!table || !table->is_object() || !table->contains(key) || !(*table)[key].is_number())
    return fallback;
  return (*table)[key].get<double>();
}

}  // namespace

TaskMiniPanelWidget::TaskMiniPanelWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("ShowHoHint", [this](const Value&) { ShowHoHint(); });
  DefineOperation("HideMiniTextPanel", [this](const Value&) { HideMiniTextPanel(); });
  DefineOperation("ShowMiniTextPanel", [this](const Value&) { ShowMiniTextPanel(); });
}

void TaskMiniPanelWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Without the root there is nothing to set up, so the cheat key is not subscribed either.
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  for (int i = 1; i <= kLines; ++i) {
    scene.SetParam(Text(i), "font", std::string(kFont));
    scene.SetNum(Text(i), Num::font_size, 19);
    scene.SetParam(Text(i), "text", "");
    scene.SetNum(Strike(i), Num::visible, 0);
  }
  PlaceWidgetRoot(world(), kName, pos_z);
  scene.SetNum(kName, Num::alp, 0);
  // The resting place is read before any entrance moves the content. Both the slide and the
  // on-screen correction measure from it.
  content_x_ = scene.GetNum(kContent, Num::pos_x);
  event_anim_end_.clear();
  tasks_.reset();
  already_hide_ = true;
  // Dropping any earlier subscription first keeps a repeated Init from leaving two listeners on
  // the cheat key.
  Destroy();
  cheat_ = platform.bus().Subscribe(std::string(platform::notices::kCheatKey),
                                    [this](const Value& p) { OnCheatKey(p); });
}

bool TaskMiniPanelWidget::Destroy() {
  if (cheat_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(cheat_);
  // Clearing the id makes a second Destroy do nothing.
  cheat_ = platform::kNoSubscription;
  return true;
}

std::optional<TaskLine> TaskMiniPanelWidget::Line(int line) const {
  const auto it = lines_.find(line);
  if (it == lines_.end()) return std::nullopt;
  return it->second;
}

void TaskMiniPanelWidget::Show(const TaskPanelList& list, const std::optional<Value>& position,
                               const std::optional<Value>& size) {
  platform::SceneGraph& scene = world().platform().scene();
  // Finds are counted in this copy, not in the caller's list.
  tasks_ = list;
  StartTasksAfresh(*tasks_);
  already_hide_ = false;
  scene.SetNum(kContent, Num::active, 1);
  scene.SetNum(kContent, Num::visible, 1);
  // All twelve lines are blanked first, so a shorter list leaves no text or strike of the one
  // before.
  for (int i = 1; i <= kLines; ++i) {
    scene.SetParam(Text(i), "text", "");
    scene.SetNum(Strike(i), Num::visible, 0);
  }
  task_id_.clear();
  lines_.clear();
  // Tasks past the twelfth stay in the list, where hints still draw on them, but they get no line.
  for (std::size_t i = 0; i < tasks_->size() && i < kLines; ++i) {
    const TaskPanelTask& task = (*tasks_)[i];
    const int line = static_cast<int>(i) + 1;
    // If a name comes twice, emplace keeps the first line, so lookups by that name lead there.
    task_id_.emplace(task.name, line);
    lines_[line] = {task.name, task.count, task.marked};
    SetTask(line, lines_[line]);
  }
  ShowAnim("show", position, size, std::min<std::size_t>(tasks_->size(), kLines));
}

void TaskMiniPanelWidget::SetTask(int line, const TaskLine& record) {
  DrawTaskLine(world().platform(), Text(line), Strike(line), Group(line), record);
}

void TaskMiniPanelWidget::ShowAnim(const std::string& event_id,
                                   const std::optional<Value>& position,
                                   const std::optional<Value>& size, std::size_t lines) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // With no position given, the slide stays where it already is.
  if (position) {
    // The show's place is on the screen; the slide hangs under the root's.
    scene.SetNum(kSlide, Num::pos_x, Field(position, "x", 0) - scene.GetNum(kName, Num::pos_x));
    scene.SetNum(kSlide, Num::pos_y, Field(position, "y", 0) - scene.GetNum(kName, Num::pos_y));
  }
  const double width = std::max(160.0, Field(size, "w", 160));
  // The default height for five lines is 5 * 20 + 100 = 200. The clamp applies to the request, and
  // centring may still raise the result so that the lines fit.
  const double height =
      CentreLines(scene, lines,
                  std::clamp(Field(size, "h", static_cast<double>(lines) * 20 + 100), 10.0, 500.0));
  const GridParams grid{width, height, 63, 67, 4, 4};
  world().hubs().interface.FrameGridSet(std::string(kName), grid);
  ShowFrame(grid);
  // This has to follow the sizing of the frame, because it measures the frame as drawn.
  KeepOnScreen();
  // Starting from the present alpha lets a show that interrupts a fade-out carry on without a
  // jump. It holds that value until 0.3 and reaches 1 at 0.5.
  const double alpha = scene.GetNum(kName, Num::alp);
  World* w = &world();
  platform.tracks().Play(kName, TrackTarget::Of(Num::alp),
                         {{0.0, 0, {alpha}}, {0.3, 0, {alpha}}, {0.5, 0, {1}}}, false,
                         [w, event_id] {
                           // The widget is looked up again when the track ends, since it may have
                           // left the world by then.
                           if (auto* self = w->FindAs<TaskMiniPanelWidget>(kName))
                             self->EventAnimEnd(event_id);
                         });
  // The content waits 50 units left of its resting place and arrives at 0.5, together with the
  // full alpha.
  platform.tracks().Play(
      kContent, TrackTarget::Of(Num::pos_x),
      {{0.0, 0, {content_x_ - 50}}, {0.3, 0, {content_x_ - 50}}, {0.5, 0, {content_x_}}}, false);
}

// A place asked for near the screen's edge still shows the whole frame: the
// slide moves in by what would be cut, the content at its resting place.
void TaskMiniPanelWidget::KeepOnScreen() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::optional<platform::Rect> frame = scene.DrawnBounds("grd_" + std::string(kName));
  const double grid_w = scene.GetNum("grd_" + std::string(kName), Num::width);
  // A frame that is not drawn or has no width gives no scale, and going on would divide by zero.
  if (!frame || frame->w <= 0 || grid_w <= 0) return;
  // Drawn size per scene unit: a 160 wide grid drawn 320 wide gives 2, so a correction of 40 on
  // the screen moves the slide by 20.
  const double scale = frame->w / grid_w;
  // The content may still be displaced by an entrance, so the left edge is worked out as it will
  // be once the content rests.
  const double resting = content_x_ - scene.GetNum(kContent, Num::pos_x);
  const double left = frame->x + resting * scale;
  const double screen_w = platform.device().AppSize().w;
  // Gives the shift that brings a span inside 0..limit. A span at 1200 of size 200 with limit 1366
  // moves by -34. One larger than the limit lines up with 0 instead: at 100 with size 1500 it
  // moves by -100, not -234.
  const auto inward = [](double low, double size, double limit) {
    if (low < 0) return -low;
    return low + size > limit ? std::max(-low, limit - low - size) : 0.0;
  };
  const double dx = inward(left, frame->w, screen_w);
  const double dy = inward(frame->y, frame->h, kScreenH);
  scene.SetNum(kSlide, Num::pos_x, scene.GetNum(kSlide, Num::pos_x) + dx / scale);
  scene.SetNum(kSlide, Num::pos_y, scene.GetNum(kSlide, Num::pos_y) + dy / scale);
}

// The grid's corners say where it lets clicks through; its drawn size is
// the panel's, so the frame is drawn behind the lines.
void TaskMiniPanelWidget::ShowFrame(const GridParams& grid) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string frame = "grd_" + std::string(kName);
  if (!scene.Exists(frame)) return;
  // The frame cannot be smaller than its two corners and the middle piece: corners 60 wide around
  // a middle of 4 need 124.
  const double w = std::max(grid.grid_w, 2 * grid.corner_w + grid.mid_w);
  const double h = std::max(grid.grid_h, 2 * grid.corner_h + grid.mid_h);
  scene.SetNum(frame, Num::width, w);
  scene.SetNum(frame, Num::height, h);
  // Half the size as a negative offset centres the frame on its own position. Floor keeps the
  // offset whole, so a width of 165 gives -83.
  scene.SetNum(frame, Num::drawoff_x, -std::floor(w / 2));
  scene.SetNum(frame, Num::drawoff_y, -std::floor(h / 2));
}

bool TaskMiniPanelWidget::Hide() {
  if (already_hide_) return true;
  already_hide_ = true;
  // The list goes before the fade starts, so a burst that ends during or after it no longer counts
  // towards completion.
  tasks_.reset();
  // Clicks stop at once, while the content itself is switched off only when the fade has ended.
  world().platform().scene().SetNum(kContent, Num::input, 0);
  HideAnim("hide");
  return true;
}

void TaskMiniPanelWidget::HideAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double alpha = platform.scene().GetNum(kName, Num::alp);
  World* w = &world();
  platform.tracks().Play(kName, TrackTarget::Of(Num::alp), {{0.0, 0, {alpha}}, {0.1, 0, {0}}},
                         false, [w, event_id] {
                           if (auto* self = w->FindAs<TaskMiniPanelWidget>(kName))
                             self->EventAnimEnd(event_id);
                         });
}

// Counts one find and leaves the redraw to the end event. The found object is dealt with before
// the task is looked up, so it is deleted or made unclickable even when the task is not on the
// list.
void TaskMiniPanelWidget::CompleteTask(const std::string& scene_object, const std::string& task_id,
                                       const std::string& object, bool no_anim) {
  platform::Platform& platform = world().platform();
  std::string found = object;
  // During level loading the object is removed without a burst. The emptied name tells the later
  // steps that nothing is left to animate or delete.
  if (platform.device().LevelLoading() && !found.empty()) {
    platform.scene().Delete(found);
    found.clear();
    no_anim = true;
  } else if (!found.empty()) {
    // The object stays visible during its burst and must not be clicked again meanwhile.
    platform.scene().SetNum(found, Num::input, 0);
  }
  const auto line = task_id_.find(task_id);
  if (!tasks_ || line == task_id_.end()) return;
  int left = 0;
  for (TaskPanelTask& task : *tasks_) {
    // Full entries are passed over, so entries sharing a name fill up in list order, one find per
    // call.
    if (task.name != task_id || task.collected >= task.count) continue;
    ++task.collected;
    left = task.count - task.collected;
    break;
  }
  lines_[line->second].count = left;
  const std::string event = fmt::format("complete_task_{}_{}", line->second, left);
  // The record must be stored before either branch below, because the end event looks it up.
  event_anim_end_[event] = {scene_object, task_id, found};
  if (no_anim || found.empty())
    EventAnimEnd(event);
  else
    CompleteTaskAnim(found, line->second, event);
}

void TaskMiniPanelWidget::CompleteTaskAnim(const std::string& object, int line,
                                           const std::string& event_id) {
  if (sound_play) ho::PlaySfx(world(), "audio/aud_hide_sfx");
  if (sound_clk_play)
    ho::PlaySfx(world(),
                fmt::format("audio/aud_hoclk{}_sfx", world().platform().random().Int(1, 3)));
  World* w = &world();
  PlayCollectBurst(world(), object, "pfx_int_taskminipanel_collect_" + object, Highlight(line),
                   [w, event_id] {
                     // The list sound belongs to the burst and plays even if the widget has gone
                     // by then.
                     ho::PlaySfx(*w, "audio/aud_holist_sfx");
                     if (auto* self = w->FindAs<TaskMiniPanelWidget>(kName))
                       self->EventAnimEnd(event_id);
                   });
}

void TaskMiniPanelWidget::EndCollect(const AnimRecord& rec) {
  const auto line = task_id_.find(rec.task_id);
  // The line is drawn from its current record, so finds counted while this burst ran show up too.
  if (line != task_id_.end() && lines_.count(line->second))
    SetTask(line->second, lines_[line->second]);
  if (!rec.object.empty()) world().platform().scene().Delete(rec.object);
  // After a hide the object is still deleted, but there is no list left to complete.
  if (!tasks_) return;
  for (TaskPanelTask& task : *tasks_)
    if (task.name == rec.task_id && task.collected == task.count) task.completed = 1;
  // The message names the scene object of the find whose end event completes the list.
  if (std::all_of(tasks_->begin(), tasks_->end(),
                  [](const TaskPanelTask& t) { return t.completed == 1; }))
    ho::Send(world(), "Event_DialogHo_Show", {{"ho_name", rec.scene_object}});
}

void TaskMiniPanelWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show") {
    // The panel takes clicks only once its entrance is over.
    scene.SetNum(kContent, Num::input, 1);
  } else if (event_id == "hide") {
    scene.SetNum(kContent, Num::active, 0);
    scene.SetNum(kContent, Num::visible, 0);
  } else if (event_id.rfind("complete_task_", 0) == 0) {
    const auto it = event_anim_end_.find(event_id);
    if (it == event_anim_end_.end()) return;
    // The record is copied because erase destroys the stored one. Erasing before the work also
    // means a repeated report of the same id finds nothing.
    const AnimRecord rec = it->second;
    event_anim_end_.erase(it);
    EndCollect(rec);
  }
}

// Changes the line's record as well as its colour, so a later redraw keeps the mark. The task list
// itself is not touched.
void TaskMiniPanelWidget::SetTaskMark(const std::string& task_id, int state) {
  const auto line = task_id_.find(task_id);
  if (line == task_id_.end() || !lines_.count(line->second)) return;
  lines_[line->second].marked = state;
  SetTaskLineColour(world().platform().scene(), Text(line->second),
                    state == 1 ? kTaskMarkedColour : kTaskColour);
}

std::optional<std::string> TaskMiniPanelWidget::Place() const {
  if (auto zone = world().hubs().common.GetCurrentSubRoom(); zone && !zone->empty()) return zone;
  const std::string inv = ho::ShortName(world().hubs().interface.GetCurrentInv());
  if (!inv.empty()) return inv;
  return std::nullopt;
}

// Each unfinished task offers at most one group of objects: those findable now from its first
// alternative that suits the open place. The draw is made between groups, so a task with many
// objects is no likelier than a task with one.
std::optional<Value> TaskMiniPanelWidget::GetHoHint() {
  if (!tasks_) return std::nullopt;
  const std::optional<std::string> place = Place();
  std::vector<std::vector<std::string>> candidates;
  for (const TaskPanelTask& task : *tasks_) {
    if (task.collected >= task.count) continue;
    for (const HoHintAlternative& alt : task.hint) {
      // With no place open, only alternatives with an empty subroom match.
      if (alt.subroom != place.value_or("")) continue;
      std::vector<std::string> objects;
      for (const std::string& o : alt.objects)
        if (ho::Findable(world(), o)) objects.push_back(o);
      if (objects.empty()) continue;
      candidates.push_back(std::move(objects));
      break;
    }
  }
  // Nothing here to find: the way out of the zone stands in.
  if (candidates.empty() && place) candidates.push_back({"obj_int_frame_subroom_button_" + *place});
  if (candidates.empty()) return std::nullopt;
  return ho::HintTable(world(), candidates[ho::Draw(world(), candidates.size())]);
}

void TaskMiniPanelWidget::ShowHoHint() {
  if (const auto hint = GetHoHint()) {
    ho::Send(world(), "Command_Effect_ShowHoHint", *hint);
    return;
  }
  world().log().Write(std::string(ho::kNoTasksTrace));
  ho::Send(world(), "Event_HoHint_NoObjects", Value::object());
}

// Only the lines are hidden; the frame and the rest of the content stay.
void TaskMiniPanelWidget::HideMiniTextPanel() {
  world().platform().scene().SetNum(kTasks, Num::visible, 0);
}

void TaskMiniPanelWidget::ShowMiniTextPanel() {
  world().platform().scene().SetNum(kTasks, Num::visible, 1);
}

// A search may have a text panel of its own in the scene; without one nothing happens. Hiding also
// detaches it, and ShowTextPanel hangs it under the content again.
void TaskMiniPanelWidget::HideTextPanel(const std::string& ho) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string own = "obj_" + ho + "_taskpanel";
  if (!scene.Exists(own)) return;
  scene.SetNum(own, Num::visible, 0);
  scene.Detach(own);
}

void TaskMiniPanelWidget::ShowTextPanel(const std::string& ho) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string own = "obj_" + ho + "_taskpanel";
  if (!scene.Exists(own)) return;
  scene.SetNum(own, Num::visible, 1);
  scene.Attach(own, kContent);
}

// Completes the search at the open place directly, without going through the finds or the
// countdown. It needs a shown, non-empty list and an open place.
void TaskMiniPanelWidget::OnCheatKey(const Value& payload) {
  if (!tasks_ || tasks_->empty() || !ho::IsWinCheatKey(payload)) return;
  const std::optional<std::string> place = Place();
  if (!place) return;
  ho::Send(world(), "Event_DialogHo_Show", {{"ho_name", *place}});
  if (auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName))
    subroom->RunMiniHoComplete(*place);
  if (auto* module = world().FindAs<SceneModule>(*place)) module->MiniHoComplete();
}

}  // namespace game
