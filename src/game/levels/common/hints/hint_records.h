#pragma once
// The hint records that content registers by event name. The records live
// in the hint table as plain records (the toolkit reads them there); the
// custom-hint operations, which no plain record can hold, live beside them.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/common_impl_hints.h"
#include "platform/value.h"

namespace game {

class World;
struct HintTable;

class HintRecords {
 public:
  explicit HintRecords(World& world) : world_(world) {}

  // Stores the record under the event, replacing an earlier one; a record
  // without an event, a room or a known type is refused with a trace line.
  void Add(const std::string& event, const HintRecord& record);
  bool Has(std::string_view event) const;
  std::optional<HintRecord> Find(std::string_view event) const;
  // The start of the framework: every record goes with the old table.
  void Reset() { custom_.clear(); }

  static platform::Value ToValue(const HintRecord& record);
  // Reads what it can; fields that are not texts count as absent.
  static HintRecord FromValue(const platform::Value& value);
  static bool IsKnownType(std::string_view type);
  // The rules layer's hint table; null without the rules layer.
  HintTable* Table() const;

 private:
  World& world_;
  std::map<std::string, HintRecord::CustomHintFn, std::less<>> custom_;
};

}  // namespace game
