/*
 * Feeds small documents to XmlReader::Parse and checks the element tree it returns, or the
 * SceneFileError it throws, including the line numbers that either one carries. Good input is
 * covered by one document that mixes the supported syntax; bad input is a table of Malformed rows
 * run through one parameterized test.
 */
#include <gmock/gmock.h>

#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/XmlReader.h"

namespace mw {
namespace {

using testing::HasSubstr;

TEST(XmlReaderTest, ReadsElementsAttributesAndTextWithTheirLines) {
    const auto root = XmlReader::Parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
        "<!-- a comment -->\n"
        "<Scene>\n"
        "  <Label key='a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;' caption=\"caf&#233; &#x1F600;\"/>\n"
        "  <!-- <Hidden/> -->\n"
        "  <Panel\n"
        "     color=\"#FFF\"\ttext=\"two\nlines\">x<![CDATA[<raw>]]>y &#65;</Panel>\n"
        "</Scene>\n",
        "t.xml");
    EXPECT_EQ(root.tag, "Scene");
    ASSERT_EQ(root.children.size(), 2u);
    const XmlElement& label = root.children[0];
    EXPECT_EQ(label.line, 4);
    ASSERT_EQ(label.attributes.size(), 2u);
    EXPECT_EQ(label.attributes[0].value, "a <b> & \"c\" 'd'");
    EXPECT_EQ(label.attributes[1].value, "caf\xC3\xA9 \xF0\x9F\x98\x80");
    const XmlElement& panel = root.children[1];
    EXPECT_EQ(panel.line, 6);
    EXPECT_EQ(panel.attributes[1].line, 7);
    EXPECT_EQ(panel.Find("text")->value, "two lines");  // a line break in a value reads as a space
    // Plain text, the CDATA section and the reference to character 65 join into one string; markup
    // inside CDATA stays literal.
    EXPECT_EQ(panel.text, "x<raw>y A");
    EXPECT_EQ(panel.Find("missing"), nullptr);
}

struct Malformed {
    const char* text;
    const char* error;
    int line;
    // GoogleTest finds this by argument-dependent lookup and prints a failing row as its XML text.
    friend void PrintTo(const Malformed& m, std::ostream* out) { *out << m.text; }
};

class XmlReaderErrorTest : public testing::TestWithParam<Malformed> {};

TEST(XmlReaderTest, RefusesNestingDeepEnoughToExhaustTheStack) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    // The tags are never closed, so an error is due in any case; what matters is that it arrives
    // as an exception before the recursion runs out of stack. The 100 levels below must still
    // parse, which keeps a depth limit from being set too low.
    EXPECT_THROW(XmlReader::Parse(deep, "deep.xml"), SceneFileError);
    std::string fine;
    for (int i = 0; i < 100; ++i) fine.insert(0, "<a>").append("</a>");
    EXPECT_NO_THROW(XmlReader::Parse(fine, "fine.xml"));
}

TEST_P(XmlReaderErrorTest, NamesTheFileAndLine) {
    try {
        XmlReader::Parse(GetParam().text, "bad.xml");
        FAIL() << "parsed";
    } catch (const SceneFileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().error));
        EXPECT_EQ(e.file(), "bad.xml");
        EXPECT_EQ(e.line(), GetParam().line) << e.what();
    }
}

// Each row holds the text, a part of the expected message and the expected line. Some sit right on
// a boundary: D800 is a surrogate, 110000 is one past the last code point, C3 28 lacks its
// continuation byte and C0 AF is an overlong form.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlReaderErrorTest,
    testing::Values(Malformed{"", "holds no element", 1}, Malformed{"<a>\n<b>\n</a>", "closed by another tag", 3},
                    Malformed{"<a>\n<b>", "never closed", 2}, Malformed{"<a x='1' x='2'/>", "given twice", 1},
                    Malformed{"<a x=1/>", "in quotes", 1}, Malformed{"<a x='1'y='2'/>", "white space", 1},
                    Malformed{"<a x='<'/>", "write &lt;", 1}, Malformed{"<a>&nbsp;</a>", "unknown entity", 1},
                    Malformed{"<a>AT&T</a>", "starts no entity", 1}, Malformed{"<a>&#0;</a>", "no character", 1},
                    Malformed{"<a>&#xD800;</a>", "no character", 1}, Malformed{"<a>&#x110000;</a>", "no character", 1},
                    Malformed{"<a/>\n<b/>", "only one element", 2}, Malformed{"<a/>\ntext", "only one element", 2},
                    Malformed{"<!DOCTYPE a [<!ENTITY x 'y'>]><a/>", "document types", 1},
                    Malformed{"<a>\n\xC3\x28</a>", "not valid UTF-8", 2}, Malformed{"<a>\xC0\xAF</a>", "UTF-8", 1},
                    Malformed{"<a><!-- never", "comment is never closed", 1},
                    Malformed{"<1a/>", "expected a name", 1}));

}  // namespace
}  // namespace mw
