#include "common/process/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace process {

std::vector<std::string> FolderEntryNames(int folder) {
    std::vector<std::string> names;
    const int listed = folder < 0 ? -1 : ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (listing == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(listing);
    return names;
}

} // namespace process
