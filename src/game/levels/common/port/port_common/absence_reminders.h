#pragma once
// The local notifications the game asks the native side to schedule.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

struct LocalNotificationEntry {
  std::string type;
  // Whole seconds from now, rounded up.
  std::int64_t time = 0;
  // The same text as `type`.
  std::string header;
};

using NotificationList = std::vector<LocalNotificationEntry>;

// Six reminders at 19:00 local time, 3 to 90 days after the next 19:00.
NotificationList& AppendAbsenceReminders(NotificationList& list, const std::tm& now);
// Three entries due in 10, 30 and 60 s, for trying the native side out.
NotificationList& AppendTestReminders(NotificationList& list);
// {"events": [{type, time, header}, ...]}, as the native side takes it.
platform::Value NotificationRecord(const NotificationList& list);

}  // namespace game
