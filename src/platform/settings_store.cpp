/*
 * Keeps the settings in memory, filled once by the constructor from the file, else its backup,
 * else the defaults. Apply moves the known fields out of the parsed document and keeps the
 * remainder in extra_, from which Save starts, so unknown fields survive a round trip. The setters
 * check and change memory only; nothing reaches the settings file until Save is called.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/atomic_file.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The same test that ReadSettingsFile applies, so text that passes here also counts as settings
// when read back.
bool IsSettingsText(std::string_view text) {
  const std::optional<Value> v = ParseStored(text);
  return v && v->is_object();
}

// None stands for missing, unreadable, unparsable and not a record alike; Load asks Exists to tell
// a missing file from a damaged one.
std::optional<Value> ReadSettingsFile(const fs::path& file) {
  // A file too large to be the settings is refused unread, as damaged.
  const std::optional<std::string> text = ReadStoredFile(file).text;
  if (!text) return std::nullopt;
  std::optional<Value> v = ParseStored(*text);
  if (!v || !v->is_object()) return std::nullopt;
  return v;
}

// The link itself is looked at, not its target, so a dangling link counts as existing. With the
// error code, a failed lookup does not throw.
bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

// Both ends are included. The type is tested first because converting a text or a record to double
// would throw.
bool InRange(const Value& v, double lo, double hi) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return d >= lo && d <= hi;
}

}  // namespace

SettingsStore::SettingsStore(Log& log, fs::path file)
    : log_(log), file_(std::move(file)), device_(DefaultDevice()) {
  // The defaults must be in place before Load, since Apply overwrites only what it finds valid.
  // Filling every channel here is also what lets Volume index without a lookup test.
  volume_ = Value::object();
  for (std::string_view c : kChannels) volume_[std::string(c)] = 1.0;
  RemoveStaleTemporaries(file_, log_);
  Load();
}

Value SettingsStore::DefaultDevice() {
  return {{"platform", "pc"}, {"device", "desktop"}, {"model", ""}, {"os_version", ""}};
}

void SettingsStore::Load() {
  if (std::optional<Value> doc = ReadSettingsFile(file_)) {
    Apply(std::move(*doc));
    return;
  }
  const fs::path bak = BackupPath(file_);
  if (Exists(file_)) {
    log_.Write(fmt::format("settings: {} is damaged", ForTrace(file_)));
    MoveAside(file_, log_);
  }
  // A missing main file comes here too, without the damage line, so a backup alone is enough to
  // restore the settings. It is only applied in memory; the next Save writes the main file.
  if (std::optional<Value> doc = ReadSettingsFile(bak)) {
    log_.Write(fmt::format("settings: using the backup of {}", ForTrace(file_)));
    Apply(std::move(*doc));
    return;
  }
  if (Exists(bak)) {
    log_.Write(fmt::format("settings: the backup {} is damaged", ForTrace(bak)));
    MoveAside(bak, log_);
  }
  log_.Write(fmt::format("settings: no usable {}; using the defaults", ForTrace(file_)));
}

// Each known key is taken out of the document even if its value is wrong, so a bad value does not
// linger in extra_. A new field needs a line here and one in Save: read only here, it would vanish
// from the file at the next write.
void SettingsStore::Apply(Value doc) {
  auto take = [&doc](const char* key) -> std::optional<Value> {
    const auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    // The value is moved out before the erase, which makes the iterator invalid.
    Value v = std::move(*it);
    doc.erase(it);
    return v;
  };
  auto wrong = [this](std::string_view key) {
    log_.Write(fmt::format("settings: '{}' has a wrong value; using its default", key));
  };
  auto read_bool = [&](const char* key, bool& field) {
    const std::optional<Value> v = take(key);
    if (!v) return;
    if (v->is_boolean())
      field = v->get<bool>();
    else
      wrong(key);
  };
  auto read_object = [&](const char* key, Value& field) {
    std::optional<Value> v = take(key);
    if (!v) return;
    if (v->is_object())
      field = std::move(*v);
    else
      wrong(key);
  };
  read_bool("fullscreen", fullscreen_);
  read_bool("widescreen", widescreen_);
  read_bool("system_cursor", system_cursor_);
  read_bool("refuse_screen_mode", refuse_screen_mode_);
  if (const std::optional<Value> v = take("performance_mode")) {
    // Only whole numbers pass: 1.0 and true are refused.
    if (v->is_number_integer() && (*v == 0 || *v == 1))
      performance_mode_ = v->get<int>();
    else
      wrong("performance_mode");
  }
  if (const std::optional<Value> v = take("gamma")) {
    if (InRange(*v, kMinGamma, kMaxGamma))
      gamma_ = v->get<double>();
    else
      wrong("gamma");
  }
  if (std::optional<Value> v = take("volume")) {
    if (!v->is_object()) {
      wrong("volume");
    } else {
      for (std::string_view c : kChannels) {
        const std::string key(c);
        const auto it = v->find(key);
        if (it == v->end()) continue;
        if (InRange(*it, 0.0, 1.0))
          volume_[key] = it->get<double>();
        else
          wrong("volume." + key);
        // Erased whether valid or not, or the loop below would copy a refused value over the
        // default. From {sfx: 0.4, env: 3, x: 1}, sfx becomes 0.4, env stays 1.0 with a trace
        // line, and x is kept as it is.
        v->erase(it);
      }
      for (auto& [key, other] : v->items()) volume_[key] = other;
    }
  }
  if (std::optional<Value> v = take("consent")) consent_ = std::move(*v);
  read_object("device", device_);
  read_object("bridge_answers", bridge_answers_);
  extra_ = std::move(doc);
}

bool SettingsStore::ChannelKnown(std::string_view channel) const {
  if (std::find(kChannels.begin(), kChannels.end(), channel) != kChannels.end()) return true;
  log_.Write(fmt::format("settings: no volume channel '{}'", ForTrace(channel)));
  return false;
}

double SettingsStore::Volume(std::string_view channel) const {
  if (!ChannelKnown(channel)) return 0.0;
  return volume_[std::string(channel)].get<double>();
}

bool SettingsStore::SetVolume(std::string_view channel, double volume) {
  if (!ChannelKnown(channel)) return false;
  // The clamp would let NaN through, so it is stopped here; infinities are refused too, not
  // clamped.
  if (!std::isfinite(volume)) {
    log_.Write(fmt::format("settings: volume of '{}' refused: not a number", ForTrace(channel)));
    return false;
  }
  volume_[std::string(channel)] = std::clamp(volume, 0.0, 1.0);
  return true;
}

bool SettingsStore::SetGamma(double gamma) {
  if (!std::isfinite(gamma)) {
    log_.Write("settings: gamma refused: not a number");
    return false;
  }
  gamma_ = std::clamp(gamma, kMinGamma, kMaxGamma);
  return true;
}

bool SettingsStore::SetPerformanceMode(int mode) {
  if (mode != 0 && mode != 1) {
    log_.Write(fmt::format("settings: performance mode {} refused", mode));
    return false;
  }
  performance_mode_ = mode;
  return true;
}

// True means refused, and the callers then return before changing anything.
bool SettingsStore::ScreenModeRefused(std::string_view which) const {
  if (!refuse_screen_mode_) return false;
  log_.Write(fmt::format("settings: {} change refused", which));
  return true;
}

bool SettingsStore::SetFullscreen(bool on) {
  if (ScreenModeRefused("full-screen")) return false;
  fullscreen_ = on;
  return true;
}

bool SettingsStore::SetWidescreen(bool on) {
  if (ScreenModeRefused("wide-screen")) return false;
  widescreen_ = on;
  return true;
}

bool SettingsStore::SetDevice(Value device) {
  if (!device.is_object()) {
    log_.Write("settings: device refused: not a record");
    return false;
  }
  device_ = std::move(device);
  return true;
}

bool SettingsStore::SetBridgeAnswers(Value answers) {
  if (!answers.is_object()) {
    log_.Write("settings: bridge answers refused: not a record");
    return false;
  }
  bridge_answers_ = std::move(answers);
  return true;
}

bool SettingsStore::Save() {
  Value doc = extra_;
  doc["fullscreen"] = fullscreen_;
  doc["widescreen"] = widescreen_;
  doc["system_cursor"] = system_cursor_;
  doc["performance_mode"] = performance_mode_;
  doc["gamma"] = gamma_;
  doc["volume"] = volume_;
  doc["consent"] = consent_;
  doc["device"] = device_;
  doc["bridge_answers"] = bridge_answers_;
  doc["refuse_screen_mode"] = refuse_screen_mode_;
  // An unchanged file counts as a successful save.
  if (HoldsStored(file_, doc)) return true;
  return WriteFileAtomic(file_, DumpStored(doc, log_), log_, IsSettingsText);
}

}  // namespace platform
