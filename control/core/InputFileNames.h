#pragma once
// The four file-name slots of the base menu and where they are kept between runs: section
// "Input File" of the base menu's settings file (FileName1 plan data, FileName2 section
// model, FileName3 measurement, FileName4 analysis).

#include "platform/core/CString.h"

#include <string>

namespace basnev {

struct InputFileNames {
    CString plan;
    CString section;
    CString measurement;
    CString analysis;
    // Where the choosers open when a slot is empty; empty when there is none.
    CString defaultDirectory;
};

// The settings path is the file's name on disk (the settings folder comes from the system).
// Reads the four names (missing keys read as empty). The default directory is the directory
// of the measurement file, replaced by that of the analysis file when there is one.
InputFileNames LoadInputFileNames(const std::string& settingsPath);

// Writes, in the order FileName1 to FileName4, the names that differ from those read at
// start-up (asRead); nothing when none does. Another base menu on the same settings file
// (one per display) may have set a slot since: a slot left as read must not put the old name
// back. A name a settings line cannot hold (one with a line end) is not written: the file keeps
// what it had for that slot. False when the file could not be written.
bool SaveInputFileNames(const std::string& settingsPath, const InputFileNames& asRead,
                        const InputFileNames& names);

// The data directory beside a program directory (on disk) named "bin" ("/app/bin/" gives
// "/app/data/"), as the suite's text; empty when the program directory is not named "bin" or
// CP932 cannot hold the data directory's name (its files could be named by no slot). The
// directory ends with '/'.
CString DataDirectoryBesideProgram(const std::string& programDirectory);

} // namespace basnev
