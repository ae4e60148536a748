// A DXF value's text as the file means it: UTF-8 from release 2007 on, the suite's code page
// before, \U+XXXX escapes in either; and a layer name CP932 cannot hold.

#include "common/dxf/CDxfTextDecoder.h"

#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

CDxfTextDecoder Release(const char* version) {
    CDxfTextDecoder decoder;
    decoder.TakeVersion(version);
    return decoder;
}

// The layer name's text in UTF-8, as the lists compare it.
std::string Read(const char* version, const std::string& value) {
    return Release(version).LayerName(value).Unicode();
}

TEST(DxfTextDecoder, ReleasesFrom2007AreUtf8AndEscapesReadInEveryRelease) {
    const std::string utf8Ground = Utf8(u8"地表線");
    const std::string cp932Ground = platform::Utf8ToCp932(u8"地表線");
    for (const char* version : {"AC1009", "AC1015", "AC1018", "", "1021", "ACxyz"}) {
        EXPECT_EQ(Read(version, cp932Ground), utf8Ground) << version;
    }
    for (const char* version : {"AC1021", "AC1024", "AC1032"}) {
        EXPECT_EQ(Read(version, utf8Ground), utf8Ground) << version;
    }
    const struct {
        const char* version;
        std::string value;
        std::string text;
    } cases[] = {
        {"AC1015", "\\U+5730\\U+8868\\U+7dda", utf8Ground},
        {"AC1015", "A\\U+00e9B", Utf8(u8"AéB")},
        // The second byte of 表 is a backslash: no escape starts there.
        {"AC1018", platform::Utf8ToCp932(u8"表") + "U+5730", Utf8(u8"表U+5730")},
        {"AC1018", cp932Ground + "\\U+00e9", Utf8(u8"地表線é")},
        {"AC1015", "\\U+D83D\\U+DE00", Utf8(u8"😀")}, // a surrogate pair
        {"AC1015", "\\U+0001f600", Utf8(u8"😀")},     // eight digits, as some writers make it
        {"AC1015", "\\U+D83Dx", Utf8(u8"\uFFFDx")},
        {"AC1015", "\\U+0000", Utf8(u8"\uFFFD")},
        {"AC1015", "\\U+12 \\U+zzzz", "\\U+12 \\U+zzzz"},
        {"AC1024", Utf8(u8"地\\U+8868線"), utf8Ground},
        {"AC1024", Utf8(u8"置換\uFFFD"), Utf8(u8"置換\uFFFD")}, // a mark the file wrote itself
        // A newer release's value that is no UTF-8 is the code page's, as its writer meant it:
        // read as UTF-8, 岩盤 and 基盤 would both be marks alike.
        {"AC1024", platform::Utf8ToCp932(u8"岩盤"), Utf8(u8"岩盤")},
        {"AC1024", platform::Utf8ToCp932(u8"基盤\\U+00e9"), Utf8(u8"基盤é")},
        // ﾓﾃﾞﾙ in CP932 starts like two UTF-8 pairs, but neither second byte continues one.
        {"AC1021", "\xD3\xC3\xDE\xD9", Utf8(u8"ﾓﾃﾞﾙ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Read(c.version, c.value), c.text) << c.version;
    }
}

TEST(DxfTextDecoder, ANameCp932CannotHoldIsShownWithTheMarkAndKeepsItsOwnSpelling) {
    const CDxfLayerName smile = Release("AC1024").LayerName(Utf8(u8"層😀"));
    EXPECT_EQ(smile.Shown(), CString(u8"層〓"));
    EXPECT_EQ(smile.Unicode(), Utf8(u8"層😀"));
    EXPECT_FALSE(smile == Release("AC1024").LayerName(Utf8(u8"層🙂")));
    EXPECT_EQ(Release("AC1015").LayerName("\\U+5c64\\U+0001f600"), smile);

    EXPECT_EQ(Release("AC1024").LayerName(Utf8(u8"地表線")).Shown(), CString(u8"地表線"));
    // An older file's name without an escape is its bytes, also where they are no CP932 and
    // where the second byte of 表 is a backslash before "U+".
    EXPECT_EQ(Release("AC1018").LayerName("GL\x81").Shown(), CString("GL\x81"));
    const std::string trailBackslash = "\xfd" + platform::Utf8ToCp932(u8"表") + "U+5730";
    EXPECT_EQ(Release("AC1018").LayerName(trailBackslash).Shown(), CString(trailBackslash));
}

} // namespace
