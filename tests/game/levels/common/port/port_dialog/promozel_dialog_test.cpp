// The cross-promotion dialog: the link of its type opened through the
// native side, links it refuses, no link, and the after-close function.
#include <fstream>

#include <gtest/gtest.h>

#include "game/levels/common/port/port_dialog/promo_link.h"
#include "port_dialog_rig.h"
#include "support/platform/temp_dir.h"

namespace {

using platform::Num;
using testing_support::PortDialogRig;
using Names = std::vector<std::string>;

// Used both to fill the table and to compare with what the bridge receives, so the link must
// arrive unchanged.
constexpr std::string_view kGood = "https://games.example.com/next-case";

class PromozelTest : public testing::Test {
 protected:
  // The device is a parameter so that a derived fixture can run on a phone with the same table;
  // without one the tests run on the desktop.
  explicit PromozelTest(platform::DeviceProfile device = testing_support::Desktop())
      : rig_(std::move(device)) {
    // One type for each outcome: a link that opens, the word "empty" as a value, which counts as
    // no link, and an address that is refused.
    Configure(
        platform::Value{{"endgame", kGood}, {"menu", "empty"}, {"sneaky", "javascript:alert(1)"}});
  }
  void Configure(const platform::Value& table) {
    const auto file = dir_.path() / "config.json";
    // The temporary stream closes the file at the end of this statement, so Load below reads the
    // complete text. A second Configure overwrites the same file with the new table.
    std::ofstream(file) << platform::Value{{"zel_crosspromo", table}}.dump();
    ASSERT_TRUE(rig_.platform().config().Load(file));
  }
  game::PromozelDialog& promozel() { return rig_.dialogs()->promozel(); }
  // The type has to be set on the dialog itself, since the request that opens it carries only the
  // dialog's name.
  void Open(const std::string& linktype) {
    promozel().linktype = linktype;
    rig_.NativeShow("promozel");
    rig_.Wait(0.5);
  }
  // A total over the life of the rig that is never reset, so an expected 0 at the end of a test
  // covers each opening before it.
  std::size_t Opened() { return rig_.platform().bridge().Count(game::PromozelDialog::kOpenUrl); }

  testing_support::TempDir dir_;
  PortDialogRig rig_;
};

TEST_F(PromozelTest, TheButtonOpensTheLinkOfItsTypeAndCloses) {
  EXPECT_EQ(promozel().linktype, "empty");
  Open("endgame");
  EXPECT_EQ(rig_.Windows(), Names{"wnd_dialog_promozel"});
  // The endgame type has a frame of its own, and the ordinary one must stay hidden or without
  // input meanwhile.
  EXPECT_TRUE(rig_.Shown(std::string(game::PromozelDialog::kEndGameFrame)));
  EXPECT_FALSE(rig_.Shown(std::string(game::PromozelDialog::kFrame)));
  ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
  // The link goes out with the click itself, before any time passes; the window is gone after the
  // half second below.
  EXPECT_EQ(Opened(), 1u);
  EXPECT_EQ(rig_.platform().bridge().Last(game::PromozelDialog::kOpenUrl),
            (platform::Value{{"url", kGood}}));
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
  EXPECT_EQ(promozel().linktype, "endgame") << "kept for the next opening";
}

TEST_F(PromozelTest, NoLinkOnlyCloses) {
  // Three ways to have no link: the type a new dialog starts with, a type whose value in the table
  // is "empty", and a type the table lacks.
  for (const char* type : {"empty", "menu", "not_in_the_table"}) {
    SCOPED_TRACE(type);
    Open(type);
    ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
    rig_.Wait(0.5);
    EXPECT_TRUE(rig_.Windows().empty());
  }
  // With the table emptied, even the type that had a good link finds none and just closes.
  Configure(platform::Value::object());
  Open("endgame");
  ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
  EXPECT_EQ(Opened(), 0u);
  // Having no link is an ordinary case and leaves no trace; only a link that is there and fails
  // the check is traced.
  EXPECT_EQ(rig_.LogCount("is refused"), 0);
}

TEST_F(PromozelTest, ARefusedLinkIsTracedAndOpensNothing) {
  Open("sneaky");
  ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
  rig_.Wait(0.5);
  EXPECT_EQ(Opened(), 0u);
  EXPECT_EQ(rig_.LogCount("the link for 'sneaky' is refused"), 1);
  EXPECT_TRUE(rig_.Windows().empty());
}

TEST(PromoLink, OnlyPlainHttpsAddressesPass) {
  struct Case {
    // A std::string and not a character pointer, because one case holds a zero byte. Its length of
    // 29 is given by hand: without it the text would end at that byte, leaving a good address
    // ending in /a.
    std::string link;
    bool safe;
  };
  // The scheme must be https in lower case from the first character on, followed by a host that is
  // not empty. A path, query and fragment may follow and a numeric host passes, while a port, a
  // user part, a backslash, a space or a control character makes the link fail wherever it stands
  // in these cases.
  const Case cases[] = {
      {"https://games.example.com", true},
      {"https://games.example.com/", true},
      {"https://my-games.example.com/next/case?from=manor&x=1#top", true},
      {"https://10.0.0.1/a", true},
      {"http://games.example.com", false},
      {"HTTPS://games.example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://games.example.com:8443/", false},
      {"https://user@games.example.com/", false},
      {"https://games example.com", false},
      {"https://games.example.com/a b", false},
      {"https://games.example.com/a\tb", false},
      {"https://games.example.com/a\nb", false},
      {std::string("https://games.example.com/a\0b", 29), false},
      {"https://games.example.com/a\x7f", false},
      {"https://games.example.com\\@evil.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {" https://games.example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(game::IsSafePromoLink(c.link), c.safe) << c.link;
}

class PromozelOnPhoneTest : public PromozelTest {
 protected:
  PromozelOnPhoneTest() : PromozelTest(testing_support::Phone()) {}
};

TEST_F(PromozelOnPhoneTest, TheAfterCloseFunctionRunsOnceAlsoWhenTheBackKeyCloses) {
  int runs = 0;
  promozel().func_after = [&runs] { ++runs; };
  Open("endgame");
  rig_.platform().Key(PortDialogRig::kEscape);
  // The function has run by the time the key press returns; only the window needs the wait that
  // follows.
  EXPECT_EQ(runs, 1);
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
  EXPECT_EQ(Opened(), 0u) << "the back key opens no link";

  Open("endgame");
  ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
  rig_.Wait(0.5);
  EXPECT_EQ(runs, 1) << "a second opening has no function to run";

  // A function set again runs again, this time with the button and a type that has no link, so it
  // depends on the close and not on a link being opened.
  promozel().func_after = [&runs] { ++runs; };
  Open("empty");
  ASSERT_TRUE(rig_.platform().Click(game::PromozelDialog::kButton));
  EXPECT_EQ(runs, 2);
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
}

TEST_F(PromozelOnPhoneTest, TheBackKeyClosesASystemNoticeThroughItsQueue) {
  rig_.NativeShow("netexit");
  rig_.NativeShow("name_used");
  rig_.Wait(0.5);
  // The key has to close the notice by way of the queue; closing just the window would leave the
  // queue busy and name_used waiting. Half a second is more than the 0.35 s pause before the next
  // row.
  rig_.platform().Key(PortDialogRig::kEscape);
  rig_.Wait(0.5);
  EXPECT_EQ(rig_.Row(), "name_used") << "the queued row follows";
  EXPECT_EQ(rig_.Windows(), Names{"wnd_dialog_system"});
  rig_.platform().Key(PortDialogRig::kEscape);
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
  EXPECT_FALSE(rig_.dialogs()->queue().system_is_show());
}

}  // namespace
