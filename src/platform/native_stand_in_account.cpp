/*
 * Installs answerers on the bridge for consent, the system version, legal texts, sign-in and mail
 * change. An installed answerer replaces the bridge's plain lookup, so those that still want the
 * configured answer read it themselves through AnswerOf. Consent goes to the settings instead,
 * sign-in replies later through a queued notice, and mail change makes a second bridge call. The
 * lambdas hold references, so the settings and device must outlive their use by the bridge.
 */
#include "platform/native_stand_in_account.h"

#include <string>

#include "platform/device_info.h"
#include "platform/native_bridge.h"
#include "platform/notices.h"
#include "platform/settings_store.h"

namespace platform {

namespace {

constexpr std::string_view kConsentKey = "gdpr";
constexpr std::string_view kDefaultResult = "canceled";
constexpr std::string_view kDefaultMailRow = "mail_changed";

// Yields the fallback when the record is no object, the key is missing or the value is not a
// string, so callers can pass a null answer straight in.
std::string TextOf(const Value& record, std::string_view key, std::string_view fallback = {}) {
  if (!record.is_object()) return std::string(fallback);
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

Value AnswerOf(const NativeBridge& bridge, std::string_view name) {
  const Value& answers = bridge.Answers();
  const auto it = answers.find(name);
  return it == answers.end() ? Value() : *it;
}

// Reduces a field to 1 or 0: true and 2.5 give 1, while false, 0, a missing key and the text "1"
// give 0.
int Flag(const Value& fields, std::string_view key) {
  if (!fields.is_object()) return 0;
  const auto it = fields.find(key);
  if (it == fields.end()) return 0;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  return it->is_number() && it->get<double>() != 0.0 ? 1 : 0;
}

void WireConsent(NativeBridge& bridge, SettingsStore& settings) {
  bridge.SetAnswerer(std::string(account_calls::kSetConsent), [&settings](const Value& fields) {
    // Starts from the stored record because it also holds other keys, such as the notification
    // flag; a new object here would erase them.
    Value consent = settings.Consent().is_object() ? settings.Consent() : Value::object();
    consent[std::string(kConsentKey)] = Flag(fields, "value");
    settings.SetConsent(std::move(consent));
    settings.Save();
    return Value();
  });
  bridge.SetAnswerer(std::string(account_calls::kGetConsent), [&settings](const Value&) {
    return Value(Flag(settings.Consent(), kConsentKey));
  });
}

void WireLegalText(NativeBridge& bridge) {
  bridge.SetAnswerer(std::string(account_calls::kGetLegalText), [&bridge](const Value& fields) {
    const Value answer = AnswerOf(bridge, account_calls::kGetLegalText);
    if (answer.is_string()) return answer;
    // With a record of texts, the requested type is the key: {"terms": "T"} asked for "terms"
    // gives "T", and an unknown type gives an empty text.
    return Value(TextOf(answer, TextOf(fields, "type")));
  });
}

void WireSignIn(NativeBridge& bridge) {
  bridge.SetAnswerer(std::string(account_calls::kSignIn), [&bridge](const Value& fields) {
    const Value account = AnswerOf(bridge, account_calls::kSignIn);
    // The call itself returns null; the outcome travels in the notice. With no configured account
    // the result is "canceled" and the name, id and mail are empty.
    bridge.QueueNotice(std::string(notices::kSignInResult),
                       Value{{"source", TextOf(fields, "source")},
                             {"result", TextOf(account, "result", kDefaultResult)},
                             {"username", TextOf(account, "username")},
                             {"id", TextOf(account, "id")},
                             {"email", TextOf(account, "email")}});
    return Value();
  });
}

void WireMailChange(NativeBridge& bridge) {
  bridge.SetAnswerer(std::string(account_calls::kChangeMail), [&bridge](const Value&) {
    const Value answer = AnswerOf(bridge, account_calls::kChangeMail);
    const std::string row =
        answer.is_string() ? answer.get<std::string>() : std::string(kDefaultMailRow);
    // Re-enters the bridge from inside an answerer, which works because Call runs a copy of it.
    // The journal then holds the mail change followed by the window request.
    bridge.Call(NativeBridge::kPortWindow, Value{{"args", {"dialog", "show", row}}});
    return Value();
  });
}

void WireOsVersion(NativeBridge& bridge, const DeviceInfo& device) {
  bridge.SetAnswerer(std::string(account_calls::kOsVersion), [&bridge, &device](const Value&) {
    const Value answer = AnswerOf(bridge, account_calls::kOsVersion);
    return answer.is_string() ? answer : Value(device.OsVersion());
  });
}

}  // namespace

void WireAccountStandIn(NativeBridge& bridge, SettingsStore& settings, const DeviceInfo& device) {
  WireConsent(bridge, settings);
  WireOsVersion(bridge, device);
  WireLegalText(bridge);
  WireSignIn(bridge);
  WireMailChange(bridge);
}

}  // namespace platform
