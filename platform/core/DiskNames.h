#pragma once
// The one meeting point of the suite's file names (CP932 texts in CString) and the names
// on disk (UTF-8 bytes, as the system calls and Qt take them). Every file operation on a
// path the suite holds goes through here, so a Japanese folder or file name is the same
// file wherever a program opens, tests or lists it.
//
// Opening never waits: a FIFO, socket, device or directory at a document's name is
// refused at once, as if the file could not be opened.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// The UTF-8 name on disk of a CP932 path.
std::string DiskName(std::string_view cp932Path);

// The CP932 path of a name on disk; nothing when CP932 cannot hold a character of it as
// itself (one it keeps only as another, "〜" U+301C as "～" U+FF5E, would name another file).
std::optional<std::string> SuiteName(std::string_view diskName);

// The text a settings file stores for a name on disk: keptText (what it stores now) when that
// names the same file, so an unchanged name keeps its bytes; else the name's CP932 path;
// nothing when CP932 cannot hold it (the file then keeps what it had: an altered name
// would be another file).
std::optional<std::string> StoredName(const std::string& diskName, std::string_view keptText);

// A path field given the text `shown` for the name on disk `diskName` (a name the system gave,
// shown as far as CP932 holds it): the name on disk its text stands for. While the field still
// shows that text it is diskName; a text the user gave is its own name on disk.
std::string FieldDiskName(std::string_view text, std::string_view shown, const std::string& diskName);
// Whether such a field still shows a name CP932 cannot hold: its text then names another file.
bool FieldShowsUnholdableName(std::string_view text, std::string_view shown, const std::string& diskName);

// The message for a name on disk that SuiteName refuses: the first folder CP932 cannot hold
// ("<folder>\nﾌｫﾙﾀﾞ名に使用できない文字が含まれています"), else the file's name ("...ﾌｧｲﾙ名..."),
// each shown as far as CP932 holds it. Every refusal of such a name (command line, file
// dialog, drop, typed slot) says it in these words.
std::string UnholdableNameMessage(std::string_view diskName);

// The entry's path in the folder, joined by one slash whatever slashes the folder ends in: a
// folder of the environment ("/", "/home/u/") must not name its entries "//verrant".
std::string PathInFolder(std::string_view folder, std::string_view entry);

// The full CP932 name of a path taken from the current working directory: a name kept
// beyond this moment (a document's path, a recent file) must still name the same file when
// the working directory is another. "." steps are dropped and a leading ".." climbs the
// working directory; symbolic links are not resolved. An empty or already full name, or
// one whose working directory is gone or not holdable in CP932, is returned as it is.
std::string FullPathName(std::string_view cp932Path);

// The folder a chooser of the suite's files starts in when it is given none: the working
// directory as the suite names it, with a trailing '/'. The working directory is the system's
// name: when CP932 cannot hold it, its CP932 text would be another folder, and no file in it
// could be named anyway, so the nearest folder above it that CP932 holds is taken. Empty when
// the working directory is gone.
std::string WorkingFolderForChoosing();

enum class DiskEntry { Missing, RegularFile, Directory, Special };

// What the path names, following symbolic links.
DiskEntry EntryAt(const char* cp932Path);
// The same for a name on disk as the system gave it (the program's folder, the settings
// folder and what lies in them: such a name may be one CP932 cannot hold).
DiskEntry EntryOnDisk(const char* diskName);

// True when anything at all is at the path.
bool PathExists(const char* cp932Path);

// A regular file the user may read (a document opens when this holds).
bool IsReadableFile(const char* cp932Path);
bool IsReadableFileOnDisk(const char* diskName);

// A document the user looks for in vain: nothing at the path, or a regular file they may not
// read. A directory, FIFO, socket or device at the name is found, and its open says why it
// fails (EISDIR, ENXIO), as the program's open message with its error number.
bool IsMissingDocument(const char* cp932Path);

// A regular file the user may replace: a file without any write permission bit is
// read-only for every user, the superuser included, as the user marked it.
bool IsWritableFile(const char* cp932Path);
bool IsWritableFileOnDisk(const char* diskName);

// A directory the user may create files in.
bool IsWritableDirectory(const char* cp932Path);

// Why the user may not create files in the directory (ENOENT, ENOTDIR, EACCES, EROFS, ...);
// 0 when they may.
int DirectoryWriteError(const char* cp932Path);

// Why a save may not put a file under the name: EACCES for a file the user may not replace
// (see IsWritableFile), EISDIR for a directory, ENXIO for a FIFO, socket or device; 0 when
// nothing is there or a file the user may replace.
int ReplaceError(const char* cp932Path);
int ReplaceErrorOnDisk(const char* diskName);

// A directory the user may list: read its names and reach the files it holds.
bool IsListableDirectory(const char* cp932Path);

// open(2) of a CP932 path that never blocks at a FIFO or device: anything but a regular
// file is closed again and refused (errno EISDIR for a directory, ENXIO otherwise).
// The descriptor returned is blocking as usual; -1 with errno on failure.
int OpenRegularFile(const char* cp932Path, int flags, mode_t mode = 0666);
int OpenRegularFileOnDisk(const char* diskName, int flags, mode_t mode = 0666);

// The whole contents of a regular file opened as OpenRegularFile opens it; nothing when it
// cannot be opened or read.
std::optional<std::string> ReadRegularFile(const char* cp932Path);

} // namespace platform
