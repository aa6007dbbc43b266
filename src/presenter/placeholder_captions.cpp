#include "presenter/placeholder_captions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "presenter/place_captions.h"

namespace presenter {
namespace {

using platform::Object;
using platform::StringTables;

constexpr std::string_view kCaptionPrefix = "lbl_";
constexpr std::string_view kPlacesRoot = "assets/levels/";
constexpr std::string_view kPlacePicture = "/miniback";
constexpr std::string_view kCloseUpCopy = "_zz_";
constexpr std::string_view kBigNote = "_big";
// A board's copy is named by its row and column.
constexpr int kCopyPlacesAtMost = 2;

std::optional<std::string> TextOf(const StringTables& strings, const std::string& id) {
  if (!strings.Has(id)) return std::nullopt;
  return strings.Text(id);
}

std::string_view AfterFirstWord(std::string_view name) {
  const std::size_t cut = name.find('_');
  return cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
}

// An entry of a scene's item panel, "itm_<scene>_<item>", is its own text id
// wherever the panel holds it.
std::optional<std::string> PanelEntryCaption(const StringTables& strings, const Object& o) {
  if (!o.Name().starts_with("itm_")) return std::nullopt;
  return TextOf(strings, o.Name());
}

// A findable object of a hidden-object scene is "<kind>_<scene>_<task>"
// inside "ho_<scene>", or inside the close-up "zz_<scene>" that holds a
// small search; its list line is the task's or the item's text.
std::optional<std::string> FindableCaption(const StringTables& strings, const Object& o) {
  for (const Object* up = o.Parent(); up; up = up->Parent()) {
    const std::string_view owner = up->Name();
    if (!owner.starts_with("ho_") && !owner.starts_with("zz_")) continue;
    const std::string scene(owner.substr(3));
    const std::string_view own = AfterFirstWord(o.Name());
    if (!own.starts_with(scene + "_") || own.size() == scene.size() + 1) {
      // A close-up's object named after its room rather than the close-up
      // may still lie inside a scene further up.
      if (owner.starts_with("zz_")) continue;
      return std::nullopt;
    }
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

// A widget's piece copied for one close-up, "<piece>_zz_<zone>" (the
// close-up frame's close button), reads as the piece it was copied from.
std::optional<std::string> CopyCaption(const StringTables& strings, const Object& o) {
  const std::string_view name = o.Name();
  const std::size_t cut = name.find(kCloseUpCopy);
  if (cut == std::string_view::npos || cut == 0) return std::nullopt;
  return TextOf(strings, std::string(kCaptionPrefix) + std::string(name.substr(0, cut)));
}

// A note opened big, "spr_<note>_big", reads as its small picture.
std::optional<std::string> NoteCaption(const StringTables& strings, const Object& o) {
  std::string_view name = o.Name();
  if (!name.starts_with("spr_") || !name.ends_with(kBigNote)) return std::nullopt;
  name.remove_suffix(kBigNote.size());
  return TextOf(strings, std::string(kCaptionPrefix) + std::string(name));
}

// A copy made while playing takes its template's name and a place on a
// board, "<template>_<row>_<col>" (a cell, a chip): it reads as the template.
std::optional<std::string> CopiedCaption(const StringTables& strings, const Object& o) {
  std::string_view name = o.Name();
  for (int places = 0; places < kCopyPlacesAtMost; ++places) {
    const std::size_t cut = name.rfind('_');
    if (cut == std::string_view::npos || cut + 1 == name.size() ||
        name.find_first_not_of("0123456789", cut + 1) != std::string_view::npos)
      return std::nullopt;
    name = name.substr(0, cut);
    if (places == 0) continue;
    if (auto words = TextOf(strings, std::string(kCaptionPrefix) + std::string(name))) return words;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CaptionOf(const StringTables& strings, const Object& o) {
  if (auto own = TextOf(strings, std::string(kCaptionPrefix) + o.Name())) return own;
  if (auto entry = PanelEntryCaption(strings, o)) return entry;
  if (auto copy = CopyCaption(strings, o)) return copy;
  if (auto note = NoteCaption(strings, o)) return note;
  if (auto found = FindableCaption(strings, o)) return found;
  if (auto room = MapRoomCaption(strings, o)) return room;
  if (auto place = PlaceCaption(strings, o)) return place;
  if (auto kind = KindCaption(strings, o)) return kind;
  return CopiedCaption(strings, o);
}

bool CaptionShownAbove(const platform::SceneGraph& scene, const StringTables& strings,
                       const Object& o, const std::string& caption) {
  // Only what is drawn: a stack's pictures of parts not yet found are not.
  const auto same = [&](const Object* other) {
    return other->Flag(platform::Num::visible) && other->Get(platform::Num::alp) > 0.0 &&
           CaptionOf(strings, *other) == caption;
  };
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
