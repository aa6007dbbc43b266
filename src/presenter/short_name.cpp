#include "presenter/short_name.h"

#include <algorithm>
#include <array>

namespace presenter {
namespace {

constexpr std::array<std::string_view, 4> kOwnerPrefixes = {"rm", "zz", "ho", "mg"};

// Kinds as object names start with them (gates get an arrow instead, rooms
// and zones their colours).
constexpr std::array<std::string_view, 27> kKindPrefixes = {
    "spr", "obj", "anm", "anim", "txt", "ted", "grd", "inv", "itm",
    "vid", "tmr", "btn", "but",  "wnd", "pnt", "pfx", "scc", "dlg",
    "gfx", "gzz", "grm", "gho",  "gmg", "rm",  "zz",  "ho",  "mg"};

// The first word and the rest, split at the first underscore; no rest when
// there is no underscore.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view name) {
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return {name, {}};
  return {name.substr(0, cut), name.substr(cut + 1)};
}

// The name past its prefix when it starts with one of `prefixes` and has
// more to it; else the whole name.
template <std::size_t N>
std::string_view PastPrefix(std::string_view name,
                            const std::array<std::string_view, N>& prefixes) {
  const auto [first, rest] = FirstWord(name);
  const bool known = std::find(prefixes.begin(), prefixes.end(), first) != prefixes.end();
  return known && !rest.empty() ? rest : name;
}

bool Shared(std::string_view word, std::span<const std::string_view> owners) {
  for (std::string_view owner : owners) {
    std::string_view words = PastPrefix(owner, kOwnerPrefixes);
    while (!words.empty()) {
      const auto [first, rest] = FirstWord(words);
      if (first == word) return true;
      words = rest;
    }
  }
  return false;
}

}  // namespace

bool IsOwnerName(std::string_view name) { return PastPrefix(name, kOwnerPrefixes) != name; }

std::string ShortName(std::string_view name, std::span<const std::string_view> owners) {
  const std::string_view own = PastPrefix(name, kKindPrefixes);
  std::string_view rest = own;
  while (!rest.empty()) {
    const auto [first, after] = FirstWord(rest);
    if (after.empty() || !Shared(first, owners)) break;
    rest = after;
  }
  // The last word alone may still be the owner's ("spr_toolstand" in
  // "zz_toolstand"); then the name says no more than its kind-free form.
  if (rest == own || !Shared(rest, owners)) return std::string(rest.empty() ? name : rest);
  return std::string(own);
}

std::vector<std::string_view> OwnerNames(const platform::Object& o) {
  std::vector<std::string_view> owners;
  for (const platform::Object* up = o.Parent(); up; up = up->Parent())
    if (IsOwnerName(up->Name())) owners.push_back(up->Name());
  return owners;
}

// A use place reads "use glasses2", so that a narrow label breaks between
// the two words rather than after an underscore.
std::string ShortName(const platform::Object& o) {
  std::string name = ShortName(o.Name(), OwnerNames(o));
  if (name.starts_with("use_") && name.size() > 4) name[3] = ' ';
  return name;
}

}  // namespace presenter
