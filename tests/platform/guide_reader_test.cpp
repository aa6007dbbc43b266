// The strategy-guide reader: the XML document as the tree the guide builds
// its model from, and one trace line for a document it cannot use.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/guide_reader.h"
#include "support/temp_dir.h"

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
  ASSERT_TRUE(tree);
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
  std::ofstream(dir.path() / "good.xml") << "<guide/>";
  EXPECT_TRUE(platform::ReadGuide(dir.path(), "assets/good.xml", log));
}

}  // namespace
