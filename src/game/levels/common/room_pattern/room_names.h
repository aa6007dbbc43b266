#pragma once
// The name formats every room shares: objects, events, sounds and texts are
// made from fixed pieces and the names of the room, its zones and its items,
// each taken without its kind prefix ("rm_", "zz_", "inv_").
#include <string>
#include <string_view>

namespace game::room_names {

// The part after the first underscore ("abandonedhall" of "rm_abandonedhall").
inline std::string Bare(std::string_view name) {
  const std::size_t cut = name.find('_');
  return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

inline std::string FirstVisit(std::string_view room) { return "opn_" + Bare(room); }
inline std::string ZoneGate(std::string_view room, std::string_view zone) {
  return "gzz_" + Bare(room) + "_" + Bare(zone);
}
// The zone's back, which spans the zone and gives it its drawn size.
inline std::string ZoneBack(std::string_view zone) { return "spr_" + Bare(zone) + "_back"; }
inline std::string Exit(std::string_view from, std::string_view to) {
  return "grm_" + Bare(from) + "_" + Bare(to);
}
inline std::string ExitGlow(std::string_view from, std::string_view to) {
  return Exit(from, to) + "_focus";
}
// The item of a get or use event: "scepter" of "use_scepter".
inline std::string ItemOf(std::string_view event) { return "inv_" + Bare(event); }
// The use place in a zone or in the room view: obj_{place}_use_{item}.
inline std::string UsePlace(std::string_view place, std::string_view item) {
  return "obj_" + Bare(place) + "_use_" + Bare(item);
}
inline std::string UseAnim(std::string_view place, std::string_view event) {
  return "anm_" + Bare(place) + "_" + std::string(event);
}
inline std::string ReactionAnim(std::string_view place, std::string_view item) {
  return "anm_" + Bare(place) + "_" + Bare(item) + "_hh";
}
inline std::string UseSound(std::string_view event, std::string_view room) {
  return "aud_" + std::string(event) + "_" + Bare(room);
}
// A zone's object as the room view shows it: spr_{room}_{zone}_{what}.
inline std::string RoomCopy(std::string_view room, std::string_view zone, std::string_view what) {
  return "spr_" + Bare(room) + "_" + Bare(zone) + "_" + std::string(what);
}
inline std::string ReactionText(std::string_view place, std::string_view item) {
  return "bbt_" + Bare(place) + "_use_" + Bare(item);
}
inline std::string OpenText(std::string_view room) { return "bbt_" + Bare(room) + "_open"; }
inline std::string EffectsGroup(std::string_view room) { return "obj_" + Bare(room) + "_anim"; }
inline std::string PerformanceEvent(std::string_view room) {
  return "update_performance_mode_" + Bare(room);
}
// The one slot of a multi-part item that part `part` goes into:
// "thronefragment33" of "thronefragment13".
inline std::string PartSlot(std::string_view part) {
  if (part.size() < 2) return std::string(part);
  return std::string(part.substr(0, part.size() - 2)) + part.back() + part.back();
}
// The picture of a part in its item: spr_{item}{k}{N} of get_{item}{k}{N}.
inline std::string PartPicture(std::string_view event) { return "spr_" + Bare(event); }
inline std::string CollectPicture(std::string_view room) {
  return "spr_" + Bare(room) + "_collect";
}
inline std::string DialogueEvent(std::string_view name) { return "dlg_" + std::string(name); }
// The speaker of a dialogue: its name without the number ("ethan" of "ethan2").
inline std::string Speaker(std::string_view name) {
  const std::size_t end = name.find_last_not_of("0123456789");
  return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}
inline std::string PieceEvent(int n) { return "get_collect2_obj_" + std::to_string(n); }
inline std::string PieceObject(std::string_view zone) { return "spr_" + Bare(zone) + "_collect2"; }
// The live-only names of a use's three steps.
inline std::string InvStep(std::string_view event) { return std::string(event) + "_inv"; }
inline std::string ZoneStep(std::string_view event) { return std::string(event) + "_zz"; }
inline std::string RoomStep(std::string_view event) { return std::string(event) + "_loc"; }

// A use place's parts: "laboratory" and "herbalinfusion" of
// obj_laboratory_use_herbalinfusion; empty when the place is no use place.
inline std::string PlaceWhere(std::string_view place) {
  const std::size_t use = place.find("_use_");
  return use == std::string_view::npos ? std::string() : Bare(place.substr(0, use));
}
inline std::string PlaceItem(std::string_view place) {
  const std::size_t use = place.find("_use_");
  return use == std::string_view::npos ? std::string() : std::string(place.substr(use + 5));
}
// A reaction's animation and text follow from its place unless its row names them.
template <typename Reaction>
std::string ReactionAnimOf(const Reaction& r) {
  if (!r.anim.empty()) return r.anim;
  return "anm_" + PlaceWhere(r.place) + "_" + PlaceItem(r.place) + "_hh";
}
template <typename Reaction>
std::string ReactionTextOf(const Reaction& r) {
  return r.text.value_or("bbt_" + Bare(r.place));
}

inline constexpr std::string_view kRoomHub = "room_hub";
inline constexpr std::string_view kInstant = "instant";
inline constexpr std::string_view kPickUpSound = "audio/aud_get_inv_sfx";

}  // namespace game::room_names
