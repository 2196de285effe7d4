// The picture's text: the default font is found and opens, a given font file is used as it is,
// and UTF-8 text is set glyph by glyph with a replacement glyph for malformed bytes.
#include "drawing/FontChoice.h"
#include "drawing/TextRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(TextRenderer, DefaultFontIsFoundAndOpens) {
    TextRenderer text(ChooseFontFile(""));
    ASSERT_TRUE(text.Ready()) << text.Problem();
    EXPECT_GT(text.Measure("Filling time [s]", 20), 0);
}

TEST(TextRenderer, GivenFontFileIsUsedAsItIs) {
    EXPECT_EQ(ChooseFontFile("/no/such/font.ttf"), "/no/such/font.ttf");
    TextRenderer text("/no/such/font.ttf");
    EXPECT_FALSE(text.Ready());
    EXPECT_NE(text.Problem().find("'/no/such/font.ttf'"), std::string::npos);
    EXPECT_EQ(text.Measure("text", 20), 0);
}

TEST(TextRenderer, Utf8IsSetByCodePointAndMalformedBytesAreReplaced) {
    TextRenderer text(ChooseFontFile(""));
    ASSERT_TRUE(text.Ready()) << text.Problem();
    const int replacement = text.Measure("\xef\xbf\xbd", 20);  // U+FFFD
    // é is one glyph of two bytes, not two replacement glyphs.
    EXPECT_GT(text.Measure("\xc3\xa9", 20), 0);
    EXPECT_NE(text.Measure("\xc3\xa9", 20), 2 * replacement);
    EXPECT_EQ(text.Measure("\xff", 20), replacement);  // a byte that starts nothing
    EXPECT_EQ(text.Measure("\xc3", 20), replacement);  // a sequence cut short
    EXPECT_EQ(text.Measure("a\xffz", 20), text.Measure("a\xef\xbf\xbdz", 20));
}

}  // namespace
}  // namespace corvane_view_test
