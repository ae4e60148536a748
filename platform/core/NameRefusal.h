#pragma once
// The suite's refusal of a name it cannot use, in one wording wherever it is met: a character
// that CP932 cannot hold (a name chosen or dropped, an argument), or a line end or an end
// blank that the line of a stored file cannot give back (a reference name in the analysis
// file, the page name of the drawing run's index, the result name in the solver's run log).
// The message names the part of the path that holds it: a folder's name, else the file's.

#include "platform/core/CString.h"
#include "platform/core/LineReading.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

enum class NamePart { kFolder, kFile };

// "<name>\nﾌｫﾙﾀﾞ名に使用できない文字が含まれています", or "ﾌｧｲﾙ名" for a file's name.
CString UnusableNameMessage(const CString& name, NamePart part);

// The first folder's name of the path that `usable` refuses, else the file's name when it
// refuses that; nothing when it refuses neither. The path's bytes are CP932 or UTF-8: '/' is
// the second byte of no character in either.
std::optional<std::pair<std::string_view, NamePart>>
FirstUnusablePart(std::string_view path, const std::function<bool(std::string_view)>& usable);

// False when the text holds a CR or LF: a line of a stored file cannot hold it whole.
bool LineCanHold(std::string_view text);

// A path that a line of a stored file is to hold, checked before anything of the file is
// written: when the line's reader could not give it back whole (a line end in it would end
// the line there and start a line of its own; a blank the reader drops at the line's start
// or end would be lost), shows the refusal naming the first folder or file at fault and
// answers true; otherwise shows nothing and answers false.
bool RefuseNameALineCannotGiveBack(const CString& path, const LineReading& reading = kWholeLine);

} // namespace platform
