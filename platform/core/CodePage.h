#pragma once
// Conversion between the suite's code page (CP932, Shift-JIS as Windows writes it)
// and the UTF encodings used by Qt and the operating system.
//
// Text inside the suite is CP932 bytes; conversion happens only at the edges
// (widgets, clipboard, file names). Unconvertible input never disappears silently:
// decoding gives U+FFFD for a bad sequence, encoding in strict mode reports failure.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True when the byte may start a double-byte CP932 character. Only a text's last byte is
// judged by this alone (its trail byte is still to come); a step through a text takes
// Cp932CharLength, which also asks the byte after it.
bool IsCp932LeadByte(unsigned char byte);

// Byte length of the character that starts at text[index]: 2 for a lead byte followed by a byte
// that can end a double-byte character, else 1. A stray lead byte is a character of its own, as
// the decoder reads it, so it never takes the blank or letter after it; every step, cut and
// search through CP932 text counts characters with this.
std::size_t Cp932CharLength(std::string_view text, std::size_t index);

// Largest byte count <= maxBytes that does not cut a double-byte character in two.
std::size_t Cp932SafeCut(std::string_view text, std::size_t maxBytes);

// CP932 -> UTF-8; an invalid byte sequence becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// CP932 -> UTF-16; an invalid byte sequence becomes U+FFFD.
std::u16string Cp932ToUtf16(std::string_view cp932);

// Byte length of the UTF-8 sequence that starts with the byte (1 to 4); 0 for a byte that
// starts none (a continuation byte, or a lead byte no well-formed sequence has).
std::size_t Utf8SequenceLength(unsigned char lead);

// True when the text is well-formed UTF-8: no overlong form, surrogate or code point past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of a code point (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);

// UTF-8 -> CP932. Nothing when a character has no CP932 form or the input is not UTF-8.
std::optional<std::string> Utf8ToCp932Strict(std::string_view utf8);

// UTF-16 -> CP932. Nothing when a character has no CP932 form.
std::optional<std::string> Utf16ToCp932Strict(std::u16string_view utf16);

// UTF-8 -> CP932 for texts the program itself holds (literals) and for names shown in messages:
// a character without a CP932 form becomes '?', and so does each byte that starts no UTF-8
// character. Use the strict form for anything a user typed.
std::string Utf8ToCp932(std::string_view utf8);

// Convenience for u8"..." literals.
inline std::string Utf8ToCp932(const char8_t* utf8) {
    return Utf8ToCp932(std::string_view(reinterpret_cast<const char*>(utf8)));
}

} // namespace platform
