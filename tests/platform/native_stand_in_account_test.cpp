// The native side's stand-in for consent, legal texts, sign-in and the
// e-mail change, on a headless platform.
#include "platform/native_stand_in_account.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace platform {
namespace {

using testing_support::TempDir;
using testing_support::TestPlatformOptions;
namespace calls = account_calls;

// Runs two platforms in turn over one data folder. The inner scope destroys the first before the
// second opens, so the 1 read by the second can only have come from storage. Calls are counted per
// platform, which is why the second reports a single consent change although two were made in all.
TEST(NativeStandInAccount, ConsentIsKeptInTheSettingsAndAnswersTheQuery) {
  TempDir dir;
  {
    Platform p(TestPlatformOptions(dir));
    EXPECT_EQ(p.bridge().Call(calls::kGetConsent, Value::object()), 0) << "a fresh data folder";
    p.bridge().Call(calls::kSetConsent, Value{{"value", 1}});
    EXPECT_EQ(p.bridge().Call(calls::kGetConsent, Value::object()), 1);
  }
  Platform next(TestPlatformOptions(dir));
  EXPECT_EQ(next.bridge().Call(calls::kGetConsent, Value::object()), 1) << "stored";
  next.bridge().Call(calls::kSetConsent, Value{{"value", 0}});
  EXPECT_EQ(next.bridge().Call(calls::kGetConsent, Value::object()), 0);
  EXPECT_EQ(next.bridge().Count(calls::kSetConsent), 1u);
}

TEST(NativeStandInAccount, LegalTextsAnswerByTypeFromTheAnswers) {
  TempDir dir;
  Platform p(TestPlatformOptions(dir));
  // Asks for a text of the given type; every use is a real bridge call and so adds to the count
  // checked at the end.
  const auto text = [&p](const char* type) {
    return p.bridge().Call(calls::kGetLegalText, Value{{"lang", "en"}, {"type", type}});
  };
  EXPECT_EQ(text("policy"), "");
  // A table answers by type, and a type it lacks, such as "other", gives an empty text and not
  // null. The plain string set further down is returned as it is, without a lookup by type.
  p.bridge().SetAnswers(Value{{"getLegalText", {{"policy", "P"}, {"terms", "T"}}}});
  EXPECT_EQ(text("policy"), "P");
  EXPECT_EQ(text("terms"), "T");
  EXPECT_EQ(text("other"), "");
  p.bridge().SetAnswers(Value{{"getLegalText", "one text"}});
  EXPECT_EQ(text("terms"), "one text");
  // Five calls: policy before any answers, then policy, terms and other from the table, and terms
  // from the plain string.
  EXPECT_EQ(p.bridge().Count(calls::kGetLegalText), 5u);
}

TEST(NativeStandInAccount, SignInAnswersWithItsResultNoticeOnTheNextTick) {
  TempDir dir;
  Platform p(TestPlatformOptions(dir));
  std::vector<Value> heard;
  // Subscribed before the call and owned by the platform, so the notice is heard without any world
  // having been launched.
  p.bus().Subscribe(
      std::string(notices::kSignInResult), [&heard](const Value& v) { heard.push_back(v); },
      kPlatformOwner);
  p.bridge().Call(calls::kSignIn, Value{{"source", "fb"}});
  // The result must not arrive while the caller is still inside Call; one tick later it is
  // delivered through the bus.
  EXPECT_TRUE(heard.empty()) << "not within the call";
  p.Advance(Platform::kTick);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]["source"], "fb");
  EXPECT_EQ(heard[0]["result"], "canceled") << "by default";

  p.bridge().SetAnswers(Value{{"signIn",
                               {{"result", "complete"},
                                {"username", "ann"},
                                {"id", "u-7"},
                                {"email", "ann@example.org"}}}});
  p.bridge().Call(calls::kSignIn, Value::object());
  p.Advance(Platform::kTick);
  ASSERT_EQ(heard.size(), 2u);
  // The second request named no source, so the notice carries an empty one instead of leaving the
  // field out. The other fields come from the configured answer.
  EXPECT_EQ(heard[1], (Value{{"source", ""},
                             {"result", "complete"},
                             {"username", "ann"},
                             {"id", "u-7"},
                             {"email", "ann@example.org"}}));
}

// The host window keeps only the args of what it is shown. With no answer configured the row is
// mail_changed; a configured string names the row to raise instead, so the two calls give
// mail_changed and then mail_used. Both rows are expected without advancing the platform.
TEST(NativeStandInAccount, MailChangeRaisesTheAnsweringRowThroughThePortWindow) {
  TempDir dir;
  Platform p(TestPlatformOptions(dir));
  std::vector<Value> shown;
  p.bridge().SetPortWindowHost([&shown](const Value& fields) { shown.push_back(fields["args"]); });
  p.bridge().Call(calls::kChangeMail, Value::object());
  p.bridge().SetAnswers(Value{{"changeMail", "mail_used"}});
  p.bridge().Call(calls::kChangeMail, Value::object());
  EXPECT_EQ(shown, (std::vector<Value>{Value{"dialog", "show", "mail_changed"},
                                       Value{"dialog", "show", "mail_used"}}));
}

}  // namespace
}  // namespace platform
