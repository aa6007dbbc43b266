// The add-profile dialog on a physical keyboard: typed text and keys reach
// it through the platform as the window delivers them, by the rules of its
// on-screen keys.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input_system.h"
#include "support/framework/dialogs_rig.h"

namespace {

using testing_support::DialogsRig;

// "\b" is the Backspace key, "\n" the Enter key; anything else is typed text.
void Press(DialogsRig& rig, const std::string& keys) {
  std::string text;
  const auto flush = [&] {
    if (!text.empty()) rig.platform().Type(text);
    text.clear();
  };
  for (char c : keys) {
    if (c != '\b' && c != '\n') {
      text.push_back(c);
      continue;
    }
    flush();
    rig.platform().Key(c == '\b' ? platform::keys::kBackspace : platform::keys::kEnter);
  }
  flush();
  rig.Settle();
}

struct TypingCase {
  const char* what;
  std::string keys;
  std::string field;
};

TEST(ProfileKeyboardTest, TypingFollowsTheOnScreenKeysRules) {
  const std::vector<TypingCase> cases = {
      {"the first key clears the default name and is upper-cased", "ann", "Ann"},
      {"ten characters at most", "abcdefghijkl", "Abcdefghij"},
      {"only what the keyboard has a key for", "a-b c!_", "Abc"},
      {"a digit first", "7of9", "7of9"},
      {"Backspace first empties the field and removes nothing more", "\b", ""},
      {"upper-cased again after backspacing empty", "ab\b\bcd", "Cd"},
      {"Backspace removes the last character", "abc\b", "Ab"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    DialogsRig rig;
    rig.LaunchToMenu();
    ASSERT_TRUE(rig.Open("addprofile"));
    ASSERT_EQ(rig.Text("ted_dialog_addprofile"), "PLAYER");
    Press(rig, c.keys);
    EXPECT_EQ(rig.Text("ted_dialog_addprofile"), c.field);
    EXPECT_TRUE(rig.store().Names().empty());
  }
}

TEST(ProfileKeyboardTest, EnterIsOkAndBoxesAboveTheDialogTakeNoTyping) {
  DialogsRig rig;
  rig.LaunchToMenu();
  ASSERT_TRUE(rig.Open("addprofile"));
  // An empty name: the box opens over the dialog, which hears no keys then.
  Press(rig, "\b\n");
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_emptyfield");
  Press(rig, "zz\b");
  EXPECT_EQ(rig.Text("ted_dialog_addprofile"), "");
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  Press(rig, "zoe\n");
  EXPECT_EQ(rig.store().Names(), std::vector<std::string>{"Zoe"});
  EXPECT_EQ(rig.store().GetCurrent().name, "Zoe");
  EXPECT_FALSE(rig.Open("addprofile"));
  // With the dialog closed, typing reaches nothing.
  Press(rig, "q\n");
  EXPECT_EQ(rig.store().Names(), std::vector<std::string>{"Zoe"});

  // The "add" variant over the profile list: Enter is its OK on the left.
  rig.Show("profile", std::nullopt);
  EXPECT_TRUE(rig.Click("dialog_profile_button_center"));
  ASSERT_TRUE(rig.Open("addprofile"));
  Press(rig, "max\n");
  EXPECT_EQ(rig.store().Names(), (std::vector<std::string>{"Zoe", "Max"}));
  EXPECT_EQ(rig.Text("txt_dialog_profile_names_2"), "Max");
}

TEST(ProfileKeyboardTest, PhonesTakeOnlyTheOnScreenKeys) {
  DialogsRig rig("android");
  rig.LaunchToMenu();
  ASSERT_TRUE(rig.Open("addprofile"));
  Press(rig, "ann\n");
  EXPECT_EQ(rig.Text("ted_dialog_addprofile"), "PLAYER");
  EXPECT_TRUE(rig.Open("addprofile"));
}

}  // namespace
