#include "platform/native_bridge.h"

#include <string>

namespace platform {

Value NativeBridge::Call(std::string_view name, const Value& fields) {
  // Long bot runs call analytics constantly; keep the newest calls only.
  if (journal_.size() >= kMaxJournal) {
    journal_.erase(journal_.begin(), journal_.begin() + kMaxJournal / 4);
  }
  journal_.push_back(Value{{"name", std::string(name)}, {"fields", fields}});
  if (name == kNotificationUpdate) last_notifications_ = fields;
  // A copy: the host may load modules that call the bridge again.
  if (name == kPortWindow && port_host_) {
    const PortWindowHost host = port_host_;
    host(fields);
  }
  if (const auto answerer = answerers_.find(name); answerer != answerers_.end()) {
    // A copy: the answerer may call the bridge again.
    const Answerer answer = answerer->second;
    return answer(fields);
  }
  const auto it = answers_.find(name);
  return it == answers_.end() ? Value() : *it;
}

void NativeBridge::SetAnswers(Value answers) {
  answers_ = answers.is_object() ? std::move(answers) : Value::object();
}

std::size_t NativeBridge::Count(std::string_view name) const {
  std::size_t n = 0;
  for (const Value& call : journal_)
    if (call["name"].get_ref<const std::string&>() == name) ++n;
  return n;
}

Value NativeBridge::Last(std::string_view name) const {
  for (auto it = journal_.rbegin(); it != journal_.rend(); ++it)
    if ((*it)["name"].get_ref<const std::string&>() == name) return (*it)["fields"];
  return Value();
}

}  // namespace platform
