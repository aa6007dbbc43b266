#pragma once
// What a player cannot reach or see on the screen as it is now: each
// pick-up, gate and use place of the room, open close-up or composite item's
// window that takes input, whose click point (the middle of its input area)
// either the hit test gives to another object or another drawn object covers
// (a sprite, animation, video or frame drawn above it there), and each
// pick-up drawn see-through. The HUD counts as drawn where it is; a glow over
// a place and a note read large are no covers. Pick-ups and use places are
// the objects the chapter's hint records name; gates are the objects whose
// names begin with a gate kind.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hint_table.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace testing_support {

struct CoveredTarget {
  std::string screen;  // the room, close-up or composite window on screen
  std::string target;
  std::string cover;
  bool operator<(const CoveredTarget& o) const {
    return std::tie(screen, target, cover) < std::tie(o.screen, o.target, o.cover);
  }
  bool operator==(const CoveredTarget&) const = default;
};

inline std::string Describe(const CoveredTarget& c) {
  return c.screen + ": " + c.target + " under " + c.cover;
}

class CoveredTargets {
 public:
  static constexpr double kFieldW = 1024.0;
  static constexpr double kFieldH = 768.0;
  // Below this alpha a body is not seen, neither as a cover nor as a target.
  static constexpr double kSeen = 0.05;
  // What a see-through pick-up is reported under.
  static constexpr const char* kSeeThrough = "nothing: it is see-through";

  explicit CoveredTargets(game::World& world) : world_(world), scene_(world.platform().scene()) {}

  // The composite item's window, else the room or top close-up on screen;
  // "" for anything else (a scene, a mini-game, a transition).
  std::string Screen() const {
    const std::string composite = world_.hubs().interface.GetCurrentInv();
    if (!composite.empty()) return composite;
    const auto* subroom = world_.FindAs<game::SubroomModule>(game::SubroomModule::kName);
    if (subroom && subroom->Current()) return *subroom->Current();
    const auto* room = world_.FindAs<game::RoomModule>(game::RoomModule::kName);
    const std::string current = room ? room->GetCurrent() : std::string();
    return current.starts_with("rm_") ? current : std::string();
  }

  // What is covered on the screen; none when there is no screen to look at
  // or something holds the player off it for a while.
  std::optional<std::vector<CoveredTarget>> Find() const {
    std::vector<CoveredTarget> out;
    const std::string screen = Screen();
    const platform::Object* root = screen.empty() ? nullptr : scene_.Find(screen);
    if (!root || !scene_.EffectivelyVisible(*root) || !scene_.EffectivelyActive(*root))
      return std::nullopt;
    // A note read large holds the player until it is put away.
    if (!world_.hubs().common_impl.GetOpenedNoteName().empty()) return std::nullopt;
    const std::vector<const platform::Object*> drawn = DrawnInOrder();
    if (NoteReadLarge(drawn)) return std::nullopt;
    const std::set<std::string> named =
        NamedTargets({"get_obj", "use_place", "clk_place", "clk_obj"});
    const std::set<std::string> pick_ups = NamedTargets({"get_obj"});
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const platform::Object& o = *drawn[i];
      if (!Below(o, *root) || !IsTarget(o, named) || !platform::TakesInput(scene_, o)) continue;
      const std::optional<platform::Rect> area = platform::InputArea(scene_, o);
      if (!area) continue;
      // A pick-up drawn see-through is there for the hint alone (a click
      // area, "obj_", is see-through over the picture it stands for).
      if (pick_ups.count(o.Name()) && !o.Name().starts_with("obj_") && HasBody(o) &&
          Alpha(o) < kSeen) {
        out.push_back({screen, o.Name(), kSeeThrough});
        continue;
      }
      const platform::Vec2 at = platform::InputAreaCentre(scene_, o);
      const platform::Object* hit = platform::HitTestObject(scene_, at);
      // A layer over the whole field (a lock, a tutorial's or text's block)
      // holds the player off the screen for a while: nothing to look at.
      if (hit && (OverTheField(platform::InputArea(scene_, *hit), *hit) || InPassingLayer(*hit)))
        return std::nullopt;
      if (hit && hit != &o && !Below(*hit, o) && !OwnPart(o, *hit)) {
        out.push_back({screen, o.Name(), hit->Name()});
        continue;
      }
      if (const platform::Object* cover = DrawnOver(drawn, i, at)) {
        if (InPassingLayer(*cover)) return std::nullopt;
        out.push_back({screen, o.Name(), cover->Name()});
      }
    }
    return out;
  }

 private:
  bool OverTheField(const std::optional<platform::Rect>& local, const platform::Object& o) const {
    if (!local) return false;
    const platform::Rect r = scene_.WorldTransform(o).Bounds(*local);
    return r.w >= kFieldW && r.h >= kFieldH;
  }
  // The HUD's layers that come and go with a text, a tutorial page or a
  // dialog, and hold the clicks under them only while they show.
  static bool InPassingLayer(const platform::Object& o) {
    for (const platform::Object* up = &o; up; up = up->Parent())
      for (std::string_view layer : {"int_blackbartext", "int_tutorial", "int_dialog"})
        if (up->Name().starts_with(layer)) return true;
    return false;
  }
  // A note's picture read large ("…_big"), opening or closing included.
  static bool NoteReadLarge(const std::vector<const platform::Object*>& drawn) {
    return std::any_of(drawn.begin(), drawn.end(), [](const platform::Object* o) {
      return o->Name().ends_with("_big") && Alpha(*o) > 0.0;
    });
  }
  // A gate's hover glow ("<gate>_focus") and an item that is being dragged
  // or sits in the bar are no covers of their own.
  static bool OwnPart(const platform::Object& target, const platform::Object& cover) {
    return cover.Name().starts_with(target.Name()) || cover.Name().starts_with("inv_");
  }
  static bool IsGate(std::string_view name) {
    for (std::string_view kind : {"gzz_", "grm_", "gho_", "gmg_"})
      if (name.starts_with(kind)) return true;
    return false;
  }
  static bool IsTarget(const platform::Object& o, const std::set<std::string>& named) {
    return IsGate(o.Name()) || named.count(o.Name()) > 0;
  }
  static bool Below(const platform::Object& o, const platform::Object& ancestor) {
    for (const platform::Object* p = &o; p; p = p->Parent())
      if (p == &ancestor) return true;
    return false;
  }

  // The objects the chapter's hint records name under those keys.
  std::set<std::string> NamedTargets(std::initializer_list<const char*> keys) const {
    std::set<std::string> out;
    auto* rules = world_.FindAs<game::CommonImplModule>("common_impl");
    const game::HintTable* table = rules ? rules->hints().records().Table() : nullptr;
    if (!table) return out;
    for (const auto& [event, record] : table->records) {
      if (!record.is_object()) continue;
      for (const char* key : keys)
        if (auto it = record.find(key); it != record.end() && it->is_string())
          out.insert(it->get<std::string>());
    }
    return out;
  }

  // Every object as the frame draws it, bottom first, with a shown parent.
  std::vector<const platform::Object*> DrawnInOrder() const {
    std::vector<const platform::Object*> out;
    scene_.VisitDrawOrder([&](const platform::Object& o) {
      if (!o.Flag(platform::Num::visible) || scene_.InStorage(o)) return false;
      out.push_back(&o);
      return true;
    });
    return out;
  }

  static double Alpha(const platform::Object& o) {
    double a = 1.0;
    for (const platform::Object* p = &o; p; p = p->Parent()) a *= p->Get(platform::Num::alp);
    return a;
  }
  static bool HasBody(const platform::Object& o) {
    using platform::ObjectKind;
    switch (o.Kind()) {
      case ObjectKind::Spr:
      case ObjectKind::Anim:
      case ObjectKind::Vid:
      case ObjectKind::Grd:
        return true;
      default:
        return false;
    }
  }
  // Transient marks of the game's own, never a cover: the hint's, and the
  // glow ("…_hh") a hint or a wrong use plays over a place.
  static bool IsMark(const platform::Object& target, const platform::Object& o) {
    const std::string& name = o.Name();
    for (std::string_view mark : {"obj_hint_", "anm_hint_", "anm_int_effects_", "spr_int_tutorial"})
      if (name.starts_with(mark)) return true;
    return o.Kind() == platform::ObjectKind::Anim && name.ends_with("_hh") &&
           target.Name().starts_with("obj_");
  }

  // The topmost drawn body above drawn[index] that holds the point, or null.
  // A body over the whole field (a backdrop, a fade) covers nothing in
  // particular.
  const platform::Object* DrawnOver(const std::vector<const platform::Object*>& drawn,
                                    std::size_t index, platform::Vec2 at) const {
    const platform::Object& target = *drawn[index];
    const platform::Object* cover = nullptr;
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
      const platform::Object& o = *drawn[j];
      if (!HasBody(o) || Below(o, target) || OwnPart(target, o) || IsMark(target, o) ||
          Alpha(o) < kSeen)
        continue;
      const platform::Rect r = scene_.DrawnBounds(o);
      if (!(r.w > 0 && r.h > 0) || !r.Contains(at)) continue;
      if (r.w >= kFieldW && r.h >= kFieldH) continue;
      cover = &o;
    }
    return cover;
  }

  game::World& world_;
  const platform::SceneGraph& scene_;
};

}  // namespace testing_support
