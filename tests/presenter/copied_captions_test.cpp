// A copy a game lays on a board while playing, "<template>_<row>_<col>",
// reads as its template's caption; a name of its own wins, and a name with
// one number, or with no template in the text table, reads nothing of one.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene_graph.h"
#include "platform/string_tables.h"
#include "presenter/placeholder_captions.h"
#include "support/platform/temp_dir.h"

namespace presenter {
namespace {

using platform::ObjectKind;

TEST(CopiedCaptionsTest, ABoardsCopyReadsAsItsTemplate) {
  testing_support::TempDir dir;
  const std::filesystem::path table = dir.path() / "strings.json";
  std::ofstream(table) << R"({"lbl_spr_board_chip_2": "Two", "lbl_obj_board_cell": "",
                              "lbl_spr_board_chip_2_1_1": "Own words"})";
  platform::Log log;
  platform::StringTables strings(log);
  ASSERT_TRUE(strings.Load(table));
  platform::SceneGraph scene(log);
  struct Case {
    const char* name;
    std::optional<std::string> reads;
  };
  const Case cases[] = {
      {"spr_board_chip_2_3_4", "Two"},        // the template's words
      {"obj_board_cell_3_4", ""},             // an empty caption: nothing named
      {"spr_board_chip_2_1_1", "Own words"},  // its own caption first
      {"spr_board_chip_2_7", std::nullopt},   // one number is no place on a board
      {"spr_board_light_3_4", std::nullopt},  // a template without words
      {"spr_board_chip_2_3_x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Object* o = scene.Create(ObjectKind::Spr, c.name, platform::roots::kLevel);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(CaptionOf(strings, *o), c.reads);
  }
}

}  // namespace
}  // namespace presenter
