#pragma once
// The one form of every message about a file that cannot be read or written: the message's
// own text, then the file's full name on a line of its own. A program reads several files
// (an analysis file, its section model and its measurements; a plot index and its pages), so
// a message that names none leaves the user guessing which one to mend.

#include "platform/core/CString.h"

// The text, a line break and the file's full name; the text alone for a file without a name.
CString NamedFileMessage(const CString& text, const char* path);
// Shows NamedFileMessage(text, path) as a message box (no beep: callers beep where they do).
void ShowFileMessage(const CString& text, const char* path);
