/*
 * Turns a resource name into checked animation data and puts it on a scene object. The name
 * becomes a path under the assets root, the file there is parsed into a struct, and the struct's
 * values are copied to the object.
 */
#include "game/shared/anim_resources.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "platform/asset_path.h"
#include "platform/bounded_json.h"
#include "platform/platform.h"

namespace game {

namespace {

constexpr int kMaxDepth = 8;
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
// Lies well inside the range of int, so a count that passes this limit can be cast without
// overflow.
constexpr double kMaxFrames = 1e6;

// A missing, non-numeric or non-finite value becomes 0 and does not reject the resource, unlike a
// bad frame count. Negative numbers pass unchanged.
double ReadSize(const platform::Value& data, const char* key) {
  const platform::Value v = data.value(key, platform::Value(0.0));
  if (!v.is_number()) return 0.0;
  const double d = v.get<double>();
  return std::isfinite(d) ? d : 0.0;
}

}  // namespace

std::optional<std::filesystem::path> AnimResourceFile(const std::filesystem::path& assets_root,
                                                      std::string_view res) {
  const auto rel = platform::RelativeAssetPath(res);
  if (!rel || rel->empty()) return std::nullopt;
  std::filesystem::path file = assets_root / *rel;
  // Appends to the file name itself: "anm_hint" becomes "anm_hint.anim.json", where /= would add a
  // directory level.
  file += anim_resources::kFileSuffix;
  return file;
}

std::optional<AnimResource> LoadAnimResource(const std::filesystem::path& assets_root,
                                             std::string_view res) {
  const auto file = AnimResourceFile(assets_root, res);
  return file ? LoadAnimResourceFile(*file) : std::nullopt;
}

std::optional<AnimResource> LoadAnimResourceFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!platform::IsRegularFile(file)) return std::nullopt;
  const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
  // The size is tested before the whole file is read into memory.
  if (ec || bytes > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const platform::BoundedJson parsed = platform::ParseBoundedJson(text, kMaxDepth);
  if (!parsed.value || !parsed.value->is_object()) return std::nullopt;
  const platform::Value& data = *parsed.value;
  const platform::Value frames = data.value("frames", platform::Value());
  if (!frames.is_number()) return std::nullopt;
  const double count = frames.get<double>();
  if (!std::isfinite(count) || count < 1 || count > kMaxFrames) return std::nullopt;
  AnimResource out;
  // Fractions are cut off, so 24.9 frames become 24.
  out.frames = static_cast<int>(count);
  const platform::Value functions = data.value("functions", platform::Value::object());
  // A value of another type leaves the default empty table in place.
  if (functions.is_object()) out.functions = functions;
  out.width = ReadSize(data, "width");
  out.height = ReadSize(data, "height");
  out.drawoff_x = ReadSize(data, "drawoff_x");
  out.drawoff_y = ReadSize(data, "drawoff_y");
  return out;
}

bool ApplyAnimResource(platform::Platform& platform, std::string_view object, std::string_view res) {
  platform::SceneGraph& scene = platform.scene();
  platform::Object* o = scene.Find(object);
  if (!o) return false;
  // Set before loading, so on failure the object keeps the new name while the frame and box
  // assignments below are skipped.
  scene.SetParam(object, "res", std::string(res));
  const std::optional<AnimResource> data = LoadAnimResource(platform.AssetsRoot(), res);
  if (!data) {
    platform.log().Write(fmt::format("anim: resource '{}' of '{}' has no animation data",
                                     platform::ForTrace(res), object));
    return false;
  }
  o->anim_frames = data->frames;
  o->anim_functions = data->functions;
  using platform::Num;
  scene.SetNum(*o, Num::width, data->width);
  scene.SetNum(*o, Num::height, data->height);
  scene.SetNum(*o, Num::drawoff_x, data->drawoff_x);
  scene.SetNum(*o, Num::drawoff_y, data->drawoff_y);
  return true;
}

}  // namespace game
