/*
 * Shows a remark by its id, after picking which numbered variant comes next. ShowBbt is the single
 * path, reached from the hub and from the defined operation: it runs the console step, checks the
 * mode, settles the variant count and asks one of two pickers. Both pickers keep a number per id
 * in the profile's bbt map, which ShowBbt creates before calling them.
 */
#include "game/levels/common/interaction/black_bar_texts.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/common/cheat_build.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void BlackBarTexts::Publish(const GameModule::OperationDefiner& define) {
  world_.hubs().common_impl.ShowBbt = [this](const std::string& id, const BbtOptions& options) {
    ShowBbt(id, options);
  };
  define("ShowBbt", [this](const Value& args) {
    if (auto id = TextArg(args, 0))
      ShowBbt(*id, {.variants = ValueArg(args, 1), .at_random = FlagArg(args, 2)});
  });
}

bool BlackBarTexts::ModeShowsTexts() const {
  return ModeAllows(world_.record(), ModeHelp::bbt_texts);
}

// A missing, non-finite or below-one count means a single text. 3.7 becomes 3, and the cap at a
// million keeps the cast within int.
int BlackBarTexts::VariantCount(const std::optional<Value>& count) {
  if (!count) return 1;
  const double n = platform::ToNumber(*count, 1.0);
  if (!std::isfinite(n) || n < 1.0) return 1;
  return n > 1000000.0 ? 1000000 : static_cast<int>(n);
}

// Untranslated ids come back as themselves, so "bbt" in the text means none.
void BlackBarTexts::TraceMissingText(const std::string& id) const {
  if (!IsCheatBuild(world_.platform())) return;
  const std::string text = world_.platform().strings().Text(id);
  if (text.empty() || text.find("bbt") != std::string::npos)
    world_.log().Write("Error:: Text not found for " + id);
}

// In the console's Insert mode a text about a use event runs the walkthrough
// up to that event.
void BlackBarTexts::InsertModeStep(const std::string& id) {
  if (!IsCheatBuild(world_.platform())) return;
  auto* console = world_.FindAs<DeveloperConsole>("cheater");
  const std::size_t use = id.find("use_");
  if (!console || !console->InsertMode() || use == std::string::npos) return;
  const std::string event = id.substr(use);
  const ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set != record.progress.end() && set->second.events.contains(event))
    console->InsertFastExecuterFunc(event);
}

void BlackBarTexts::ShowBbt(const std::string& id, const BbtOptions& options) {
  const std::optional<Value>& count = options.variants;
  const std::optional<bool>& random = options.at_random;
  // This comes before the mode check, so the console step also works in modes that show no texts.
  InsertModeStep(id);
  if (!ModeShowsTexts()) return;
  ProfileRecord& record = world_.record();
  if (!record.bbt) record.bbt.emplace();
  const int c = VariantCount(count);
  TraceMissingText(id);
  Interface& hud = world_.hubs().interface;
  if (c <= 1) {
    hud.BBTShow(id, std::nullopt);
    return;
  }
  const int v = random.value_or(false) ? NextAtRandom(id, c) : NextInTurn(id, c);
  hud.BBTShow(fmt::format("{}_{}", id, v), std::nullopt);
}

// A stored number outside 1..count (a changed count, a damaged save) starts
// the turn again rather than naming a variant that does not exist.
int BlackBarTexts::NextInTurn(const std::string& id, int count) {
  NameMap<int>& bbt = *world_.record().bbt;
  auto it = bbt.find(id);
  int v = it == bbt.end() ? 1 : it->second;
  if (v < 1 || v > count) v = 1;
  // The number stored is the next to show: with 3 variants the calls give 1, 2, 3 and 1 again.
  bbt[id] = v == count ? 1 : v + 1;
  return v;
}

// Here the stored number is the last one shown, and the draw repeats until it differs. The count
// must be at least 2 or the loop would not end; ShowBbt handles a count of 1 itself. With nothing
// stored, 1 counts as last, so a first draw from 3 gives 2 or 3.
int BlackBarTexts::NextAtRandom(const std::string& id, int count) {
  NameMap<int>& bbt = *world_.record().bbt;
  auto it = bbt.find(id);
  const int last = it == bbt.end() ? 1 : it->second;
  platform::Random& random = world_.platform().random();
  int v = last;
  while (v == last) v = static_cast<int>(random.Int(1, count));
  bbt[id] = v;
  return v;
}

}  // namespace game
