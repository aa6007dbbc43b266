#pragma once
// `hog --help`: the options of the command line, printed instead of a run.
#include <string>
#include <vector>

namespace app {

// True when the arguments hold "--help" or "-h".
bool AsksForHelp(const std::vector<std::string>& args);

// The text that `--help` prints, with the start points that --start takes.
std::string UsageText(const std::vector<std::string>& start_points);

}  // namespace app
