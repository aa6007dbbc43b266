// Every kind of trace the game writes, fed each character that must never
// reach the log as it is: each gives printable lines with the character
// escaped where it stood.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs.h"
#include "game/toolkit/value_text.h"
#include "support/framework/framework_rig.h"
#include "support/platform/unsafe_text.h"

namespace {

using platform::Value;
using testing_support::FrameworkRig;

struct TraceKind {
  const char* label;
  // Must lead to at least one log line that holds the text; a kind that writes nothing fails the
  // test.
  std::function<void(FrameworkRig&, const std::string&)> write;
};

// Built on the first call and shared afterwards. A new way of writing to the log needs its own row
// here to be covered.
const std::vector<TraceKind>& TraceKinds() {
  static const std::vector<TraceKind> kinds = {
      {"log", [](FrameworkRig& rig, const std::string& text) { rig.platform().log().Write(text); }},
      {"typed trace", [](FrameworkRig& rig,
                         const std::string& text) { rig.world().hubs().common.LogTrace(4, text); }},
      {"stamped trace",
       [](FrameworkRig& rig, const std::string& text) {
         // The text goes in as a plain value and as both key and value of an object, so escaping
         // has to work for keys as well.
         rig.world().hubs().cmn.LogTrace({Value(text), Value{{text, text}}});
       }},
      {"toolkit trace",
       [](FrameworkRig& rig, const std::string& text) {
         // As the toolkit's LogTrace writes it (its hub is set in chapter worlds).
         rig.platform().log().Write(game::toolkit::TraceText({Value(text), Value{{text, text}}}));
       }},
      {"hub trace", [](FrameworkRig&, const std::string& text) { game::HubTrace(text); }},
      {"scene trace",
       [](FrameworkRig& rig, const std::string& text) {
         // No scene object has this name, and the trace about the failed lookup is what carries
         // the text.
         rig.platform().scene().SetNum(text, platform::Num::alp, 1.0);
       }},
      {"input trace",
       [](FrameworkRig& rig, const std::string& text) { rig.platform().injector().Click(text); }},
      {"profile trace",
       [](FrameworkRig& rig, const std::string& text) {
         // No such profile was added, so the request is refused and its trace quotes the name.
         rig.platform().profiles().SetCurrent(text);
       }},
  };
  return kinds;
}

// The typed trace is tied to cheats, so the device has to allow them, besides the compile-time
// switch checked in the test.
platform::DeviceProfile CheatEditorDevice() {
  platform::DeviceProfile d = testing_support::DesktopDevice();
  d.cheat_build = true;
  d.editor_build = true;
  return d;
}

TEST(TraceKinds, EachUnsafeCharacterIsEscapedInEveryKindOfTrace) {
  FrameworkRig rig(CheatEditorDevice());
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  for (const TraceKind& kind : TraceKinds()) {
    // Without compiled cheats this kind has no line to show, and the check for a non-empty log
    // would fail.
    if (std::string(kind.label) == "typed trace" && !testing_support::kCheatsCompiled) continue;
    for (const testing_support::UnsafeText& t : testing_support::UnsafeTexts()) {
      SCOPED_TRACE(std::string(kind.label) + " " + t.escaped);
      rig.platform().log().Clear();
      // The letters on both sides pin the place. For a line break the log must hold a, backslash,
      // n, b in a row; a character dropped or moved elsewhere would not match.
      kind.write(rig, "a" + t.raw + "b");
      const std::vector<std::string>& lines = rig.platform().log().Lines();
      ASSERT_FALSE(lines.empty());
      bool quoted = false;
      for (const std::string& line : lines) {
        EXPECT_TRUE(testing_support::AllPrintableAscii(line)) << line;
        // Every line must be printable, but only one has to quote the text, since a call may write
        // further lines around it.
        quoted = quoted || line.find("a" + t.escaped + "b") != std::string::npos;
      }
      EXPECT_TRUE(quoted) << lines.front();
    }
  }
}

}  // namespace
