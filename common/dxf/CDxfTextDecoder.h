#pragma once
// The text of a DXF file's values as the file means it. A drawing of release 2007 or later
// ($ACADVER "AC1021" and up) holds UTF-8; an older one holds the suite's code page (CP932),
// read byte for byte. In either, a character outside the file's code page may be written as
// the escape \U+XXXX (four hex digits of UTF-16; two escapes for a surrogate pair, or one of
// eight digits as some writers make it).
//
// A value without an escape in an older file is the suite's text as it stands: its name costs
// one conversion, as before, and is never decoded again. So is a value of a newer file that is
// no UTF-8: some writers mark their drawings as of a newer release and still write the code
// page's bytes, whose names would otherwise all read as replacement marks, alike.

#include "common/dxf/CDxfLayerName.h"

#include <string>
#include <string_view>

class CDxfTextDecoder {
public:
    // The value of the header's $ACADVER.
    void TakeVersion(std::string_view version);

    // The value as a layer name.
    CDxfLayerName LayerName(std::string_view value) const;

private:
    // The value in UTF-8 (escapes decoded) into text, reading the rest of it as UTF-8 or as
    // CP932; false when it holds no escape in CP932, which then reads as its bytes (text is
    // then of no use).
    static bool Decode(std::string_view value, bool utf8, std::string& text);

    bool utf8_ = false;
};
