#include "platform/core/CodePage.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CodePage, JapaneseRoundTripsThroughCp932) {
    // "ﾌｧｲﾙ" is half-width katakana (single bytes), "断面" double-byte.
    std::string cp932 = Utf8ToCp932(u8"ﾌｧｲﾙ断面");
    EXPECT_EQ(cp932, std::string("\xCC\xA7\xB2\xD9\x92\x66\x96\xCA"));
    EXPECT_EQ(Cp932ToUtf8(cp932), std::string(reinterpret_cast<const char*>(u8"ﾌｧｲﾙ断面")));
    EXPECT_EQ(Cp932ToUtf16(cp932), std::u16string(u"ﾌｧｲﾙ断面"));
}

TEST(CodePage, BadBytesDecodeToReplacementCharacter) {
    std::string bad("A\x81\x20"
                    "B",
                    4); // lead byte followed by a blank: not a character
    std::string utf8 = Cp932ToUtf8(bad);
    EXPECT_NE(utf8.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(utf8.front(), 'A');
    EXPECT_EQ(utf8.back(), 'B');
    // The blank after the stray lead byte is its own character and stays; a lead byte
    // before a byte that may end a character is one unknown character of two bytes.
    EXPECT_EQ(utf8, "A\xEF\xBF\xBD B");
    EXPECT_EQ(Cp932ToUtf16(std::string_view("x\x81\x7Fy\x85\x40z\x81")), u"x\uFFFD\x7Fy\uFFFDz\uFFFD");
}

// A name that is no UTF-8 (from the disk or a command line) is shown with one mark for each
// byte that starts no character, every character after it kept; the check of UTF-8 agrees.
TEST(CodePage, EachByteThatStartsNoUtf8CharacterIsOneMark) {
    EXPECT_EQ(Utf8ToCp932(std::string_view("x\xFF\xFE[Probe]")), "x??[Probe]");
    EXPECT_EQ(Utf8ToCp932(std::string_view("a\x80\xBFz")), "a??z");    // stray continuation bytes
    EXPECT_EQ(Utf8ToCp932(std::string_view("a\xE3\x81")), "a??");      // cut short at the end
    EXPECT_EQ(Utf8ToCp932(std::string_view("\xF0\x9F\x98z")), "???z"); // cut short before a letter
    EXPECT_EQ(Utf8ToCp932(std::string_view("\xE3\xE3\x81\x82")), Utf8ToCp932(u8"?あ")); // after a bad lead
    EXPECT_EQ(Utf8ToCp932(std::string_view("\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80z")),
              "?????????z"); // overlong, surrogate, past U+10FFFF
    // Overlong forms of three and four bytes ('/' spelt long) are no characters either, while
    // the shortest forms that need that many bytes are.
    EXPECT_EQ(Utf8ToCp932(std::string_view("\xE0\x80\xAF\xF0\x80\x80\xAFz")), "???????z");
    EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));
    EXPECT_FALSE(IsValidUtf8("\xF0\x80\x80\xAF"));
    EXPECT_TRUE(IsValidUtf8("\xE0\xA0\x80\xF0\x90\x80\x80"));
    // A character CP932 lacks is still one mark, however many bytes it has.
    EXPECT_EQ(Utf8ToCp932(std::string_view("\xFF\xC3\xA9\xF0\x9F\x98\x80\xFF")), "????");
}

TEST(CodePage, StrictEncodingRefusesCharactersOutsideCp932) {
    EXPECT_FALSE(Utf8ToCp932Strict(reinterpret_cast<const char*>(u8"Ω≠😀")).has_value());
    EXPECT_EQ(*Utf8ToCp932Strict("abc"), "abc");
    EXPECT_FALSE(Utf16ToCp932Strict(u"\U0001F600").has_value());
    EXPECT_EQ(Utf8ToCp932(reinterpret_cast<const char*>(u8"a😀b")), "a?b");
}

// A step through a text agrees with the decoder: a stray lead byte is one character, and the
// blank or letter after it is the next, so a search or a column count never swallows it.
TEST(CodePage, AStrayLeadByteIsACharacterOfItsOwn) {
    const std::string_view text("A\x81 B\xE0"
                                "1");
    EXPECT_EQ(Cp932CharLength(text, 1), 1u);
    EXPECT_EQ(Cp932CharLength(text, 4), 1u);
    EXPECT_EQ(Cp932CharLength("\x81\x40", 0), 2u);
    EXPECT_EQ(Cp932SafeCut(text, 2), 2u);
    EXPECT_EQ(CString("A\x81/B").Find('/'), 2);
    EXPECT_EQ(CString("a/\x81/b").ReverseFind('/'), 3);
}

TEST(CodePage, SafeCutNeverSplitsADoubleByteCharacter) {
    std::string text = Utf8ToCp932(u8"ab断面");
    EXPECT_EQ(Cp932SafeCut(text, 3), 2u);
    EXPECT_EQ(Cp932SafeCut(text, 4), 4u);
    EXPECT_EQ(Cp932SafeCut(text, 100), text.size());
    EXPECT_TRUE(IsCp932LeadByte(0x81));
    EXPECT_FALSE(IsCp932LeadByte(0xA1)); // half-width katakana
}
