#pragma once
// A long file name as a menu shows it where the room is short (the recent files of a File
// menu): the file's own name whole, the first folder kept as the path's anchor, and as many of
// the last folders as fit, the ones between cut out and marked "...":
// "/home/.../data/sample.sec". A name that fits is shown as it is; when not even the first
// folder and the name fit, the name alone is shown, however long. Characters are counted, and
// a name is only ever cut at a folder separator.

class QString;

namespace platform {

// Characters of a recent file's name in a File menu.
inline constexpr int kRecentFileShownLength = 40;

QString ShortenedPath(const QString& path, int maxLength);

} // namespace platform
