#pragma once
// Where the programs keep what they write as their own state (settings files, the title list):
// the user's folder "$XDG_CONFIG_HOME/verrant" (an absolute XDG_CONFIG_HOME), else
// "~/.config/verrant", made with mode 0700. The program's own directory may be read-only (any
// packaged install) and is shared by every user, so a file there is only ever read: on first
// use it seeds the user's copy of the same name, and it is never written.
// Both folders come from the system (HOME, XDG_CONFIG_HOME, /proc/self/exe): their names and
// the names of the files in them are names on disk, opened as they are; a message shows them
// as far as CP932 holds them.

#include <string>

namespace platform {

// The folder on disk (with a trailing '/'), made when missing; empty when no home is known.
std::string SettingsFolder();

// The user's file of that name (on disk) in the folder. When it does not exist yet and
// seedDirectory holds a regular file of that name, that file's bytes become the user's copy
// first.
std::string SettingsFile(const std::string& name, const std::string& seedDirectory);

// A state file the program was given by name (a stored path, on disk): one lying directly in
// the program's directory becomes the user's file of that name (seeded from it); any other
// path stays as it is.
std::string SettingsFileFor(const std::string& path, const std::string& programDirectory);

// Says once per file and process that a settings file (a name on disk) could not be written,
// naming it.
void ReportSettingsWriteFailure(const std::string& path);

// Says, under the same once per file and process, that a settings file cannot be read as
// one: a directory, FIFO, socket or device at its name, or a file past the size a settings
// file has (tooLarge). Its settings are then the defaults, and they are not saved.
void ReportUnreadableSettingsFile(const std::string& path, bool tooLarge);

} // namespace platform
