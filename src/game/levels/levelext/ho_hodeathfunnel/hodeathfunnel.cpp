#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;

namespace {

constexpr const char* kAgatha = "anm_hodeathfunnel_agata";
constexpr const char* kBoard = "anm_hodeathfunnel_board";
constexpr const char* kAgathaText = "obj_hodeathfunnel_agatha_bbt";
constexpr const char* kAgathaVoice = "audio/levelext/aud_agatha_1_voc";
constexpr double kDimmed = 0.4;

std::vector<HoListRow> FunnelList() {
  std::vector<HoListRow> rows;
  for (int n = 1; n <= HoHodeathfunnel::kTasks; ++n)
    rows.push_back({.name = HoHodeathfunnel::Task(n), .hint = {{{HoHodeathfunnel::Object(n)}, ""}}});
  return rows;
}

HoSceneRecord FunnelRecord() {
  return {.root = "ho_hodeathfunnel",
          .exit_room = "rm_timelessness",
          .reward = "inv_diamondpendant",
          .entry_gate = "gho_timelessness_hodeathfunnel",
          .tutorial = "",
          .ambience = "audio/levelext/aud_deathfunnel_env",
          .list = HoListKind::task_panel,
          .restore_at_entry = true,
          .build_list = FunnelList};
}

}  // namespace

std::string HoHodeathfunnel::Task(int n) { return fmt::format("obj_{}", n); }
std::string HoHodeathfunnel::Object(int n) {
  return n == kTasks ? std::string(FunnelStages::kPendant) : "spr_hodeathfunnel_" + Task(n);
}
std::string HoHodeathfunnel::Line(int n) { return fmt::format("txt_int_taskpanel_task_{}", n); }

HoHodeathfunnel::HoHodeathfunnel() : HoScene(FunnelRecord()), stages_(*this), eye_(*this) {}

void HoHodeathfunnel::BindClicks() {
  ground_done_ = false;
  stages_.Bind();
  world().hubs().cmn.NoteSet(kNote, false);
  for (int n = 1; n <= kTasks; ++n) OnClick(Object(n), [this, n] { TaskComplete(n); });
  OnClick(kAgathaText, [this] { Act().Say("bbt_hodeathfunnel_agatha"); });
}

bool HoHodeathfunnel::FitsAt(const HoFind& find, std::size_t /*index*/) const {
  for (int n = 1; n <= kTasks; ++n)
    if (find.task == Task(n)) return find.object == Object(n);
  return false;
}

void HoHodeathfunnel::LineLit(int n, bool lit) const { stage().Alpha(Line(n), lit ? 1.0 : kDimmed); }

bool HoHodeathfunnel::Has(const std::string& object) const {
  return world().platform().scene().Exists(object);
}

int HoHodeathfunnel::GroundFinds(const std::vector<HoFind>& finds) const {
  return static_cast<int>(std::count_if(finds.begin(), finds.end(), [](const HoFind& f) {
    for (int n = 1; n <= kGround; ++n)
      if (f.task == Task(n)) return true;
    return false;
  }));
}

// A line is dimmed only while its stage is still closed: the cover, the
// lightning and the ground finds tell it, also on a second visit.
void HoHodeathfunnel::Restore(const std::vector<HoFind>& finds) {
  LineLit(4, InReplay() || !Has(FunnelStages::kCover));
  LineLit(12, !Has(FunnelStages::kLightning));
  const int ground = GroundFinds(finds);
  LineLit(7, ground >= kGround);
  for (const HoFind& find : finds) {
    if (find.task == Task(4)) stages_.CoverGone();
    if (find.task == Task(kTasks)) stages_.ShowPendantFound();
  }
  if (ground < kGround) return;
  ground_done_ = true;
  const bool board_found =
      std::any_of(finds.begin(), finds.end(), [](const HoFind& f) { return f.task == Task(7); });
  if (board_found) return;
  PlayFunction(kAgatha, "func_static_agata", {});
  stage().Alpha(kBoard, 1.0);
  PlayFunction(kBoard, "DoAnim", {});
  stage().Input(Object(7), true);
  stage().Input(kAgathaText, true);
}

void HoHodeathfunnel::OpenBeforeTutorial() {
  eye_.Start();
  if (FindCount() > 0) return;
  Act().Say("bbt_hodeathfunnel_voice_spirit2");
  Act().Voice(kSpiritVoice);
}

void HoHodeathfunnel::LeaveNow() { eye_.Stop(); }

void HoHodeathfunnel::Closed() {
  for (const char* voice : {kSpiritVoice, kSpiritVoice3})
    world().hubs().cmn.StopAudio("voc", voice, 1.0);
}

void HoHodeathfunnel::TaskComplete(int n) {
  Find(Task(n), Object(n));
  if (!ground_done_ && GroundFinds(Finds(false)) >= kGround) {
    ground_done_ = true;
    Act().Lock(true);
    Act().Play(
        kAgatha,
        [this] {
          Act().Lock(false);
          PlayFunction(kAgatha, "func_static_agata", {});
          stage().Alpha(kBoard, 1.0);
          PlayFunction(kBoard, "DoAnim", {});
          stage().Input(Object(7), true);
          LineLit(7, true);
          stage().Input(kAgathaText, true);
          Act().Say("bbt_hodeathfunnel_voice_agatha");
          Act().Voice(kAgathaVoice);
        },
        std::string("audio/levelext/aud_theresa_appear"));
  }
  if (n == 7) {
    Act().Lock(true);
    if (Has(kAgathaText)) world().platform().scene().Delete(kAgathaText);
    Act().StopVoice(kAgathaVoice);
    PlayFunction(
        kAgatha, "func_use_board",
        [this] {
          Act().Lock(false);
          Act().Say("bbt_hodeathfunnel_agatha_done");
        },
        "audio/levelext/aud_theresa_plate");
  }
  if (n == 1) {
    world().hubs().cmn.StopAudio("voc", kSpiritVoice, 0.25);
    Act().Say("bbt_hodeathfunnel_voice_spirit3");
    Act().Voice(kSpiritVoice3);
  }
}

std::optional<std::vector<std::string>> HoHodeathfunnel::CustomHint() {
  platform::SceneGraph& scene = world().platform().scene();
  std::vector<std::vector<std::string>> candidates;
  for (int n = 1; n <= kTasks; ++n)
    if (!IsFound(Task(n)) && scene.Exists(Object(n)) && scene.GetNum(Object(n), Num::input) != 0.0)
      candidates.push_back({Object(n)});
  if (!candidates.empty()) return PickOne(candidates);
  if (scene.Exists(FunnelStages::kKey))
    return std::vector<std::string>{FunnelStages::kKey, FunnelStages::kKeyPlace};
  return std::vector<std::string>{FunnelStages::kLightning};
}

ContentDeclaration HoHodeathfunnel::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kTasks; ++n) objects.push_back(Object(n));
  objects.insert(objects.end(),
                 {FunnelStages::kCover, FunnelStages::kCarpet, FunnelStages::kKey,
                  FunnelStages::kKeyHolder, FunnelStages::kKeyPlace, FunnelStages::kCap,
                  FunnelStages::kLightning, FunnelStages::kStrike, FunnelEye::kEye,
                  FunnelEye::kPupil, kAgatha, kBoard, kAgathaText, kNote,
                  std::string(kNote) + "_big"});
  declared.texts.insert(declared.texts.end(),
                        {"bbt_hodeathfunnel_carpet", "bbt_hodeathfunnel_voice_spirit2",
                         "bbt_hodeathfunnel_voice_spirit3", "bbt_hodeathfunnel_voice_agatha",
                         "bbt_hodeathfunnel_agatha_done", "bbt_hodeathfunnel_agatha"});
  return declared;
}

}  // namespace game::levelext
