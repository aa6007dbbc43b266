/*
 * Wires achievements, collectibles and the bonus room to the rest of the game along two paths.
 * Typed callers go through function entries on the `common_impl` hub, while callers that know just
 * a name go through operations taking a loose argument list. Both paths end in the same three
 * member objects, so state changed through one is seen through the other. The lambdas hold `this`
 * or references to those members, so this object has to outlive whatever still calls them.
 */
#include "game/levels/common/services/progress_services.h"

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;
using OptName = std::optional<std::string>;

// Sets up calls without touching play state; the per-start reset is left to Init, which can
// therefore run again without publishing anew.
void ProgressServices::Publish(const GameModule::OperationDefiner& define) {
  PublishAchievements();
  PublishCollectibles();
  CommonImpl& hub = context_.hubs().common_impl;
  hub.EnterBonusRm = [this](const std::string& room) { bonus_.EnterBonusRm(room); };
  hub.ExitBonusRm = [this] { bonus_.ExitBonusRm(); };
  DefineOperations(define);
}

// Capturing the reference `a` by reference binds to the member itself, not to the local name, so
// the entries stay valid after this method returns.
void ProgressServices::PublishAchievements() {
  CommonImpl& hub = context_.hubs().common_impl;
  Achievements& a = achievements_;
  hub.PassingMgStart = [&a](const OptName& name) { a.PassingMgStart(name); };
  hub.PassingMgStop = [&a](const OptName& name) { a.PassingMgStop(name); };
  hub.PassingMgWin = [&a](const OptName& name) { a.PassingMgWin(name); };
  hub.PassingHoStart = [&a](const OptName& place) { a.PassingHoStart(place); };
  hub.PassingHoStop = [&a](const OptName& place) { a.PassingHoStop(place); };
  hub.PassingHoCheck = [&a](const OptName& place) { a.PassingHoCheck(place); };
  hub.PassingHoWin = [&a](const OptName& place) { a.PassingHoWin(place); };
  hub.PassingSecretWin = [&a] { a.PassingSecretWin(); };
  hub.PassingSuperPuzzleWin = [&a](const OptName& name) { a.PassingSuperPuzzleWin(name); };
  hub.PassingHardCoreWin = [&a] { a.PassingHardCoreWin(); };
  hub.CountHardMode = [&a](int mode) { a.CountHardMode(mode); };
  hub.GetNameAchiev = [&a](int slot) { return a.GetNameAchiev(slot); };
  hub.GetPosAchiev = [&a](const std::string& name) { return a.GetPosAchiev(name); };
}

void ProgressServices::PublishCollectibles() {
  CommonImpl& hub = context_.hubs().common_impl;
  Collectibles& c = collectibles_;
  hub.IsGetCollect2 = [&c](const std::optional<Value>& n) { return c.IsGetCollect2(n); };
  hub.GetCollect2 = [&c](int n, const CollectOptions& options) { c.GetCollect2(n, options); };
  hub.GetCollectItem = [&c](const std::string& event) { c.GetCollectItem(event); };
  hub.IsCollectEventDone = [&c](const std::string& event) { return c.IsCollectEventDone(event); };
  hub.Collectibles2Load = [&c] { c.Collectibles2Load(); };
  hub.SetCollectEventDone = [&c] { c.SetCollectEventDone(); };
  // `end` arrives by value, so moving it on gives up the lambda's own copy and leaves the caller's
  // function alone.
  hub.PlayEffectHO = [&c](const std::string& object, std::function<void()> end,
                          const HoEffectOptions& options) {
    c.PlayEffectHO(object, std::move(end), options);
  };
}

// What the HUD panels, the mode change, the room sprites and the bonus
// screens call by name.
void ProgressServices::DefineOperations(const GameModule::OperationDefiner& define) {
  Achievements& a = achievements_;
  // The optional text goes on as it is, so a call without a name still reaches the method, as it
  // does through the hub entry.
  define("PassingHoStart", [&a](const Value& args) { a.PassingHoStart(TextArg(args, 0)); });
  define("PassingHoStop", [&a](const Value& args) { a.PassingHoStop(TextArg(args, 0)); });
  define("PassingHoWin", [&a](const Value& args) { a.PassingHoWin(TextArg(args, 0)); });
  define("PassingMgWin", [&a](const Value& args) { a.PassingMgWin(TextArg(args, 0)); });
  define("PassingSecretWin", [&a](const Value&) { a.PassingSecretWin(); });
  define("ShowAchievementPart", [&a](const Value& args) {
    // ShowAchievementPart needs a real string, so without a text argument the operation does
    // nothing.
    if (auto name = TextArg(args, 0)) a.ShowAchievementPart(*name);
  });
  define("CountHardMode", [&a](const Value& args) {
    if (auto mode = NumberArg(args, 0)) a.CountHardMode(static_cast<int>(*mode));
  });
  Collectibles& c = collectibles_;
  // Arguments are number, sprite, count: (4, "leaf", 2) becomes GetCollect2(4, {sprite "leaf",
  // count 2}). Without the number nothing happens; a missing sprite or count stays unset instead
  // of turning into "" or 0. Fractions are cut off, so a count of 2.9 is 2.
  define("GetCollect2", [&c](const Value& args) {
    const auto n = NumberArg(args, 0);
    const auto count = NumberArg(args, 2);
    if (n)
      c.GetCollect2(static_cast<int>(*n),
                    {.sprite = TextArg(args, 1),
                     .count = count ? std::optional<int>(static_cast<int>(*count)) : std::nullopt});
  });
  define("GetCollectItem", [&c](const Value& args) {
    if (auto event = TextArg(args, 0)) c.GetCollectItem(*event);
  });
  define("EnterBonusRm", [this](const Value& args) {
    if (auto room = TextArg(args, 0)) bonus_.EnterBonusRm(*room);
  });
  define("ExitBonusRm", [this](const Value&) { bonus_.ExitBonusRm(); });
}

// Collectibles get no reset here; a new per-start field in them would need its own call.
void ProgressServices::Init() {
  achievements_.Reset();
  bonus_.Reset();
}

}  // namespace game
