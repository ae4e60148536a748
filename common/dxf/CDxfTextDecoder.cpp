#include "common/dxf/CDxfTextDecoder.h"

#include "platform/core/CodePage.h"

#include <cstdint>

namespace {

constexpr int kFirstUtf8Release = 1021; // AC1021, release 2007
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEscape = "\\U+";

// The number of `count` hex digits at text[at]; -1 when they are not all there.
std::int64_t HexAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return -1;
    }
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char ch = text[i];
        const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

// The UTF-16 unit or character of an escape at text[at] and the escape's length; -1 when no
// escape starts there. Eight digits are read only where they name a character beyond the
// basic plane: four of them would be a control character there, never a name's.
std::int64_t EscapeAt(std::string_view text, std::size_t at, std::size_t& length) {
    if (text.substr(at, kEscape.size()) != kEscape) {
        return -1;
    }
    const std::size_t digits = at + kEscape.size();
    if (const std::int64_t wide = HexAt(text, digits, 8); wide >= 0x10000 && wide <= 0x10FFFF) {
        length = kEscape.size() + 8;
        return wide;
    }
    length = kEscape.size() + 4;
    return HexAt(text, digits, 4);
}

// The character of the escape at text[at], joining a surrogate pair of two escapes;
// kReplacement for a lone surrogate. -1 when no escape starts there.
std::int64_t EscapedCharacterAt(std::string_view text, std::size_t at, std::size_t& length) {
    const std::int64_t unit = EscapeAt(text, at, length);
    if (unit == 0) {
        return kReplacement; // a name ends at no NUL
    }
    if (unit < 0xD800 || unit >= 0xE000) {
        return unit;
    }
    std::size_t lowLength = 0;
    const std::int64_t low = unit < 0xDC00 ? EscapeAt(text, at + length, lowLength) : -1;
    if (low < 0xDC00 || low >= 0xE000) {
        return kReplacement;
    }
    length += lowLength;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

} // namespace

void CDxfTextDecoder::TakeVersion(std::string_view version) {
    int release = 0;
    if (version.substr(0, 2) == "AC") {
        for (std::size_t i = 2;
             i < version.size() && version[i] >= '0' && version[i] <= '9' && release < 100000; ++i) {
            release = release * 10 + (version[i] - '0');
        }
    }
    utf8_ = release >= kFirstUtf8Release;
}

bool CDxfTextDecoder::Decode(std::string_view value, bool utf8, std::string& text) {
    bool escaped = false;
    std::size_t plain = 0; // the start of the text before the next escape
    auto takePlain = [&](std::size_t end) {
        const std::string_view part = value.substr(plain, end - plain);
        if (utf8) {
            text += part; // checked whole before, and an escape starts on a character
        } else {
            text += platform::Cp932ToUtf8(part);
        }
    };
    for (std::size_t at = 0; at < value.size();) {
        std::size_t length = 0;
        if (const std::int64_t character = EscapedCharacterAt(value, at, length); character >= 0) {
            takePlain(at);
            platform::AppendUtf8(text, static_cast<char32_t>(character));
            escaped = true;
            at += length;
            plain = at;
        } else {
            // The second byte of a CP932 character may be a backslash: it starts no escape.
            at += utf8 ? 1 : platform::Cp932CharLength(value, at);
        }
    }
    takePlain(value.size());
    return utf8 || escaped;
}

CDxfLayerName CDxfTextDecoder::LayerName(std::string_view value) const {
    const bool utf8 = utf8_ && platform::IsValidUtf8(value);
    std::string text;
    if ((!utf8 && value.find(kEscape) == std::string_view::npos) || !Decode(value, utf8, text)) {
        return CDxfLayerName(CString(value));
    }
    return CDxfLayerName::FromUnicode(text);
}
