#pragma once
// What the reader of a stored file's line loses of a name, so that a name it could not give
// back whole is refused before it is written (NameRefusal.h).

#include <string_view>

namespace platform {

// How the reader of a stored file's line takes the name that the line holds: the characters
// it drops from the name's start and from its end (a line end cuts the line wherever it is).
struct LineReading {
    std::string_view droppedAtStart;
    std::string_view droppedAtEnd;
};

// A line read as it was written: only a line end is lost.
inline constexpr LineReading kWholeLine{};
// A name from a fixed column to the line's end, read without its trailing blanks (the
// analysis file's reference names).
inline constexpr LineReading kTrailingBlanksDropped{"", " \t"};
// A name before the numbers of a line, read blank-trimmed and without double quotes at
// either end (the page names of the drawing run's index).
inline constexpr LineReading kBlanksAndQuotesDropped{" \t\"", " \t\""};

} // namespace platform
