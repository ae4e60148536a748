#include "FileMessage.h"

#include "platform/core/DiskNames.h"
#include "platform/core/MessageSink.h"

CString NamedFileMessage(const CString& text, const char* path) {
    CString message(text);
    if (path && *path) {
        message += "\n";
        message += CString(platform::FullPathName(path).c_str());
    }
    return message;
}

void ShowFileMessage(const CString& text, const char* path) {
    AfxMessageBox(NamedFileMessage(text, path));
}
