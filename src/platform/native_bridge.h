#pragma once
// Stand-in for the phone's native side (analytics, notifications, multitouch,
// consent, account, rating, expansion file...): every call is recorded and
// answered from a record the owner gives. It opens nothing and reaches no
// network.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace platform {

class NativeBridge {
 public:
  // Records {"name", "fields"} and answers answers[name], or null.
  Value Call(std::string_view name, const Value& fields);

  // {name: answer, ...}; anything but an object clears the answers.
  void SetAnswers(Value answers);

  const std::vector<Value>& Journal() const { return journal_; }
  std::size_t Count(std::string_view name) const;
  // The fields of the latest call of that name, or null.
  Value Last(std::string_view name) const;
  void ClearJournal() { journal_.clear(); }

 private:
  static constexpr std::size_t kMaxJournal = 20000;
  std::vector<Value> journal_;
  Value answers_ = Value::object();
};

}  // namespace platform
