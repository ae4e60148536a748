#include "common/dxf/CDxfTextDecoder.h"

#include "platform/core/CodePage.h"

#include <cstdint>

namespace {

constexpr int kFirstUtf8Release = 1021; // AC1021, release 2007
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEscape = "\\U+";

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character of a UTF-8 sequence at text[at] and its length; kReplacement and 1 for a byte
// that starts no valid sequence (overlong forms and surrogates are none).
char32_t NextUtf8(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t count = CDxfTextDecoder::Utf8SequenceLength(lead);
    if (count == 0 || at + count > text.size()) {
        return kReplacement;
    }
    char32_t code = lead & (0x7F >> count);
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    static const char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[count] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        return kReplacement;
    }
    length = count;
    return code;
}

void AppendValidUtf8(std::string& out, std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        AppendUtf8(out, NextUtf8(text, at, length));
    }
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        if (NextUtf8(text, at, length) == kReplacement && length == 1) { // a written U+FFFD is 3 bytes
            return false;
        }
    }
    return true;
}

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

std::size_t CDxfTextDecoder::Utf8SequenceLength(unsigned char lead) {
    return lead < 0x80                   ? 1
           : lead >= 0xC2 && lead < 0xE0 ? 2
           : lead >= 0xE0 && lead < 0xF0 ? 3
           : lead >= 0xF0 && lead < 0xF5 ? 4
                                         : 0;
}

bool CDxfTextDecoder::Decode(std::string_view value, bool utf8, std::string& text) {
    bool escaped = false;
    std::size_t plain = 0; // the start of the text before the next escape
    auto takePlain = [&](std::size_t end) {
        const std::string_view part = value.substr(plain, end - plain);
        if (utf8) {
            AppendValidUtf8(text, part);
        } else {
            text += platform::Cp932ToUtf8(part);
        }
    };
    for (std::size_t at = 0; at < value.size();) {
        std::size_t length = 0;
        if (const std::int64_t character = EscapedCharacterAt(value, at, length); character >= 0) {
            takePlain(at);
            AppendUtf8(text, static_cast<char32_t>(character));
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
    const bool utf8 = utf8_ && IsValidUtf8(value);
    std::string text;
    if ((!utf8 && value.find(kEscape) == std::string_view::npos) || !Decode(value, utf8, text)) {
        return CDxfLayerName(CString(value));
    }
    return CDxfLayerName::FromUnicode(text);
}
