#include "platform/core/StdoutMessageSink.h"

#include "platform/core/CodePage.h"

#include <string>

namespace platform {

int StdoutMessageSink::ShowMessage(const CString& text, const CString&, UINT type) {
    std::string line =
        platform::Cp932ToUtf8(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    case MB_ABORTRETRYIGNORE:
        return IDRETRY;
    default:
        return IDOK;
    }
}

} // namespace platform
