/*
 * Builds the list of local notifications and turns it into the record sent to the native side.
 * Both Append functions add to the caller's list and return that same list, so calls can be
 * chained.
 */
#include "game/levels/common/port/port_common/absence_reminders.h"

#include <array>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kReminderHour = 19 * 3600;
constexpr std::array<int, 6> kAbsenceDays = {3, 6, 9, 30, 60, 90};
constexpr std::array<int, 3> kTestSeconds = {10, 30, 60};

void Append(NotificationList& list, std::string type, std::int64_t time) {
  list.push_back({type, time, type});
}

}  // namespace

NotificationList& AppendAbsenceReminders(NotificationList& list, const std::tm& now) {
  const std::int64_t t = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
  // Seconds to the next 19:00. At 20:00 t is 72000 and the wait is 82800, so the 3-day entry is
  // due in 342000 seconds; at exactly 19:00 the wait is 0.
  const std::int64_t wait = t > kReminderHour ? kReminderHour + kDay - t : kReminderHour - t;
  for (int days : kAbsenceDays)
    Append(list, "absence_game_" + std::to_string(days), days * kDay + wait);
  return list;
}

NotificationList& AppendTestReminders(NotificationList& list) {
  for (int seconds : kTestSeconds) Append(list, "test_" + std::to_string(seconds), seconds);
  return list;
}

platform::Value NotificationRecord(const NotificationList& list) {
  platform::Value events = platform::Value::array();
  for (const LocalNotificationEntry& e : list)
    events.push_back({{"type", e.type}, {"time", e.time}, {"header", e.header}});
  return platform::Value{{"events", std::move(events)}};
}

}  // namespace game
