#pragma once
// Where the running program lies, for data beside the executable and the first settings.
// The system gives these names: they are names on disk (the bytes of /proc/self/exe), used
// as they are for every file the programs open, start or load there, never a CP932 text
// and back (a folder "josé" would become "jos?", another folder). A message shows such a
// name as far as CP932 holds it (Utf8ToCp932).

#include "platform/core/CString.h"

#include <string>

namespace platform {

// Full path of the executable on disk, from /proc/self/exe; empty when unreadable.
std::string ModuleFileName();
// Directory of the executable on disk, without a trailing '/'.
std::string ModuleDirectory();

// A program's directory as the paths of its files begin with it: with a trailing '/' (an
// empty one stays empty).
std::string WithTrailingSlash(const std::string& directory);
// The program's settings file <name>.INI on disk in the user's settings folder
// (SettingsFolder.h), seeded on first use from the file of that name in the program's
// directory. An empty directory becomes the executable's own and the name then its file
// name; a name still empty becomes fallbackName. What was chosen is stored back.
std::string ProgramProfilePath(std::string& directory, std::string& name, const std::string& fallbackName);

} // namespace platform
