/*
 * Pulses the glow objects of open exits and keeps each exit's state in the flag of its row in the
 * hub's gate lists. Publish offers the functions through the port hub. GetCurListGates picks the
 * list by the chapter of the current progress set, and without one the lighting functions do
 * nothing. Events change the flag and the glow at once; GrmLightOn starts the pulses again from
 * the flags for a whole room.
 */
#include "game/levels/common/port/exit_glow.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

void ExitGlow::Publish() {
  Port& port = world_.hubs().port;
  // The stored functions capture this, so they may be called only while this object lives.
  port.GetCurListGates = [this] { return GetCurListGates(); };
  port.GrmLightOn = [this](const std::string& room) { GrmLightOn(room); };
  port.GrmEventLightOn = [this](const std::string& gate) { GrmEventLightOn(gate); };
  port.GrmEventLightOff = [this](const std::string& gate) { GrmEventLightOff(gate); };
  port.DebugEndTimer = [this] { DebugEndTimer(); };
}

GateGlowList* ExitGlow::GetCurListGates() {
  const ProfileRecord& record = world_.record();
  if (record.currentprogress.empty()) return nullptr;
  const auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  Port& port = world_.hubs().port;
  // One list per place of the chapter catalogue; the expedition and the
  // mystery room use the first chapter's exits.
  switch (world_.chapters().OrderOf(set->second.common.chapter)) {
    case 2:
      return &port.list_gates_2;
    case 3:
      return &port.list_gates_3;
    case 4:
      return &port.list_gates_4;
    default:
      return &port.list_gates_1;
  }
}

std::string ExitGlow::ExitOf(const std::string& glow) {
  // Only the length is tested: door_focus gives door, while a name of six characters or fewer
  // gives an empty string.
  return glow.size() > kGlowSuffix.size() ? glow.substr(0, glow.size() - kGlowSuffix.size())
                                          : std::string();
}

void ExitGlow::ClearHover(const std::string& object) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetHandler(object, InputEvent::MouseEnter, std::nullopt);
  scene.SetHandler(object, InputEvent::MouseLeave, std::nullopt);
}

void ExitGlow::StartPulse(const std::string& glow) {
  platform::Platform& platform = world_.platform();
  // With d = 2 the glow rises for 1 s, holds until 2 s, fades by 3 s and stays dark until 3.6 s,
  // then repeats. The random part gives exits different cycles, so they do not pulse in step.
  const double d = 1.5 + platform.random().Real();
  platform.tracks().Play(glow, TrackTarget::Of(Num::alp),
                         {TrackPlayer::Key{0.0, 0, {0.0}}, TrackPlayer::Key{d / 2, 0, {1.0}},
                          TrackPlayer::Key{d, 0, {1.0}}, TrackPlayer::Key{1.5 * d, 0, {0.0}},
                          TrackPlayer::Key{1.8 * d, 0, {0.0}}},
                         true);
}

void ExitGlow::GrmLightOn(const std::string& room) {
  GateGlowList* list = GetCurListGates();
  if (!list) return;
  platform::SceneGraph& scene = world_.platform().scene();
  // By index: a handler run here could not change the list, but the rows are the hub's.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const GateGlowRow row = (*list)[i];
    if (row.owner != room || row.flag != 1 || !scene.Exists(row.glow)) continue;
    ClearHover(row.glow);
    scene.SetNum(row.glow, Num::active, 1.0);
    scene.SetNum(row.glow, Num::visible, 1.0);
    // The old pulse must stop before alp is zeroed, or it could go on writing the same number.
    world_.platform().tracks().Stop(row.glow, TrackTarget::Of(Num::alp));
    scene.SetNum(row.glow, Num::alp, 0.0);
    StartPulse(row.glow);
  }
  for (const GateGlowRow& row : *list)
    if (row.owner == room) ClearHover(ExitOf(row.glow));
}

void ExitGlow::GrmEventLightOn(const std::string& gate) {
  GateGlowList* list = GetCurListGates();
  if (!list) return;
  platform::SceneGraph& scene = world_.platform().scene();
  for (GateGlowRow& row : *list) {
    if (row.glow != gate || row.flag == 1) continue;
    // Stored before the object is looked for: an exit whose glow is not in the scene yet pulses at
    // a later GrmLightOn for its room.
    row.flag = 1;
    if (!scene.Exists(gate)) continue;
    ClearHover(gate);
    world_.platform().tracks().Stop(gate, TrackTarget::Of(Num::alp));
    scene.SetNum(gate, Num::alp, 0.0);
    StartPulse(gate);
  }
}

void ExitGlow::GrmEventLightOff(const std::string& gate) {
  GateGlowList* list = GetCurListGates();
  if (!list) return;
  platform::Platform& platform = world_.platform();
  for (GateGlowRow& row : *list) {
    if (row.glow != gate) continue;
    row.flag = 0;
    if (!platform.scene().Exists(gate)) continue;
    ClearHover(gate);
    platform.tracks().Stop(gate, TrackTarget::Of(Num::alp));
    // Read after the stop, so a glow caught at 0.6 fades from 0.6 and does not jump.
    const double from = platform.scene().GetNum(gate, Num::alp);
    platform.tracks().Play(
        gate, TrackTarget::Of(Num::alp),
        {TrackPlayer::Key{0.0, 0, {from}}, TrackPlayer::Key{kFadeOutSeconds, 0, {0.0}}}, false);
  }
}

void ExitGlow::DebugEndTimer() { world_.hubs().cmn.LogTrace({platform::Value("DebugEndTimer")}); }

}  // namespace game
