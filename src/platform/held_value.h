#pragma once
// A Value kept behind a pointer: a table or a class that holds one needs
// only the declaration of Value, not the JSON library. It copies deeply and
// is never empty: a default one is null.
#include <memory>

#include "platform/value.h"

namespace platform {

class HeldValue {
 public:
  HeldValue();
  // Implicit, so that a table's field takes the Value itself.
  HeldValue(Value value);  // NOLINT(google-explicit-constructor)
  HeldValue(const HeldValue& other);
  HeldValue(HeldValue&& other);
  HeldValue& operator=(const HeldValue& other);
  HeldValue& operator=(HeldValue&& other) noexcept;
  ~HeldValue();

  const Value& get() const { return *value_; }
  bool IsNull() const;

 private:
  std::unique_ptr<Value> value_;
};

}  // namespace platform
