#pragma once
// Configuration values and tables of the game, read from one JSON file.
// Keys may be dotted: "recharge.hint.casual" finds {"recharge": {"hint":
// {"casual": 45}}}, and a key that itself holds a dot ("moregames_url.premium")
// is found as written.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

class Config {
 public:
  static constexpr double kDefaultRecharge = 60.0;
  static constexpr int kDefaultInventorySlots = 7;
  static constexpr std::string_view kDefaultProjectVersion = "1.0.0";

  explicit Config(Log& log) : log_(log) {}

  // Replaces the configuration by the file's; a missing or damaged file keeps
  // what was loaded before and answers false.
  bool Load(const std::filesystem::path& json_file);

  // Numbers may be written as numbers, booleans or numeric texts.
  double Number(std::string_view key, double fallback) const;
  // Texts; a number or boolean answers its JSON spelling.
  std::string Text(std::string_view key, std::string_view fallback) const;
  // A table (JSON object or list), or null when the key is absent or plain.
  const Value* Table(std::string_view key) const;
  // Full recharge times in seconds of the hint and skip buttons by mode name
  // ("casual", "adv" or "advanced", "hardcore"); 60 when not configured.
  double HintRecharge(std::string_view mode_name) const;
  double SkipRecharge(std::string_view mode_name) const;
  // Visible inventory slots as configured (the inventory clamps it to 1..7).
  int InventorySlots() const;
  std::string ProjectVersion() const;

 private:
  const Value* Find(std::string_view key) const;
  double Recharge(std::string_view kind, std::string_view mode_name) const;

  Log& log_;
  Value root_ = Value::object();
};

}  // namespace platform
