#include "platform/held_value.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

HeldValue::HeldValue() : value_(std::make_unique<Value>()) {}

HeldValue::HeldValue(Value value) : value_(std::make_unique<Value>(std::move(value))) {}

HeldValue::HeldValue(const HeldValue& other) : value_(std::make_unique<Value>(other.get())) {}

// The moved-from one keeps its own (moved-from, null) Value, so get() stays safe on it.
HeldValue::HeldValue(HeldValue&& other)
    : value_(std::make_unique<Value>(std::move(*other.value_))) {}

HeldValue& HeldValue::operator=(const HeldValue& other) {
  if (this != &other) *value_ = other.get();
  return *this;
}

HeldValue& HeldValue::operator=(HeldValue&& other) noexcept {
  if (this != &other) std::swap(value_, other.value_);
  return *this;
}

HeldValue::~HeldValue() = default;

bool HeldValue::IsNull() const { return value_->is_null(); }

}  // namespace platform
