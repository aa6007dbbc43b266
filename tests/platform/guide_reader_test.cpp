// The strategy-guide reader: the XML document as the tree the guide builds
// its model from, and one trace line for a document it cannot use.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/guide_reader.h"
#include "support/platform/temp_dir.h"

namespace {

using platform::Value;

TEST(GuideReader, ReturnsContentsChaptersPagesAndImagesInOrder) {
  platform::Log log;
  const auto tree = platform::ParseGuide(R"(<?xml version="1.0" encoding="UTF-8"?>
<guide>
  <toc header="Guide &amp; Tips">
    <entry>  One </entry>
    <entry>Zwei – Étage</entry>
  </toc>
  <note>ignored</note>
  <chapter header="One">
    <page>
      <item>Take the
            key.</item>
      <remark>also ignored</remark>
      <image src="a.png"/>
      <item>Open &lt;the&gt; door.</item>
      <image src="b.c.png"/>
    </page>
    <page/>
  </chapter>
  <chapter header="Zwei – Étage"/>
</guide>)",
                                         "fixture", log);
  // The tree is dereferenced below, so a refused document must stop the test here.
  ASSERT_TRUE(tree);
  // Runs of white space become one blank ("Take the key.") and the ends are trimmed. The two items
  // of a page are joined by "&nl&" although an image stands between them, and the images are
  // gathered in a list of their own. The elements note and remark leave no trace in the tree,
  // while an empty page is kept with an empty text.
  const Value expected = Value::parse(R"({
    "toc": {"header": "Guide & Tips", "chapters": ["One", "Zwei – Étage"]},
    "chapters": [
      {"header": "One", "pages": [
        {"text": "Take the key.&nl&Open <the> door.",
         "images": [{"src": "a.png"}, {"src": "b.c.png"}]},
        {"text": "", "images": []}]},
      {"header": "Zwei – Étage", "pages": []}]})");
  EXPECT_EQ(*tree, expected);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(GuideReader, TracesOnceWithTheErrorAndOffsetForWhatItCannotUse) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "broken.xml") << "<guide><toc header=\"x\"></guide>";
  std::ofstream(dir.path() / "other.xml") << "<book/>";
  struct Case {
    const char* path;
    const char* trace;
  };
  // One case for each way to fail: text that is not well formed, a file that is absent, a wrong
  // root element and a path that leaves the folder. The names come with and without "assets/", and
  // both forms are looked up in dir.
  for (const Case& c :
       {Case{"assets/broken.xml", "at offset"},
        Case{"missing.xml", "File was not found at offset 0"},
        Case{"other.xml", "no <guide> element"}, Case{"../outside.xml", "outside the assets"}}) {
    platform::Log log;
    EXPECT_FALSE(platform::ReadGuide(dir.path(), c.path, log)) << c.path;
    ASSERT_EQ(log.Lines().size(), 1u) << c.path;
    EXPECT_NE(log.Lines()[0].find(c.trace), std::string::npos) << log.Lines()[0];
  }
  platform::Log log;
  // A bare root is enough for a usable guide; neither contents nor chapters are required.
  std::ofstream(dir.path() / "good.xml") << "<guide/>";
  EXPECT_TRUE(platform::ReadGuide(dir.path(), "assets/good.xml", log));
}

// A document name from outside carries control characters: the trace line
// holds them escaped, never raw.
TEST(GuideReader, EscapesTheNameItRefusesInItsTraceLine) {
  testing_support::TempDir dir;
  using namespace std::string_literals;
  // The s suffix matters: it makes a string of the literal's full length, while a plain literal
  // would end at the zero character and lose the rest of the name.
  for (const std::string& name : {"guide_en.xml\0../../outside/secret.xml"s,
                                  "../guide\nFORGED.xml"s, "guide_en.xml\x1b[2J"s}) {
    platform::Log log;
    EXPECT_FALSE(platform::ReadGuide(dir.path(), name, log));
    ASSERT_EQ(log.Lines().size(), 1u);
    // The cast keeps bytes above 0x7f from turning negative where char is signed, which would fail
    // the comparison wrongly.
    for (const char c : log.Lines()[0])
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << log.Lines()[0];
  }
}

// Documents that could expand, fetch or hide content are refused before they
// are built, each with one escaped trace line; XML's own references and
// comments or character data holding anything stay readable.
TEST(GuideReader, RefusesDocumentTypesEntitiesAndSecondRoots) {
  // The second entity is made of three uses of the first, so its text grows on expansion. The
  // expected trace names the document type, not the header that uses the entity.
  const std::string lol =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
      "<!ENTITY lol2 \"&lol;&lol;&lol;\">]>\n<guide><toc header=\"&lol2;\"/></guide>";
  struct Case {
    const char* name;
    std::string text;
    const char* trace;  // "" when the document is read
  };
  const std::vector<Case> cases = {
      {"entity expansion", lol, "a document type (DTD)"},
      {"external entity",
       "<!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><guide>&x;</guide>",
       "a document type (DTD)"},
      {"a bare entity declaration", "<!ENTITY x \"y\"><guide/>", "an entity declaration"},
      {"an undeclared reference", "<guide><toc header=\"&lol10;\"/></guide>",
       "an entity reference XML does not define"},
      {"two roots", "<guide/><guide/>", "2 root elements"},
      {"unclosed", "<guide><toc>", "not read"},
      {"XML's own references", "<guide><toc header=\"a &amp; b &#233; &#xE9; &lt;\"/></guide>", ""},
      {"anything inside comments and data",
       "<guide><!-- &lol; <!DOCTYPE --><toc><entry><![CDATA[&x; <!ENTITY]]></entry></toc>"
       "</guide>",
       ""},
  };
  for (const Case& c : cases) {
    platform::Log log;
    const auto tree = platform::ParseGuide(c.text, "guide\nforged", log);
    // An empty trace marks a document that must be read, and read without a log line.
    if (*c.trace == '\0') {
      EXPECT_TRUE(tree) << c.name;
      EXPECT_TRUE(log.Lines().empty()) << c.name;
      continue;
    }
    EXPECT_FALSE(tree) << c.name;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_NE(log.Lines()[0].find(c.trace), std::string::npos) << log.Lines()[0];
    // The name was passed with a real line break; the trace must hold a backslash and an n in its
    // place.
    EXPECT_NE(log.Lines()[0].find("guide\\nforged"), std::string::npos) << log.Lines()[0];
  }
}

TEST(GuideReader, RefusesAFileOverTheSizeLimitUnread) {
  testing_support::TempDir dir;
  {
    // The inner block closes the stream, so the whole file is on disk before ReadGuide looks at
    // it.
    std::ofstream big(dir.path() / "big.xml", std::ios::binary);
    big << "<guide>";
    const std::string chunk(64 * 1024, ' ');
    // The loop runs while the blanks written so far are within the limit, so it ends just past it:
    // with a limit of two chunks it would write three. The blanks stand inside a guide element,
    // which leaves the size as the one reason to refuse the file.
    for (std::uintmax_t n = 0; n * chunk.size() <= platform::kMaxGuideBytes; ++n) big << chunk;
    big << "</guide>";
  }
  platform::Log log;
  EXPECT_FALSE(platform::ReadGuide(dir.path(), "assets/big.xml", log));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("over the limit"), std::string::npos) << log.Lines()[0];
}

}  // namespace
