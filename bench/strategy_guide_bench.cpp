// The guide's first opening in a module world: the document read from disk,
// parsed and turned into the model, over a four-chapter, 200-page guide.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "platform/guide_reader.h"

namespace {
namespace fs = std::filesystem;

// Builds 4 chapters of 50 pages, each page with four items and the remainder of its number by 7 in
// images: page 7 has none, page 13 has six. Image names start again on each page, so a chapter
// uses at most six different ones.
std::string GeneratedGuide() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<guide>\n<toc header=\"Guide\">";
  for (int c = 1; c <= 4; ++c) xml += fmt::format("<entry>Chapter {}</entry>", c);
  xml += "</toc>\n";
  for (int c = 1; c <= 4; ++c) {
    xml += fmt::format("<chapter header=\"Chapter {}\">\n", c);
    for (int p = 1; p <= 50; ++p) {
      xml += "<page>";
      for (int i = 1; i <= 4; ++i)
        xml += fmt::format(
            "<item>Step {} of page {}: take the item from the zone and use it on the door "
            "of the next room.</item>",
            i, p);
      for (int i = 1; i <= (p % 7); ++i)
        xml += fmt::format("<image src=\"ch{}_{:02}.png\"/>", c, i);
      xml += "</page>\n";
    }
    xml += "</chapter>\n";
  }
  return xml + "</guide>\n";
}

// The process id in the folder name keeps runs at the same time apart. The root stands in for the
// assets folder: the guide is written below it without the "assets/" that the path given to the
// reader starts with.
void BM_GuideFirstOpening(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / fmt::format("hog-guide-bench-{}", ::getpid());
  fs::create_directories(root / "strategy_guide");
  std::ofstream(root / "strategy_guide" / "guide_en.xml") << GeneratedGuide();
  platform::Log log;
  for (auto _ : state) {
    const auto tree = platform::ReadGuide(root, "assets/strategy_guide/guide_en.xml", log);
    game::GuideModel model =
        game::BuildGuideModel(*tree, game::GuideImageFolder("assets/strategy_guide/guide"), log);
    benchmark::DoNotOptimize(model);
  }
  // A fixed figure, 4 chapters times 50 pages, to be changed together with the loops of the
  // generator.
  state.counters["pages"] = 200;
  fs::remove_all(root);
}
BENCHMARK(BM_GuideFirstOpening)->Unit(benchmark::kMillisecond);

}  // namespace
