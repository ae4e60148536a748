#pragma once
// The text of a DXF file's values as the file means it. A drawing of release 2007 or later
// ($ACADVER "AC1021" and up) holds UTF-8; an older one holds the suite's code page (CP932),
// read byte for byte. In either, a character outside the file's code page may be written as
// the escape \U+XXXX (four hex digits of UTF-16; two escapes for a surrogate pair, or one of
// eight digits as some writers make it).
//
// A value without an escape in an older file is the suite's text as it stands: its name costs
// one conversion, as before, and is never decoded again.

#include "common/dxf/CDxfLayerName.h"

#include <string>
#include <string_view>

class CDxfTextDecoder {
public:
    // The value of the header's $ACADVER.
    void TakeVersion(std::string_view version);
    bool IsUtf8() const { return utf8_; }

    // The value in UTF-8: escapes decoded, a byte sequence that is no character of the file's
    // code page as U+FFFD.
    std::string Unicode(std::string_view value) const;
    // The value as a layer name.
    CDxfLayerName LayerName(std::string_view value) const;

private:
    // The value in UTF-8 into text; false when it holds no escape in a CP932 file, which
    // then reads as its bytes (text is then of no use).
    bool Decode(std::string_view value, std::string& text) const;
    // False when the value is surely CP932 bytes without an escape.
    bool NeedsDecoding(std::string_view value) const {
        return utf8_ || value.find("\\U+") != std::string_view::npos;
    }

    bool utf8_ = false;
};
