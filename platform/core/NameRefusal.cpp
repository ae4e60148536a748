#include "platform/core/NameRefusal.h"

#include "platform/core/MessageSink.h"

namespace platform {

namespace {

bool Drops(std::string_view dropped, char ch) {
    return dropped.find(ch) != std::string_view::npos;
}

} // namespace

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

bool RefuseNameALineCannotGiveBack(const CString& path, const LineReading& reading) {
    const std::string_view whole = path.str();
    // Only the part that begins the path meets the reader's start, only the file's name its end.
    const auto givesBack = [&](std::string_view part) {
        if (!LineCanHold(part)) {
            return false;
        }
        if (part.empty()) {
            return true;
        }
        const bool atStart = part.data() == whole.data();
        const bool atEnd = part.data() + part.size() == whole.data() + whole.size();
        return !(atStart && Drops(reading.droppedAtStart, part.front())) &&
               !(atEnd && Drops(reading.droppedAtEnd, part.back()));
    };
    const auto unusable = FirstUnusablePart(whole, givesBack);
    if (!unusable) {
        return false;
    }
    AfxMessageBox(UnusableNameMessage(CString(unusable->first), unusable->second));
    return true;
}

} // namespace platform
