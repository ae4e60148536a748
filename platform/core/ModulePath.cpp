#include "platform/core/ModulePath.h"

#include "platform/core/SettingsFolder.h"

#include <climits>
#include <unistd.h>

namespace platform {

std::string ModuleFileName() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0) {
        return std::string();
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string ModuleDirectory() {
    const std::string path = ModuleFileName();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string WithTrailingSlash(const std::string& directory) {
    return directory.empty() || directory.back() == '/' ? directory : directory + "/";
}

std::string ProgramProfilePath(std::string& directory, std::string& name, const std::string& fallbackName) {
    if (directory.empty()) {
        directory = WithTrailingSlash(ModuleDirectory());
        const std::string path = ModuleFileName();
        name = path.substr(path.rfind('/') + 1);
    }
    if (name.empty()) {
        name = fallbackName;
    }
    return SettingsFile(name + ".INI", directory);
}

} // namespace platform
