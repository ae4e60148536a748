#include "platform/core/NameRefusal.h"

#include "platform/core/MessageSink.h"

namespace platform {

bool LineCanHold(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

CString UnusableNameMessage(const CString& name, NamePart part) {
    CString message;
    if (part == NamePart::kFolder) {
        message.Format(u8"%s\nﾌｫﾙﾀﾞ名に使用できない文字が含まれています", name.GetString());
    } else {
        message.Format(u8"%s\nﾌｧｲﾙ名に使用できない文字が含まれています", name.GetString());
    }
    return message;
}

std::optional<std::pair<std::string_view, NamePart>>
FirstUnusablePart(std::string_view path, const std::function<bool(std::string_view)>& usable) {
    const std::size_t fileStart = path.find_last_of('/') + 1; // 0 without a folder
    for (std::size_t start = 0; start < fileStart;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view folder = path.substr(start, slash - start);
        if (!usable(folder)) {
            return std::pair(folder, NamePart::kFolder);
        }
        start = slash + 1;
    }
    const std::string_view file = path.substr(fileStart);
    if (!usable(file)) {
        return std::pair(file, NamePart::kFile);
    }
    return std::nullopt;
}

bool RefuseNameWithLineEnd(const CString& path) {
    const auto unusable = FirstUnusablePart(path.str(), LineCanHold);
    if (!unusable) {
        return false;
    }
    AfxMessageBox(UnusableNameMessage(CString(unusable->first), unusable->second));
    return true;
}

} // namespace platform
