#include "common/dxf/CDxfLayerName.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <optional>

namespace {

// The geta mark, the suite's code page's own mark for a character it cannot show.
const char8_t kReplacementMark[] = u8"〓";

} // namespace

CDxfLayerName::CDxfLayerName(const CString& shown)
    : shown_(shown), unicode_(platform::Cp932ToUtf8(shown.str())) {}

CDxfLayerName CDxfLayerName::FromUnicode(std::string_view utf8) {
    CDxfLayerName name;
    if (std::optional<std::string> whole = platform::Utf8ToCp932Strict(utf8)) {
        name.shown_ = CString(std::move(*whole));
        name.unicode_ = platform::Cp932ToUtf8(name.shown_.str());
        return name;
    }
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = std::clamp<std::size_t>(
            platform::Utf8SequenceLength(static_cast<unsigned char>(utf8[at])), 1, utf8.size() - at);
        std::optional<std::string> character = platform::Utf8ToCp932Strict(utf8.substr(at, length));
        shown += character ? *character : platform::Utf8ToCp932(kReplacementMark);
        at += length;
    }
    name.shown_ = CString(std::move(shown));
    name.unicode_ = std::string(utf8);
    return name;
}
