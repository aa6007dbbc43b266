// Random and damaged scene data: the loader must never crash, and a refused
// load must leave the scene as it was.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene_loader.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kRoom = fs::path(HOG_TEST_FIXTURES) / "scenes/levels/level1/rm_hall/scene.json";

class SceneLoaderFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hog_scene_fuzz_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    std::ifstream in(kRoom, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    room_text_ = text.str();
    ASSERT_FALSE(room_text_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Feeds one text through file reading and loading; answers whether it loaded.
  bool Feed(const std::string& text) {
    const fs::path file = dir_ / "scene.json";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before it is read back.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const std::optional<Value> tree = loader_.ReadSceneFile(file);
    return tree && Load(*tree);
  }
  // Checks the count on both outcomes. An accepted tree is deleted again, which also frees its
  // names; otherwise the next mutated copy of the room would be refused for names already taken.
  bool Load(const Value& tree) {
    const std::size_t before = scene_.Count();
    if (!loader_.LoadValue(tree, roots::kLevel)) {
      EXPECT_EQ(scene_.Count(), before);
      return false;
    }
    EXPECT_GT(scene_.Count(), before);
    scene_.DeleteAllContent();
    EXPECT_EQ(scene_.Count(), before);
    log_.Clear();
    return true;
  }

  // Fixed seed, and gtest builds a new fixture for each test, so a failing round comes back when
  // the same build runs again.
  std::mt19937 rng_{20240611};
  // Gives 0 to n - 1; for n of 0 it answers 0 without a division by zero and without a draw.
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }

  fs::path dir_;
  std::string room_text_;
  Lifetime lifetime_;
  Log log_;
  Invoker invoker_{lifetime_, log_};
  SceneGraph scene_{log_};
  ActionRegistry actions_{invoker_, log_};
  SceneLoader loader_{scene_, actions_, invoker_, log_};
};

TEST_F(SceneLoaderFuzzTest, RandomBytesNeverCrash) {
  const std::string kStarts[] = {"", "{", "[", "{\"name\":", "{\"name\":\"a\",\"kind\":"};
  for (int i = 0; i < 2000; ++i) {
    std::string text = kStarts[Below(std::size(kStarts))];
    const std::size_t length = Below(200);
    for (std::size_t k = 0; k < length; ++k) text.push_back(static_cast<char>(rng_() & 0xFF));
    Feed(text);
    log_.Clear();
  }
}

TEST_F(SceneLoaderFuzzTest, MutatedRoomFilesLoadWholeOrNotAtAll) {
  // Pieces that keep some texts close to JSON: 1e999 is too large for a double, and the last entry
  // is the six-character escape, not a raw zero byte.
  const std::string kTokens[] = {
      "{",    "}",      "[",     "]",    ",",        ":",        "\"",
      "null", "-1",     "1e999", "true", "\"name\"", "\"kind\"", "\"children\"",
      "0.5",  "\\u0000"};
  int loaded = 0;
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = room_text_;
    const std::size_t edits = 1 + Below(4);
    for (std::size_t e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = Below(text.size());
      switch (Below(4)) {
        case 0:
          text[at] = static_cast<char>(rng_() & 0xFF);
          break;
        case 1:
          text.erase(at, 1 + Below(16));
          break;
        case 2:
          text.insert(at, kTokens[Below(std::size(kTokens))]);
          break;
        default:
          text.insert(at, text.substr(Below(text.size()), Below(64)));
          break;
      }
    }
    (Feed(text) ? loaded : refused)++;
  }
  // Both outcomes were reached, so the checks above ran on either side.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

// Replaces one value somewhere in the tree by a value of a random shape.
void Mutate(Value& v, std::mt19937& rng, int depth = 0) {
  // Goes one level down with a chance of three in four, so about a quarter of the calls on a whole
  // room replace the root itself. Plain values, empty containers and depth 16 end the descent.
  if (v.is_structured() && !v.empty() && rng() % 4 != 0 && depth < 16) {
    auto it = v.begin();
    std::advance(it, rng() % v.size());
    Mutate(*it, rng, depth + 1);
    return;
  }
  // Names the room already uses can give duplicates, other entries fit one field and break
  // another, and 4294967296 is 2 to the power 32, one more than 32 bits hold.
  const Value kShapes[] = {nullptr,
                           true,
                           -3,
                           1.5,
                           "",
                           "spr_hall_back",
                           "rm_hall",
                           Value::array(),
                           Value::object(),
                           Value::array({1, 2}),
                           Value{{"name", "spr_new"}, {"kind", "spr"}},
                           4294967296LL};
  v = kShapes[rng() % std::size(kShapes)];
}

TEST_F(SceneLoaderFuzzTest, StructurallyDamagedTreesLoadWholeOrNotAtAll) {
  const Value room = Value::parse(room_text_);
  int loaded = 0;
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    Value tree = room;
    // Goes straight to Load, without a file: the damage is in the shape, not the text. One to
    // three replacements are made, and a later one may overwrite an earlier.
    for (std::size_t e = 1 + Below(3); e > 0; --e) Mutate(tree, rng_);
    (Load(tree) ? loaded : refused)++;
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace platform
