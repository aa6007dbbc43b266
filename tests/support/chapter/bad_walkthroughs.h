#pragma once
// Walkthrough files that the loader must refuse, each with the one trace
// line it writes (the file is "levels/level1/walkthrough.json"); shared by
// the loader's own test and the chapter start's.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct BadWalkthrough {
  std::string label;
  // The file's text; none: no file at all.
  std::optional<std::string> text;
  std::string trace;
};

inline std::string WalkthroughRows(const std::string& rows) { return "{\"rows\": [" + rows + "]}"; }

inline const std::vector<BadWalkthrough>& BadWalkthroughs() {
  static const std::vector<BadWalkthrough> files = {
      {"duplicate", WalkthroughRows(R"({"event": "a", "place": "rm_x", "prerequisites": []},
                          {"event": "a", "place": "rm_x", "prerequisites": []})"),
       "walkthrough levels/level1/walkthrough.json row 2 'a': duplicate event (first in row 1)"},
      {"unknown_prerequisite",
       WalkthroughRows(R"({"event": "a", "place": "rm_x", "prerequisites": ["b"]})"),
       "walkthrough levels/level1/walkthrough.json row 1 'a': unknown prerequisite 'b'"},
      {"two_event_cycle", WalkthroughRows(R"({"event": "r", "place": "rm_x", "prerequisites": []},
                          {"event": "a", "place": "rm_x", "prerequisites": ["b"]},
                          {"event": "b", "place": "rm_x", "prerequisites": ["a"]})"),
       "walkthrough levels/level1/walkthrough.json row 2 'a': cycle a -> b -> a"},
      {"three_event_cycle",
       WalkthroughRows(R"({"event": "c", "place": "rm_x", "prerequisites": ["r", "a"]},
                          {"event": "r", "place": "rm_x", "prerequisites": []},
                          {"event": "a", "place": "rm_x", "prerequisites": ["b"]},
                          {"event": "b", "place": "rm_x", "prerequisites": ["c"]})"),
       "walkthrough levels/level1/walkthrough.json row 1 'c': cycle c -> a -> b -> c"},
      {"empty_beside_a_name",
       WalkthroughRows(R"({"event": "a", "place": "rm_x", "prerequisites": []},
                          {"event": "b", "place": "rm_x", "prerequisites": ["", "a"]})"),
       "walkthrough levels/level1/walkthrough.json row 2 'b': '' beside other prerequisites"},
      {"unknown_field",
       WalkthroughRows(
           R"({"event": "a", "place": "rm_x", "prerequisites": [], "prerequisits": []})"),
       "walkthrough levels/level1/walkthrough.json row 1 'a': unknown field 'prerequisits'"},
      {"wrong_type", WalkthroughRows(R"({"event": "a", "place": 3, "prerequisites": []})"),
       "walkthrough levels/level1/walkthrough.json row 1 'a': 'place' is not text"},
      // Only a field left out means "no list"; null is no list value.
      {"null_prerequisites",
       WalkthroughRows(R"({"event": "a", "place": "rm_x", "prerequisites": null})"),
       "walkthrough levels/level1/walkthrough.json row 1 'a': 'prerequisites' is not a list"},
      {"name_outside_the_letters",
       WalkthroughRows(R"({"event": "a", "place": "rm_X", "prerequisites": []})"),
       "walkthrough levels/level1/walkthrough.json row 1 'a': 'place' name 'rm_X' is outside "
       "[a-z0-9_]"},
      {"no_rows", WalkthroughRows(""),
       "walkthrough levels/level1/walkthrough.json row 0 '': no rows"},
      {"not_json", std::string("{\"rows\": [{\"event\": "),
       "walkthrough levels/level1/walkthrough.json row 0 '': the file does not load"},
      {"missing_file", std::nullopt,
       "walkthrough levels/level1/walkthrough.json row 0 '': the file does not load"},
  };
  return files;
}

// Chapter 1's shipped walkthrough with one row changed or added: the file
// loads, and one chapter rule refuses it.
struct RuleBreakingCopy {
  std::string label;
  // The row that replaces the row of its event, or joins the file's end.
  nlohmann::json row;
};

inline const std::vector<RuleBreakingCopy>& RuleBreakingCopies() {
  using Json = nlohmann::json;
  auto row = [](const char* event, const char* place, std::vector<std::string> needs) {
    return Json{{"event", event}, {"place", place}, {"prerequisites", needs}};
  };
  static const std::vector<RuleBreakingCopy> copies = {
      {"a dead row", row("get_ghostlamp", "rm_mediumsstudy", {"opn_mediumsstudy"})},
      {"a use before its get", row("use_keycard", "rm_mediumsstudy", {"opn_mediumsstudy"})},
      {"a use before the win that rewards its item",
       row("use_topazlilyofthevalley", "rm_mediumsstudy", {"opn_mediumsstudy"})},
      {"a use before the step that hands its item over",
       row("use_landmap", "inv_ipspellofpresence", {"get_ipspellofpresence"})},
  };
  return copies;
}

}  // namespace testing_support
