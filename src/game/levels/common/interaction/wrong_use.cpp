/*
 * Answers a wrong use of an item with a randomly numbered text and a sound. The last number is
 * kept in the profile record, so the same text does not come twice in a row, even when the calls
 * lie far apart.
 */
#include "game/levels/common/interaction/wrong_use.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {
constexpr const char* kKey = "bbt_wrongapply";
constexpr const char* kSound = "audio/aud_wrongapply3";
}  // namespace

std::string WrongUse::TextId(int n) { return fmt::format("{}_{}", kKey, n); }

void WrongUse::Publish(const GameModule::OperationDefiner& define) {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.WrongApply = [this] { WrongApply(); };
  hub.WrongApplyAudio = [this] { WrongApplyAudio(); };
  define("WrongApply", [this](const platform::Value&) { WrongApply(); });
  define("WrongApplyAudio", [this](const platform::Value&) { WrongApplyAudio(); });
}

void WrongUse::WrongApply() {
  ProfileRecord& record = world_.record();
  // The field is optional and is created on first use, before the reference below is taken.
  if (!record.wrongapply) record.wrongapply.emplace();
  NameMap<int>& stored = *record.wrongapply;
  auto it = stored.find(kKey);
  const std::optional<int> last = it == stored.end() ? std::nullopt : std::optional(it->second);
  platform::Random& random = world_.platform().random();
  // Draws again while the number equals the stored one: with 2 stored, a draw of 2 is dropped and
  // a following 1 shows "bbt_wrongapply_1". The loop can end only if kTexts leaves at least two
  // numbers.
  int n = static_cast<int>(random.Int(1, kTexts));
  while (last && n == *last) n = static_cast<int>(random.Int(1, kTexts));
  stored[kKey] = n;
  // Through the hub, so the game mode's text rule applies.
  world_.hubs().common_impl.ShowBbt(TextId(n), {});
  WrongApplyAudio();
}

void WrongUse::WrongApplyAudio() { world_.hubs().common_impl.PlayAudio("sfx", kSound, {}); }

}  // namespace game
