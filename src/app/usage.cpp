/*
 * Keeps the help text of the command line as one fmt format string, tells whether the arguments
 * ask for it, and fills in the start points. Neither function touches an engine or the disk, so
 * both can run before anything is set up. The text goes through fmt as a whole, so a literal brace
 * added to it must be doubled, and a second {} would need a second argument.
 */
#include "app/usage.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace app {

namespace {

// {} is the list of start points.
constexpr std::string_view kUsage = R"(Usage: hog [options]

With no options, hog opens the game's window: the start-up screens, then the
main menu, where a new player makes a profile and starts chapter 1 with Play.

  --data-dir DIR          player data (profiles, settings, the log) in DIR
                          (default: $XDG_DATA_HOME/hog or ~/.local/share/hog)
  --assets DIR            the assets folder (default: assets/ of the sources)
  --platform P --device D simulate a phone or tablet (pc|ios|android,
                          desktop|tablet|phone); also --model M,
                          --os-version V, --screen WxH
  --start POINT [PARAM]   developer start at a start point, with --cheat only
                          (a chapter needs a current profile; without one the
                          menu asks for it); start points: {}
  --cheat                 developer keys, console and cheats (off without it;
                          only in a build made with them)
  --editor                editor build; with --cheat the developer's console set-up
  --scene FILE            load scene data under the level root before running
  --seconds N             stop after N seconds
  --headless              no window and no sound (runs 1 s unless --seconds)
  --screenshot FILE       with --headless: write a PNG of the last frame
  --native-show NAME      open that port dialog once the port layer is up (repeatable)
  --seed N                the random source's seed
  --verbose               echo the log on the terminal
  --help                  this text

A picture of the study without a display, for a data folder with a profile:
  hog --headless --data-dir DIR --cheat --start level1 --seconds 10 --screenshot study.png
)";

}  // namespace

// Matches whole arguments at any position, so "--help" counts even where it stands as another
// option's value; an empty list gives false.
bool AsksForHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// The names are joined in the order given: "menu" and "level1" end the --start entry with "start
// points: menu, level1". An empty list leaves nothing after the colon.
std::string UsageText(const std::vector<std::string>& start_points) {
  return fmt::format(kUsage, fmt::join(start_points, ", "));
}

}  // namespace app
