#include "game/shared/cheater/debug_switches.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Num;
using platform::Str;

constexpr int kCollectChapters = 4;
constexpr int kCollectItemsPerChapter = 3;
constexpr int kPuzzlePieces = 32;

// The font path without its folder, or none when it is not a font.
std::optional<std::string> FontName(const std::string& res) {
  for (std::string_view folder : {"assets\\fonts\\", "assets/fonts/"})
    if (res.starts_with(folder)) return res.substr(folder.size());
  if (res == "assets\\fonts" || res == "assets/fonts") return std::string();
  return std::nullopt;
}

bool HasPrefix(const std::string& name, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view p) { return name.starts_with(p); });
}

}  // namespace

void DebugSwitches::ToggleTimeScale(double factor) {
  platform::TimeScale& scale = world_.platform().time_scale();
  if (scale.Factor())
    scale.Off();
  else
    scale.On(factor);
}

void DebugSwitches::Walk(std::string_view root,
                         const std::function<void(const std::string&)>& visit) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  std::vector<std::string> stack = {std::string(root)};
  std::set<std::string, std::less<>> seen;
  while (!stack.empty()) {
    const std::string name = stack.back();
    stack.pop_back();
    if (!scene.Exists(name)) {
      world_.log().Write("ERROR: obj not finded >> " + name);
      continue;
    }
    if (!seen.insert(name).second) continue;
    visit(name);
    std::vector<std::string> children = scene.ChildNames(name);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (*it == name) {
        world_.log().Write("ERROR: PARRENT IN CHILD!!!");
        continue;
      }
      stack.push_back(*it);
    }
  }
}

void DebugSwitches::ChangeFontForScreenObjs() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (replaced_) {
    world_.log().Write(">>>> ChangeFontForScreenObjs >>>> RETURN FONTS AND VALUES");
    for (const auto& [name, old] : *replaced_) {
      if (!scene.Exists(name)) continue;
      scene.SetParam(name, "text", old.text);
      scene.SetNum(name, Num::raw_text, old.raw_text);
    }
    replaced_.reset();
    return;
  }
  world_.log().Write(">>>> ChangeFontForScreenObjs");
  replaced_.emplace();
  Walk(platform::roots::kLevel, [&](const std::string& name) {
    const platform::Object* object = scene.Find(name);
    const std::optional<std::string> font = object ? FontName(object->Get(Str::res)) : std::nullopt;
    if (!font) return;
    (*replaced_)[name] = {object->Get(Str::text), scene.GetNum(name, Num::raw_text)};
    std::string upper = *font;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    scene.SetParam(name, "text", "[" + upper + "]");
    scene.SetNum(name, Num::raw_text, 1.0);
  });
  world_.log().Write("<<<< ChangeFontForScreenObjs");
}

void DebugSwitches::DisableFx(bool all) {
  platform::SceneGraph& scene = world_.platform().scene();
  world_.log().Write(">>>> DisableFX_ALL");
  Walk(platform::roots::kLevel, [&](const std::string& name) {
    const bool gate_or_gfx = HasPrefix(name, {"gfx_", "grm_", "gmg_", "gho_", "gzz_"});
    const bool fx = all && HasPrefix(name, {"fx_", "pfx_"});
    if (gate_or_gfx || fx) scene.SetNum(name, Num::visible, 0.0);
  });
  world_.log().Write("<<<< DisableFX_ALL");
}

// Entries already done are left alone, so the saved counters do not grow.
bool DebugSwitches::Collectible(const std::string& event) const {
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return false;
  auto entry = set->second.events.find(event);
  return entry != set->second.events.end() && entry->second.done != 1;
}

void DebugSwitches::GetAllCollectibles(bool skip_first) {
  Hubs& hubs = world_.hubs();
  bool first = true;
  for (int i = 1; i <= kCollectChapters; ++i)
    for (int j = 1; j <= kCollectItemsPerChapter; ++j) {
      const std::string event = fmt::format("get_collect_item_{}_{}", i, j);
      if (!Collectible(event)) continue;
      if (std::exchange(first, false) && skip_first) continue;
      hubs.common_impl.GetCollectItem(event);
      hubs.cmn.CallEventHandler(event, {});
    }
}

void DebugSwitches::GetAllPuzzles(bool skip_first) {
  Hubs& hubs = world_.hubs();
  bool first = true;
  for (int n = 1; n <= kPuzzlePieces; ++n) {
    const std::string event = fmt::format("get_collect2_obj_{}", n);
    if (!Collectible(event)) continue;
    if (std::exchange(first, false) && skip_first) continue;
    hubs.common_impl.GetCollect2(n, {.count = 1});
    hubs.cmn.CallEventHandler(event, {});
  }
}

void DebugSwitches::ShowAllObjectsWithFonts() {
  const platform::SceneGraph& scene = world_.platform().scene();
  world_.log().Write(">>>> ShowAllObjectsWithFonts");
  for (std::string_view root : {platform::roots::kOrigin, platform::roots::kStorage})
    Walk(root, [&](const std::string& name) {
      const platform::Object* object = scene.Find(name);
      if (object && FontName(object->Get(Str::res)))
        world_.log().Write("\t\t" + name + "\t\t" + object->Get(Str::res));
    });
  world_.log().Write("<<<< ShowAllObjectsWithFonts");
}

namespace {
constexpr std::string_view kBrakeTimer = "tmr_FPS_lower";
}  // namespace

void DebugSwitches::FpsLower() {
  fps_lower_on_ = !fps_lower_on_;
  platform::SceneGraph& scene = world_.platform().scene();
  // A chain still waiting for its next frame goes on by itself.
  const bool pending = scene.Exists(kBrakeTimer) && scene.GetNum(kBrakeTimer, Num::playing) > 0;
  if (fps_lower_on_ && !pending) Stacker();
}

void DebugSwitches::Stacker() {
  constexpr std::string_view kTimer = kBrakeTimer;
  constexpr int kBusyIterations = 4999999;
  platform::Platform& platform = world_.platform();
  if (!fps_lower_on_) return;
  volatile double sink = 0.0;
  for (int i = 0; i < kBusyIterations; ++i) sink = sink + 1.0;
  if (!platform.scene().Exists(kTimer) &&
      !platform.timers().Create(kTimer, platform::roots::kOrigin))
    return;
  platform.timers().Start(kTimer, 0.0, [this] { Stacker(); });
}

void DebugSwitches::ShowWinCount(std::string_view kind) {
  platform::Platform& platform = world_.platform();
  platform::SceneGraph& scene = platform.scene();
  constexpr std::string_view kNote = "txt_cheater_text_ho_count";
  if (scene.Exists(kNote)) scene.Delete(kNote);
  if (!scene.Exists("txt_cheater_text") || !scene.Exists("cheater")) return;
  if (!scene.Clone("txt_cheater_text", "_ho_count", "cheater")) return;
  int count = 0;
  const std::optional<platform::Value>& achievements = world_.record().achievements;
  const std::string counter = fmt::format("win_{}", kind);
  if (achievements && achievements->is_object() && achievements->contains("count")) {
    const platform::Value& counts = (*achievements)["count"];
    if (counts.is_object() && counts.contains(counter) && counts[counter].is_number())
      count = counts[counter].get<int>();
  }
  scene.SetNum(kNote, Num::visible, 1);
  scene.SetNum(kNote, Num::raw_text, 1);
  scene.SetParam(kNote, "text", fmt::format("{} ws:all {}", kind, count));
  using Key = platform::TrackPlayer::Key;
  platform.tracks().Play(kNote, platform::TrackTarget{},
                         {Key{0, 0, {0}}, Key{0.2, 1, {1}}, Key{3, 0, {1}}, Key{4, 0, {0}}}, false);
}

}  // namespace game

#endif  // HOG_CHEATS
