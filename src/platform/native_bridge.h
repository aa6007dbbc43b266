#pragma once
// Stand-in for the phone's native side (analytics, notifications, multitouch,
// consent, account, rating, expansion file...): every call is recorded and
// answered from a record the owner gives. It opens nothing and reaches no
// network.
#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace platform {

class NativeBridge {
 public:
  // Records {"name", "fields"} and answers answers[name], or null.
  Value Call(std::string_view name, const Value& fields);

  // {name: answer, ...}; anything but an object clears the answers.
  void SetAnswers(Value answers);
  const Value& Answers() const { return answers_; }

  // A call the stand-in acts on: it answers in place of answers[name].
  using Answerer = std::function<Value(const Value& fields)>;
  void SetAnswerer(std::string name, Answerer answerer) {
    answerers_.insert_or_assign(std::move(name), std::move(answerer));
  }

  const std::vector<Value>& Journal() const { return journal_; }
  std::size_t Count(std::string_view name) const;
  // The fields of the latest call of that name, or null.
  Value Last(std::string_view name) const;
  void ClearJournal() { journal_.clear(); }

  // The native side's answer to "portInterface": the game installs it, since
  // only the game knows its port modules. Called with the call's fields.
  using PortWindowHost = std::function<void(const Value& fields)>;
  void SetPortWindowHost(PortWindowHost host) { port_host_ = std::move(host); }

  // Notices the native side sends on the next tick, oldest first.
  struct DueNotice {
    std::string name;
    Value payload;
  };
  void QueueNotice(std::string notice, Value payload = Value::object()) {
    due_notices_.push_back({std::move(notice), std::move(payload)});
  }
  bool HasDueNotices() const { return !due_notices_.empty(); }
  std::vector<DueNotice> TakeDueNotices() { return std::exchange(due_notices_, {}); }

  // The fields of the latest local-notification update, kept past journal trims.
  const Value& LastNotifications() const { return last_notifications_; }

  static constexpr std::string_view kPortWindow = "portInterface";
  static constexpr std::string_view kNotificationUpdate = "localNotificationUpdate";

 private:
  static constexpr std::size_t kMaxJournal = 20000;
  std::vector<Value> journal_;
  Value answers_ = Value::object();
  PortWindowHost port_host_;
  std::map<std::string, Answerer, std::less<>> answerers_;
  std::vector<DueNotice> due_notices_;
  Value last_notifications_;
};

}  // namespace platform
