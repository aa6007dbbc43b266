/*
 * Gives the start-up questions default answers that the bridge's answer record can override, and
 * keeps the notification-permission flag in the settings' consent record. The two halves share no
 * state.
 */
#include "platform/native_stand_in_startup.h"

#include <string>

#include "platform/native_bridge.h"
#include "platform/settings_store.h"

namespace platform {

namespace {

// Kept beside the consent, the other answer the player gave the device.
constexpr std::string_view kNotificationsKey = "notification_permission";

// The fallback serves only a missing key; a configured value is returned as it is, whatever its
// type, even null.
Value AnswerOr(const NativeBridge& bridge, std::string_view name, Value fallback) {
  const Value& answers = bridge.Answers();
  const auto it = answers.find(name);
  return it == answers.end() ? fallback : *it;
}

}  // namespace

void WireStartupStandIn(NativeBridge& bridge) {
  bridge.SetAnswerer(std::string(startup_calls::kGameCanStart), [&bridge](const Value&) {
    return AnswerOr(bridge, startup_calls::kGameCanStart, Value(1));
  });
  bridge.SetAnswerer(std::string(startup_calls::kExpansionCheck), [&bridge](const Value&) {
    return AnswerOr(bridge, startup_calls::kExpansionCheck, Value("ready"));
  });
  // The flag is captured by value because the loop variable is gone when the answerer runs; the
  // text it views is a constant.
  for (std::string_view flag : {startup_calls::kIsRated, startup_calls::kIsOnline}) {
    bridge.SetAnswerer(std::string(flag),
                       [&bridge, flag](const Value&) { return AnswerOr(bridge, flag, Value(0)); });
  }
}

bool NotificationsAsked(const SettingsStore& settings) {
  const Value& consent = settings.Consent();
  if (!consent.is_object()) return false;
  const auto it = consent.find(kNotificationsKey);
  return it != consent.end() && it->is_number() && it->get<double>() != 0.0;
}

// Copies the whole consent record and changes one key, so the player's consent answer survives.
void SetNotificationsAsked(SettingsStore& settings) {
  Value consent = settings.Consent().is_object() ? settings.Consent() : Value::object();
  consent[std::string(kNotificationsKey)] = 1;
  settings.SetConsent(std::move(consent));
  settings.Save();
}

}  // namespace platform
