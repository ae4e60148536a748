#include "platform/core/NameRefusal.h"

#include "platform/core/MessageSink.h"

#include <string_view>

namespace platform {

namespace {

bool LineCanHoldName(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

CString UnusableNameMessage(const CString& name, NamePart part) {
    CString message;
    if (part == NamePart::kFolder) {
        message.Format(u8"%s\nﾌｫﾙﾀﾞ名に使用できない文字が含まれています", name.GetString());
    } else {
        message.Format(u8"%s\nﾌｧｲﾙ名に使用できない文字が含まれています", name.GetString());
    }
    return message;
}

bool RefuseNameWithLineEnd(const CString& path) {
    const std::string_view text = path.str();
    if (LineCanHoldName(text)) {
        return false;
    }
    // '/' is never the second byte of a CP932 double-byte character, nor are CR and LF.
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', start)) {
        const std::string_view folder = text.substr(start, slash - start);
        if (!LineCanHoldName(folder)) {
            AfxMessageBox(UnusableNameMessage(CString(folder), NamePart::kFolder));
            return true;
        }
        start = slash + 1;
    }
    AfxMessageBox(UnusableNameMessage(CString(text.substr(start)), NamePart::kFile));
    return true;
}

} // namespace platform
