#include "presenter/place_captions.h"

#include <array>
#include <string_view>

#include "presenter/placeholder_look.h"
#include "presenter/short_name.h"

namespace presenter {
namespace {

using platform::Object;
using platform::StringTables;

constexpr std::string_view kUseWord = "_use_";
constexpr std::string_view kCompositeWindow = "deploy_inv_";
// A place that shows where an item goes reads as that item's use.
constexpr std::string_view kUseHintWord = "_hh_";
constexpr std::string_view kTalkWord = "_dlg_";
constexpr std::string_view kTalkArea = "_talk";
constexpr std::string_view kUseOn = "str_caption_use_on";
constexpr std::string_view kUse = "str_caption_use";
constexpr std::string_view kTalkTo = "str_caption_talk";
constexpr std::string_view kPerson = "str_dialog_character_";

std::optional<std::string> TextOf(const StringTables& strings, const std::string& id) {
  if (!strings.Has(id)) return std::nullopt;
  return strings.Text(id);
}

std::string_view WithoutTrailingDigits(std::string_view word) {
  while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
  return word;
}

// A second place of one item ("allseeingsolution2") still names that item;
// a part of a counted stack ("chandelierstick25", the second of five) names
// the stack's slot ("chandelierstick55").
std::optional<std::string> ItemWords(const StringTables& strings, std::string_view item) {
  if (auto words = TextOf(strings, "lbl_inv_" + std::string(item))) return words;
  const std::string_view bare = WithoutTrailingDigits(item);
  if (item.size() >= bare.size() + 2) {
    const char count = item.back();
    const std::string slot = std::string(item.substr(0, item.size() - 2)) + count + count;
    if (auto words = TextOf(strings, "lbl_inv_" + slot)) return words;
  }
  if (bare.empty() || bare == item) return std::nullopt;
  return TextOf(strings, "lbl_inv_" + std::string(bare));
}

// A place named by its bare name: a close-up, a room, or a combined item
// whose parts go on it.
std::optional<std::string> PlaceWords(const StringTables& strings, std::string_view place) {
  const std::string bare(place);
  if (auto zone = TextOf(strings, "lbl_zz_" + bare)) return zone;
  if (auto room = TextOf(strings, "pop_" + bare)) return room;
  return TextOf(strings, "lbl_inv_" + bare);
}

// "g<kind>_<from>_<to>" leads to "<kind>_<to>": a room reads its map title,
// a close-up, scene or game its own caption.
std::optional<std::string> GateCaption(const StringTables& strings, std::string_view name) {
  if (!IsGateName(name) || name.ends_with("_focus")) return std::nullopt;
  const std::size_t cut = name.rfind('_');
  const std::string to(name.substr(cut + 1));
  const std::string kind(name.substr(1, 2));
  if (kind == "rm") return TextOf(strings, "pop_" + to);
  return TextOf(strings, "lbl_" + kind + "_" + to);
}

// The combined item whose window holds the object, "deploy_inv_<item>".
std::optional<std::string_view> CompositeOf(const Object& o) {
  for (const Object* up = o.Parent(); up; up = up->Parent())
    if (up->Name().starts_with(kCompositeWindow))
      return std::string_view(up->Name()).substr(kCompositeWindow.size());
  return std::nullopt;
}

// Whether the place is the room, close-up or combined item's window the
// object lies in: the screen shows it already.
bool LiesIn(const Object& o, std::string_view place) {
  if (CompositeOf(o) == place) return true;
  for (const std::string_view owner : OwnerNames(o)) {
    const std::size_t cut = owner.find('_');
    if (cut != std::string_view::npos && owner.substr(cut + 1) == place) return true;
  }
  return false;
}

// A part laid into a combined item's window, "<kind>_<item>_use_<part>",
// is that part once it shows, whether or not it takes clicks.
std::optional<std::string> LaidPartCaption(const StringTables& strings, const Object& o) {
  if (o.Kind() == platform::ObjectKind::Obj) return std::nullopt;
  const std::optional<std::string_view> item = CompositeOf(o);
  if (!item) return std::nullopt;
  const std::string_view name = o.Name();
  const std::size_t at = name.find(std::string(*item) + std::string(kUseWord));
  if (at == std::string_view::npos) return std::nullopt;
  return ItemWords(strings, name.substr(at + item->size() + kUseWord.size()));
}

// "obj_<place>_use_<item>" (or "_hh_" for where it shows): "Use <item> on
// <place>", or "Use <item>" where the place has no words or is the one on
// the screen.
std::optional<std::string> UseCaption(const StringTables& strings, const Object& o) {
  const std::string_view name = o.Name();
  if (!name.starts_with("obj_")) return std::nullopt;
  std::size_t at = name.find(kUseWord);
  std::size_t word = kUseWord.size();
  if (at == std::string_view::npos) {
    at = name.find(kUseHintWord);
    word = kUseHintWord.size();
  }
  if (at == std::string_view::npos) return std::nullopt;
  const std::optional<std::string> item = ItemWords(strings, name.substr(at + word));
  if (!item) return std::nullopt;
  const std::string_view place = name.substr(4, at - 4);
  if (LiesIn(o, place)) return strings.Text(kUse, std::array{*item});
  if (auto where = PlaceWords(strings, place))
    return strings.Text(kUseOn, std::array{*item, *where});
  return strings.Text(kUse, std::array{*item});
}

// "obj_<room>_dlg_<person><n>", and its "_talk" area: "Talk to <person>".
std::optional<std::string> TalkCaption(const StringTables& strings, std::string_view name) {
  if (!name.starts_with("obj_")) return std::nullopt;
  const std::size_t at = name.find(kTalkWord);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view person = name.substr(at + kTalkWord.size());
  if (person.ends_with(kTalkArea)) person.remove_suffix(kTalkArea.size());
  const std::optional<std::string> who =
      TextOf(strings, std::string(kPerson) + std::string(WithoutTrailingDigits(person)));
  if (!who) return std::nullopt;
  return strings.Text(kTalkTo, std::array{*who});
}

// A sprite lying in a room or close-up, "spr_<place>_<item>", is that item
// to pick up. Hidden-object scenes name theirs by their lists.
std::optional<std::string> PickUpCaption(const StringTables& strings, const Object& o) {
  if (o.Kind() != platform::ObjectKind::Spr) return std::nullopt;
  for (const Object* up = o.Parent(); up; up = up->Parent())
    if (up->Name().starts_with("ho_")) return std::nullopt;
  const std::string_view name = o.Name();
  for (std::size_t cut = name.find('_'); cut != std::string_view::npos;
       cut = name.find('_', cut + 1))
    if (auto item = ItemWords(strings, name.substr(cut + 1))) return item;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KindCaption(const StringTables& strings, const Object& o) {
  const std::string_view name = o.Name();
  if (const Object* item = ShownItem(o); item && item != &o)
    return TextOf(strings, "lbl_" + item->Name());
  if (o.Kind() == platform::ObjectKind::Obj && name.starts_with("rm_"))
    return TextOf(strings, "pop_" + std::string(name.substr(3)));
  if (auto gate = GateCaption(strings, name)) return gate;
  if (auto part = LaidPartCaption(strings, o)) return part;
  // A place or a pick-up is named while it takes clicks: before, it would
  // tell what is to come, and two of one place would read over each other.
  if (!o.Flag(platform::Num::input)) return std::nullopt;
  if (auto use = UseCaption(strings, o)) return use;
  if (auto talk = TalkCaption(strings, name)) return talk;
  return PickUpCaption(strings, o);
}

}  // namespace presenter
