/*
 * Offers a dropped item to its use checks and counts the parts of items collected in pieces. The
 * count has no variable here: it lives in the counter's text object, where CountInv writes it and
 * InvCount parses it back.
 */
#include "game/levels/common/runs/item_use.h"

#include <charconv>

#include "game/levels/common/runs/run_context.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Str;

// Order matters, as the first check to answer true ends the search; empty checks are skipped.
void ItemUse::UseItem(const std::vector<UseCheck>& checks) {
  for (const UseCheck& check : checks)
    if (check && check()) return;
}

void ItemUse::InvCreateCounter(const std::map<std::string, int>& counters) {
  platform::SceneGraph& scene = context_.platform().scene();
  for (const auto& [key, parts] : counters) {
    const std::string name = CounterName(key);
    // A counter already there keeps its count; setting it up again would put it back to 0.
    if (scene.Exists(name)) continue;
    platform::Object* text = scene.Create(platform::ObjectKind::Txt, name, "inv_" + key);
    if (!text) continue;
    scene.SetNum(*text, Num::pos_x, kCounterX);
    scene.SetNum(*text, Num::pos_y, kCounterY);
    scene.SetNum(*text, Num::pos_z, kCounterZ);
    scene.SetNum(*text, Num::font_size, kCounterFontSize);
    scene.SetNum(*text, Num::input, 0.0);
    scene.SetNum(*text, Num::outline, kCounterOutline);
    scene.SetNum(*text, Num::font_color_g, kCounterGreen);
    scene.SetNum(*text, Num::font_color_b, kCounterBlue);
    text->SetRaw(Str::font, "assets/fonts/lora_regular");
    text->SetRaw(Str::text, kCounterText);
    // The string places parts found, then the total.
    text->SetRaw(Str::text_p1, "0");
    text->SetRaw(Str::text_p2, std::to_string(parts));
    // The point is the counter's bottom middle, so it stands inside the
    // slot's lower right rather than hanging below it.
    scene.SetNum(*text, Num::align, 1.0);
    // Comes last because the drawn height depends on the font and strings set above. A text 30
    // high gets an offset of -30.
    scene.SetNum(*text, Num::drawoff_y, -scene.DrawnSize(*text).y);
  }
}

void ItemUse::CountInv(const std::string& key) {
  platform::Object* text = context_.platform().scene().Find(CounterName(key));
  if (!text) return;
  // A shown "2" becomes "3"; the total in text_p2 does not cap it.
  text->SetRaw(Str::text_p1, std::to_string(InvCount(key).value_or(0) + 1));
}

// Nullopt means there is no counter, which differs from a count of 0. Text that does not parse as
// a number leaves the result at 0.
std::optional<int> ItemUse::InvCount(const std::string& key) const {
  const platform::Object* text = context_.platform().scene().Find(CounterName(key));
  if (!text) return std::nullopt;
  const std::string& shown = text->Get(Str::text_p1);
  int found = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), found);
  return found;
}

}  // namespace game
