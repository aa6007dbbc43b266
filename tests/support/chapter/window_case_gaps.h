#pragma once
// What the window-case checks share: a chapter's puzzles or games that its
// row gives no window case, split into those the row sets aside with why
// (each noted in the test's output) and those it misses; and the notes the
// row keeps for what has a case since or does not exist, which would let a
// case be dropped unseen.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct WindowCaseGaps {
  std::vector<std::string> missing;
  std::vector<std::string> stale;
};

inline WindowCaseGaps GapsOfWindowCases(const std::vector<std::string>& without_case,
                                        const std::map<std::string, std::string>& set_aside) {
  WindowCaseGaps gaps;
  for (const std::string& name : without_case) {
    if (const auto why = set_aside.find(name); why != set_aside.end())
      std::cout << "[ NOTE ] " << name << " is not won from the screen yet: " << why->second
                << "\n";
    else
      gaps.missing.push_back(name);
  }
  for (const auto& [name, why] : set_aside)
    if (std::find(without_case.begin(), without_case.end(), name) == without_case.end())
      gaps.stale.push_back(name);
  return gaps;
}

// One name a line, for a failure's message.
inline std::string JoinedCaseNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += "\n  " + name;
  return out;
}

}  // namespace testing_support
