#include "platform/ui/FileDialogFolder.h"

#include "platform/core/DiskNames.h"
#include "platform/core/ProfileFile.h"

namespace platform {

namespace {

const char kSection[] = "File Dialog";
const char kKey[] = "Last Folder";

// A folder as it is kept: full, without a trailing '/' but for the root.
CString KeptForm(const CString& folder) {
    CString full(FullPathName(folder.str()));
    while (full.GetLength() > 1 && full.Right(1) == "/") {
        full = full.Left(full.GetLength() - 1);
    }
    return full;
}

// A folder the user may not list would show as an empty list without a word.
bool IsFolderToStartIn(const CString& folder) {
    return !folder.IsEmpty() && folder[0] == '/' && IsListableDirectory(folder);
}

} // namespace

CString FileDialogFolder::FolderOf(const CString& path) {
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : slash == 0 ? CString("/") : path.Left(slash);
}

void FileDialogFolder::Read(const ProfileFile& settings, const CString& mostRecentFile) {
    on_ = true;
    startFile_.Empty();
    kept_ = settings.GetString(kSection, kKey);
    if (kept_.IsEmpty()) {
        kept_ = FolderOf(mostRecentFile);
    }
}

void FileDialogFolder::Keep(const CString& folder, const ProfileFile& settings) {
    const CString kept = folder.IsEmpty() ? CString() : KeptForm(folder);
    if (!on_ || kept.IsEmpty() || kept[0] != '/' || kept == kept_) {
        return;
    }
    kept_ = kept;
    settings.WriteString(kSection, kKey, kept_);
}

void FileDialogFolder::SetStartFile(const CString& path) {
    startFile_ = path.IsEmpty() ? CString() : CString(FullPathName(path.str()));
}

CString FileDialogFolder::StartFolder(const CString& activeDocumentPath) const {
    if (!on_) {
        return CString();
    }
    for (const CString& folder : {kept_, FolderOf(activeDocumentPath), FolderOf(startFile_)}) {
        if (IsFolderToStartIn(folder)) {
            return folder;
        }
    }
    return CString();
}

} // namespace platform
