/*
 * Sorts a scene object into a look by its kind and name prefix, and gives each look a fixed set of
 * colours. LookOf relies on the name tests here, so a prefix changed in one of them also changes
 * how objects are drawn and labelled. Nothing is stored between calls: a look is worked out anew
 * from the object's current kind, name and input flag.
 */
#include "presenter/placeholder_look.h"

namespace presenter {

using platform::Num;
using platform::ObjectKind;

bool IsGateName(std::string_view name) {
  if (!name.starts_with('g')) return false;
  // With the "g" gone, the rest must start with a whole kind prefix: "gzz_door" leaves "zz_door"
  // and passes, "group" leaves "roup" and fails.
  name.remove_prefix(1);
  for (std::string_view kind : {"zz_", "rm_", "ho_", "mg_"})
    if (name.starts_with(kind)) return true;
  return false;
}

bool IsItemName(std::string_view name) { return name.starts_with("inv_"); }

// The object's own name is tested first, so an item lying under another item yields itself. Only
// the direct parent is looked at, and only for a sprite; callers must expect null.
const platform::Object* ShownItem(const platform::Object& o) {
  if (IsItemName(o.Name())) return &o;
  const platform::Object* up = o.Parent();
  if (o.Kind() == ObjectKind::Spr && up && IsItemName(up->Name())) return up;
  return nullptr;
}

bool IsZoneName(std::string_view name) { return name.starts_with("zz_"); }

bool AlwaysNamed(const platform::Object& o) {
  return o.Flag(Num::input) || IsGateName(o.Name()) || IsItemName(o.Name());
}

Look LookOf(const platform::Object& o) {
  switch (o.Kind()) {
    case ObjectKind::Txt: return Look::Text;
    case ObjectKind::Ted: return Look::TextField;
    case ObjectKind::Grd: return Look::Grid;
    case ObjectKind::PartSys: return Look::Particles;
    case ObjectKind::Vid: return Look::Video;
    case ObjectKind::Anim: return Look::Animation;
    case ObjectKind::Timer: return Look::None;
    case ObjectKind::Spr:
      // Close-ups come as sprites; they keep the zone's own colours.
      if (IsZoneName(o.Name())) return Look::Zone;
      // The input flag is not consulted for sprites, so a clickable one keeps its solid sprite
      // colours.
      return IsGateName(o.Name()) ? Look::Gate : Look::Sprite;
    case ObjectKind::Obj:
    case ObjectKind::Scc: break;
  }
  const std::string_view name = o.Name();
  // Names come before the input flag: a gate that takes clicks must stay a Gate, not turn into an
  // InputArea.
  if (IsGateName(name)) return Look::Gate;
  if (name.starts_with("rm_")) return Look::Room;
  if (IsZoneName(name)) return Look::Zone;
  return o.Flag(Num::input) ? Look::InputArea : Look::Group;
}

const Palette& PaletteOf(Look look) {
  // Fill, edge, label.
  static constexpr Palette kNone{};
  static constexpr Palette kRoom{
      {0.122, 0.153, 0.208, 1}, {0.29, 0.365, 0.494, 1}, {0.79, 0.84, 0.92, 1}};
  static constexpr Palette kZone{
      {0.09, 0.196, 0.212, 1}, {0.247, 0.663, 0.627, 1}, {0.75, 0.94, 0.92, 1}};
  static constexpr Palette kSprite{
      {0.231, 0.29, 0.42, 1}, {0.49, 0.584, 0.784, 1}, {0.89, 0.92, 0.97, 1}};
  // A fill alpha below 1 also makes StyleOf put a backing behind the label.
  static constexpr Palette kInputArea{
      {0.91, 0.773, 0.278, 0.12}, {0.91, 0.773, 0.278, 0.9}, {0.96, 0.9, 0.66, 1}};
  static constexpr Palette kGate{
      {0.94, 0.55, 0.227, 0.18}, {0.957, 0.604, 0.298, 1}, {1, 0.84, 0.69, 1}};
  static constexpr Palette kText{{0, 0, 0, 0}, {0, 0, 0, 0}, {0.9, 0.9, 0.9, 1}};
  static constexpr Palette kTextField{
      {0.055, 0.078, 0.125, 0.8}, {0.56, 0.7, 0.85, 1}, {0.85, 0.9, 0.96, 1}};
  static constexpr Palette kAnimation{
      {0.306, 0.227, 0.42, 1}, {0.647, 0.525, 0.847, 1}, {0.92, 0.87, 0.97, 1}};
  static constexpr Palette kVideo{
      {0.106, 0.106, 0.122, 1}, {0.6, 0.64, 0.68, 1}, {0.91, 0.91, 0.91, 1}};
  static constexpr Palette kParticles{
      {1, 0.953, 0.839, 0.9}, {1, 0.953, 0.839, 0.5}, {1, 0.95, 0.84, 1}};
  static constexpr Palette kGrid{
      {0.165, 0.149, 0.125, 1}, {0.706, 0.604, 0.416, 1}, {0.84, 0.725, 0.486, 1}};
  static constexpr Palette kGroup{{0, 0, 0, 0}, {0.424, 0.451, 0.502, 0.5}, {0.7, 0.72, 0.76, 0.8}};
  switch (look) {
    case Look::None: return kNone;
    case Look::Room: return kRoom;
    case Look::Zone: return kZone;
    case Look::Sprite: return kSprite;
    case Look::InputArea: return kInputArea;
    case Look::Gate: return kGate;
    case Look::Text: return kText;
    case Look::TextField: return kTextField;
    case Look::Animation: return kAnimation;
    case Look::Video: return kVideo;
    case Look::Particles: return kParticles;
    case Look::Grid: return kGrid;
    case Look::Group: return kGroup;
  }
  // Reached only by a value outside the listed looks.
  return kNone;
}

}  // namespace presenter
