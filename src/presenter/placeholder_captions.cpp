#include "presenter/placeholder_captions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace presenter {
namespace {

using platform::Object;
using platform::StringTables;

constexpr std::string_view kCaptionPrefix = "lbl_";
constexpr std::string_view kPlacesRoot = "assets/levels/";
constexpr std::string_view kPlacePicture = "/miniback";

std::optional<std::string> TextOf(const StringTables& strings, const std::string& id) {
  if (!strings.Has(id)) return std::nullopt;
  return strings.Text(id);
}

std::string_view AfterFirstWord(std::string_view name) {
  const std::size_t cut = name.find('_');
  return cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
}

// A findable object of a hidden-object scene is "<kind>_<scene>_<task>"
// inside "ho_<scene>"; its list line is the task's or the item's text.
std::optional<std::string> FindableCaption(const StringTables& strings, const Object& o) {
  for (const Object* up = o.Parent(); up; up = up->Parent()) {
    const std::string_view owner = up->Name();
    if (!owner.starts_with("ho_")) continue;
    const std::string scene(owner.substr(3));
    const std::string_view own = AfterFirstWord(o.Name());
    if (!own.starts_with(scene + "_") || own.size() == scene.size() + 1) return std::nullopt;
    const std::string task(own.substr(scene.size() + 1));
    for (const std::string_view list : {"tsk_", "itm_"})
      if (auto text = TextOf(strings, std::string(list) + scene + "_" + task)) return text;
    return std::nullopt;
  }
  return std::nullopt;
}

// A room's area on the map, "..._<room>_popup", reads as its popup's title.
std::optional<std::string> MapRoomCaption(const StringTables& strings, const Object& o) {
  std::string_view name = o.Name();
  constexpr std::string_view kPopup = "_popup";
  if (!name.starts_with("obj_map_screen_") || !name.ends_with(kPopup)) return std::nullopt;
  name.remove_suffix(kPopup.size());
  const std::size_t cut = name.rfind('_');
  return TextOf(strings, "pop_" + std::string(name.substr(cut + 1)));
}

// A picture of a place, "assets/levels/<chapter>/<room>/miniback", names
// the chapter and the room.
std::optional<std::string> PlaceCaption(const StringTables& strings, const Object& o) {
  std::string_view res = o.Get(platform::Str::res);
  if (!res.starts_with(kPlacesRoot) || !res.ends_with(kPlacePicture)) return std::nullopt;
  res.remove_prefix(kPlacesRoot.size());
  res.remove_suffix(kPlacePicture.size());
  const std::size_t slash = res.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string chapter(res.substr(0, slash));
  const std::string room(res.substr(slash + 1));
  if (!room.starts_with("rm_") || room.find('/') != std::string::npos) return std::nullopt;
  const std::string bare = room.substr(3);
  const std::string chapter_text =
      TextOf(strings, std::string(kCaptionPrefix) + chapter).value_or(chapter);
  const std::string room_text = TextOf(strings, "pop_" + bare).value_or(bare);
  return chapter_text + "\n" + room_text;
}

}  // namespace

std::optional<std::string> CaptionOf(const StringTables& strings, const Object& o) {
  if (auto own = TextOf(strings, std::string(kCaptionPrefix) + o.Name())) return own;
  if (auto found = FindableCaption(strings, o)) return found;
  if (auto room = MapRoomCaption(strings, o)) return room;
  return PlaceCaption(strings, o);
}

bool CaptionShownAbove(const platform::SceneGraph& scene, const StringTables& strings,
                       const Object& o, const std::string& caption) {
  const auto same = [&](const Object* other) { return CaptionOf(strings, *other) == caption; };
  if (std::any_of(o.Children().begin(), o.Children().end(), same)) return true;
  if (!o.Parent()) return false;
  const platform::Rect own = scene.DrawnBounds(o);
  const auto on_it = [&](const Object* other) {
    return same(other) && scene.DrawnBounds(*other).Intersects(own);
  };
  const std::vector<Object*>& siblings = o.Parent()->Children();
  const auto at = std::find(siblings.begin(), siblings.end(), &o);
  return at != siblings.end() && std::any_of(at + 1, siblings.end(), on_it);
}

}  // namespace presenter
