#pragma once
// Item use dispatch and the counters of items collected in parts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/common_impl_runs.h"

namespace game {

class RunContext;

class ItemUse {
 public:
  // Parts found and the total, on a counted item.
  static constexpr const char* kCounterText = "str_int_inventory_counter";
  static constexpr double kCounterX = 18.0;
  static constexpr double kCounterY = 28.0;
  static constexpr double kCounterZ = 100.0;
  static constexpr int kCounterFontSize = 25;
  static constexpr double kCounterOutline = 2.0;
  static constexpr double kCounterGreen = 0.8549;
  static constexpr double kCounterBlue = 0.6941;

  explicit ItemUse(RunContext& context) : context_(context) {}

  // Offers the drop to each check in turn until one takes it.
  static void UseItem(const std::vector<UseCheck>& checks);
  void InvCreateCounter(const std::map<std::string, int>& counters);
  void CountInv(const std::string& key);
  std::optional<int> InvCount(const std::string& key) const;

  static std::string CounterName(const std::string& key) { return "txt_inv_" + key + "_count"; }

 private:
  RunContext& context_;
};

}  // namespace game
