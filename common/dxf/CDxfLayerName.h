#pragma once
// A layer name of a DXF file as the suite shows it and as the layer lists compare it. A file
// written in Unicode may name a layer with characters the suite's text (CP932) cannot hold:
// such a name is shown with the replacement mark in their place and still compared as the
// file spells it, so that choosing it takes the file's own layer.

#include "platform/core/CString.h"

#include <string>

class CDxfLayerName {
public:
    CDxfLayerName() = default;
    // A name in the suite's text (CP932), as a file of the suite's code page or a user gives it.
    CDxfLayerName(const CString& shown); // implicit: every name the suite holds is one
    // A name as the file spells it in Unicode (valid UTF-8).
    static CDxfLayerName FromUnicode(std::string_view utf8);

    // CP932; each character CP932 cannot hold is the replacement mark.
    const CString& Shown() const { return shown_; }
    // UTF-8, as the lists compare it: the reading of the shown text when the suite's text
    // holds the name (so that a name typed in the suite and the file's one are alike), else
    // the file's own spelling.
    const std::string& Unicode() const { return unicode_; }

    friend bool operator==(const CDxfLayerName& a, const CDxfLayerName& b) {
        return a.unicode_ == b.unicode_;
    }

private:
    CString shown_;
    std::string unicode_;
};
