#pragma once
// `hog --help`: the options of the command line, printed instead of a run.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// True when the arguments hold "--help" or "-h".
bool AsksForHelp(const std::vector<std::string>& args);

// The text that `--help` prints.
std::string_view UsageText();

}  // namespace app
