// Aliases on the hubs reach their owner's entry as it stands at the time of
// the call: a hook that swaps the owner's entry reaches every caller of the
// alias, and putting the kept entry back reaches them again.
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace {

using testing_support::ChapterRig;

// Left without a body, so probing something that is not a HubFn fails to compile.
template <typename Entry>
struct EntryTraits;

// Splits an entry's signature into its result and argument types. Decay turns a parameter such as
// const std::string& into a plain std::string, so the tuple owns its values.
template <typename R, typename... Args>
struct EntryTraits<game::HubFn<R(Args...)>> {
  using Result = R;
  using Arguments = std::tuple<std::decay_t<Args>...>;
  // An operation that only counts its calls.
  static std::function<R(Args...)> Counter(int& calls) {
    // Holds the counter by reference, so it must not stay installed after the counter's life ends.
    // The result is a default-built R, which a result type must allow; a void operation skips the
    // return.
    return [&calls](Args...) -> R {
      ++calls;
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
};

// Both counts must be exactly 1: 0 means the call did not reach the owner's present entry, 2 that
// it ran twice.
struct AliasRun {
  bool alias_set = false;
  int swapped_calls = 0;   // calls through the alias while the owner was swapped
  int original_calls = 0;  // calls through the alias after the kept entry was put back
};

struct AliasCase {
  std::string alias;
  // Hides the entry's signature, so aliases of different types fit into one list.
  std::function<AliasRun(game::Hubs&)> run;
};

// Installs one counter on the owner, keeps it, replaces it with a second and calls through the
// alias, then puts the first back and calls again. With a working alias the first call makes
// swapped 1 and the second makes original 1. An alias that had copied its owner's operation would
// leave both at 0.
template <typename AliasOf, typename OwnerOf>
AliasCase Probe(std::string alias, AliasOf alias_of, OwnerOf owner_of) {
  return {std::move(alias), [alias_of, owner_of](game::Hubs& hubs) {
            auto& alias_entry = alias_of(hubs);
            auto& owner = owner_of(hubs);
            using Traits = EntryTraits<std::remove_reference_t<decltype(owner)>>;
            // The argument tuple is built from the owner's signature but passed to the alias, so
            // both entries must have the very same type.
            static_assert(std::is_same_v<decltype(&alias_entry), decltype(&owner)>);
            // Plain zero and empty values are enough, because the calls are meant to land in the
            // counters, which ignore them.
            typename Traits::Arguments args{};
            const auto call = [&] {
              // The arguments are passed as named values, so entries that take a non-const
              // reference can be called too. The cast drops the result.
              std::apply([&](auto&... a) { static_cast<void>(alias_entry(a...)); }, args);
            };
            AliasRun run;
            // Read before anything is swapped, so it tells whether the alias was set in the
            // running game.
            run.alias_set = static_cast<bool>(alias_entry);
            const auto published = owner.Keep();
            int original = 0;
            int swapped = 0;
            owner = Traits::Counter(original);  // stands for the owner's own operation
            const auto kept = owner.Keep();
            owner = Traits::Counter(swapped);  // the hook's replacement
            call();
            run.swapped_calls = swapped;
            owner.PutBack(kept);
            call();
            run.original_calls = original;
            // The counters refer to locals of this function, so the published operation must be
            // back before it returns. It also leaves the hub as the next case expects it.
            owner.PutBack(published);
            return run;
          }};
}

// Turns the alias into its printed name and builds the two accessors. They return by reference,
// since a swap made on a copy of the entry would never reach the hub.
#define HUB_ALIAS(alias, owner)                                \
  Probe(                                                       \
      #alias, [](game::Hubs & h) -> auto& { return h.alias; }, \
      [](game::Hubs & h) -> auto& { return h.owner; })

// Kept by hand, so a new alias is covered only once it has a row. The last row is a chain: its
// owner, cmn.ShowBbt, is itself listed above as an alias of common_impl.ShowBbt, so putting its
// kept entry back has to work for an entry that reaches another.
std::vector<AliasCase> EveryAlias() {
  return {
      // The framework core's.
      HUB_ALIAS(cmn.AddSubscriber, common.AddSubscriber),
      HUB_ALIAS(cmn.CallEventHandler, common.CallEventHandler),
      HUB_ALIAS(cmn.GotoRoom, common.GotoRoom),
      HUB_ALIAS(cmn.GotoSubRoom, common.GotoSubRoom),
      // The rules layer's.
      HUB_ALIAS(cmn.LogEvents_IsAllProgressDone, port.IsAllProgressDone),
      HUB_ALIAS(cmn.SetEventDone, common_impl.SetEventDone),
      HUB_ALIAS(cmn.IsEventDone, common_impl.IsEventDone),
      HUB_ALIAS(cmn.IsParentEventsDone, common_impl.IsParentEventsDone),
      HUB_ALIAS(cmn.SetEventStart, common_impl.SetEventStart),
      HUB_ALIAS(cmn.IsEventStart, common_impl.IsEventStart),
      HUB_ALIAS(cmn.SetCursor, common_impl.SetCursor),
      HUB_ALIAS(cmn.Lock, common_impl.Lock),
      HUB_ALIAS(cmn.CustomLock, common_impl.CustomLock),
      HUB_ALIAS(cmn.NoteSet, common_impl.NoteSet),
      HUB_ALIAS(cmn.NoteScale, common_impl.NoteScale),
      HUB_ALIAS(cmn.NoteScaleClose, common_impl.NoteScaleClose),
      HUB_ALIAS(cmn.NoteIsClose, common_impl.NoteIsClose),
      HUB_ALIAS(cmn.ShowBbt, common_impl.ShowBbt),
      HUB_ALIAS(cmn.CheckZz, common_impl.CheckZz),
      HUB_ALIAS(cmn.MiniGameShow, common_impl.MiniGameShow),
      HUB_ALIAS(cmn.MiniGameHide, common_impl.MiniGameHide),
      HUB_ALIAS(cmn.InitHo, common_impl.InitHo),
      HUB_ALIAS(cmn.HoTaskFind, common_impl.HoTaskFind),
      HUB_ALIAS(cmn.MiniHoTaskFind, common_impl.MiniHoTaskFind),
      HUB_ALIAS(cmn.HoItemFind, common_impl.HoItemFind),
      HUB_ALIAS(cmn.SetMarkedTask, common_impl.SetMarkedTask),
      HUB_ALIAS(cmn.UnmarkTask, common_impl.UnmarkTask),
      HUB_ALIAS(cmn.IsUnmarkedTask, common_impl.IsUnmarkedTask),
      // The services layer's.
      HUB_ALIAS(cmn.AnimDelay, common_impl.AnimDelay),
      HUB_ALIAS(cmn.DelayFunc, common_impl.DelayFunc),
      HUB_ALIAS(cmn.PlayMusEnv, common_impl.PlayMusEnv),
      HUB_ALIAS(cmn.StopMusEnv, common_impl.StopMusEnv),
      HUB_ALIAS(cmn.CopyTable, common_impl.CopyTable),
      HUB_ALIAS(cmn.PlayAudio, common_impl.PlayAudio),
      HUB_ALIAS(cmn.StopAllEnv, common_impl.StopAllEnv),
      HUB_ALIAS(cmn.StopAllMus, common_impl.StopAllMus),
      HUB_ALIAS(cmn.StopAllVoc, common_impl.StopAllVoc),
      HUB_ALIAS(cmn.StopAudio, common_impl.StopAudio),
      HUB_ALIAS(cmn.AnimPlay, common_impl.AnimPlay),
      HUB_ALIAS(cmn.RoomZoom, common_impl.RoomZoom),
      // The toolkit's.
      HUB_ALIAS(ld.TableCopy, ld.Table.Copy),
      HUB_ALIAS(ld.TableEquals, ld.Table.Equals),
      HUB_ALIAS(ld.TableContains, ld.Table.Contains),
      HUB_ALIAS(ld.TableShuffle, ld.Table.Shuffle),
      HUB_ALIAS(ld.TableSum, ld.Table.Sum),
      HUB_ALIAS(ld.TableValuesCount, ld.Table.ValuesCount),
      HUB_ALIAS(ld.TableCount, ld.Table.Count),
      HUB_ALIAS(ld.StringDivide, ld.String.Divide),
      HUB_ALIAS(ld.NumberFromString, ld.String.Getnumber),
      HUB_ALIAS(ld.AnimReverse, ld.Anim.Reverse),
      HUB_ALIAS(ld.SetCursor, ld.ShCur),
      HUB_ALIAS(ld.ShowBbt, cmn.ShowBbt),
  };
}

TEST(HubAliases, EveryAliasReachesItsOwnersEntryAsItStandsAtTheCall) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  // Start-up may already have traced unset entries, so the end of the test compares with this
  // count and not with zero.
  const int unset_before = rig.LogCount("is not set");
  for (const AliasCase& c : EveryAlias()) {
    SCOPED_TRACE(c.alias);
    AliasRun run;
    // Each case runs inside the rig's Run on the live hubs, and its result is copied out so the
    // checks can follow afterwards.
    rig.Run([&] { run = c.run(rig.hubs()); });
    EXPECT_TRUE(run.alias_set);
    EXPECT_EQ(run.swapped_calls, 1) << "the swap on the owner does not reach the alias";
    EXPECT_EQ(run.original_calls, 1) << "the kept entry put back does not reach the alias";
  }
  // The published operations stand again: the start room still plays.
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
  // An unchanged count shows that no probe called an entry while it was unset.
  EXPECT_EQ(rig.LogCount("is not set"), unset_before);
}

TEST(HubAliases, AnAliasOfAnUnsetEntryIsUnsetAndTracesTheAliasName) {
  // The two entries below belong to no hub; the rig is there for the platform log that their trace
  // goes to.
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  platform::Platform& platform = rig.platform();
  game::HubFn<int(int)> owner{"owner.Twice"};
  game::HubFn<int(int)> alias{"alias.Twice"};
  alias.Reach(owner);
  EXPECT_FALSE(alias);
  // An unset entry does not fail the caller: it returns the result type's default, 0 here, and
  // traces the name used for the call, not the owner's.
  EXPECT_EQ(alias(4), 0);
  EXPECT_TRUE(platform.log().Contains("hub entry alias.Twice is not set"));
  // Published after Reach was called, yet the alias finds it, since it looks at the owner on each
  // call: 2 * 4 gives 8.
  owner = [](int v) { return 2 * v; };
  EXPECT_TRUE(alias);
  EXPECT_EQ(alias(4), 8);
  // Publishing on the alias itself ends the reach.
  alias = [](int v) { return v; };
  owner = [](int v) { return 3 * v; };
  // The alias now runs its own operation and returns 4; had it still reached the owner, the result
  // would be 12.
  EXPECT_EQ(alias(4), 4);
  // An entry cannot reach itself.
  alias.Reach(alias);
  // Reaching itself also drops the operation the alias held, so it ends up unset instead of
  // calling itself without end.
  EXPECT_FALSE(alias);
}

}  // namespace
