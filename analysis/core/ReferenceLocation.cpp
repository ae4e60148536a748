#include "ReferenceLocation.h"

#include "common/records/TextHelpers.h"
#include "platform/core/DiskNames.h"
#include "platform/core/MessageSink.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace torvan {

namespace fs = std::filesystem;

namespace {

// The absolute, lexically normal form of a folder, a relative one taken from the working
// directory given. The path is walked byte by byte: '/' and '.' occur inside no character of
// CP932 or UTF-8.
fs::path AbsoluteDirectory(const fs::path& directory, const std::string& working) {
    const fs::path path = (directory.is_relative() ? working / directory : directory).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

std::string WorkingDirectoryOnDisk() {
    std::error_code error;
    return fs::current_path(error).string();
}

// A CP932 folder as it lies on disk. The working directory is the system's name: its CP932
// text may be another folder ("josé" would be "jos?"), which the comparison would then reach.
fs::path FolderOnDisk(const CString& directory) {
    return AbsoluteDirectory(platform::DiskName(directory.str()), WorkingDirectoryOnDisk());
}

// The full CP932 name of a file in a CP932 folder, as the saved file keeps it; nothing when
// CP932 cannot hold the working directory a relative folder is taken from.
std::optional<CString> FullSuiteName(const CString& directory, const CString& file) {
    const fs::path folder(directory.str());
    const std::optional<std::string> working =
        folder.is_relative() ? platform::SuiteName(WorkingDirectoryOnDisk()) : std::string();
    if (!working) {
        return std::nullopt;
    }
    return CString((AbsoluteDirectory(folder, *working) / file.str()).string());
}

bool SameDirectory(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return a == b || fs::equivalent(a, b, error);
}

} // namespace

CString ReferenceFolderOf(const CString& directory, const CString& documentPath) {
    return directory.IsEmpty() && !documentPath.IsEmpty() ? CString("./") : directory;
}

std::optional<CString> ReferenceNameForSave(const CString& oldDirectory, const CString& name,
                                            const CString& newDirectory) {
    if (name.IsEmpty() || oldDirectory.IsEmpty() || oldDirectory == newDirectory) {
        return name;
    }
    CString folder;
    CString title;
    CString extension;
    SplitPath(ResolveBeside(oldDirectory, name), &folder, &title, &extension);
    const CString file = title + extension;
    const fs::path fileFolder = FolderOnDisk(folder);
    if (SameDirectory(fileFolder, FolderOnDisk(newDirectory))) {
        return file;
    }
    if (std::optional<CString> full = FullSuiteName(folder, file)) {
        return full;
    }
    AfxMessageBox(
        CString(platform::UnholdableNameMessage((fileFolder / platform::DiskName(file.str())).string())));
    return std::nullopt;
}

} // namespace torvan
