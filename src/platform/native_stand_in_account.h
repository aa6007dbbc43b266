#pragma once
// The native side's stand-in for consent, personal data, legal texts and the
// player's online account. Consent is kept in the settings; everything else
// answers from the bridge's answer record and is journalled by the bridge.
// Nothing reaches a network or opens a browser.
#include <string_view>

namespace platform {

class DeviceInfo;
class NativeBridge;
class SettingsStore;

namespace account_calls {
inline constexpr std::string_view kSetConsent = "setConsent";            // {value: 1 | 0}
inline constexpr std::string_view kGetConsent = "getConsent";            // -> 1 | 0
inline constexpr std::string_view kGetPersonalData = "getPersonalData";  // -> text
inline constexpr std::string_view kDeletePersonalData = "deletePersonalData";
// {lang, type: "policy" | "terms"} -> text; answers[name] is a text or {type: text}.
inline constexpr std::string_view kGetLegalText = "getLegalText";
inline constexpr std::string_view kOpenSupport = "openSupportScreen";
inline constexpr std::string_view kSetNativeDrag = "setNativeDrag";  // {enabled: 1 | 0}
inline constexpr std::string_view kSetPortInfo = "setPortInfo";      // {info}
// {source: "" | "fb" | "apple" | "google"}; the result notice follows on the
// next tick from answers["signIn"] {result, username, id, email}.
inline constexpr std::string_view kSignIn = "signIn";
// -> "Name 1.2.3": answers[name], else the device's operating-system version.
inline constexpr std::string_view kOsVersion = "getOsVersion";
// The native side raises the row answers["changeMail"] names ("mail_changed"
// when none) through the port-window request.
inline constexpr std::string_view kChangeMail = "changeMail";
inline constexpr std::string_view kChangePassword = "changePassword";    // no fields: no secret
inline constexpr std::string_view kRecoverPassword = "recoverPassword";  // {name}
}  // namespace account_calls

void WireAccountStandIn(NativeBridge& bridge, SettingsStore& settings, const DeviceInfo& device);

}  // namespace platform
