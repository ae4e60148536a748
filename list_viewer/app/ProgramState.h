#pragma once
// What the list viewer keeps for the whole program: the texts its bars show, the Open
// dialog's first filter, the search string and item list, and the display and print fonts.

#include "list_viewer/core/FontSettings.h"

#include "platform/core/CString.h"

#include <string>
#include <vector>

namespace wenux {

struct ProgramState {
    std::string programDirectory; // on disk, as the system names it, with its trailing '/'
    int commandLineType = 0;      // initial filter of the Open dialog
    bool startedWithFile = false;

    CString typeText;    // type box of the tool bar
    CString pageText;    // page bar
    CString messageText; // status pane 0
    long pageNumber = 0;
    long lineNumber = 0;

    CString searchString;
    std::vector<CString> searchItems;

    ListFont displayFont;
    ListFont printFont;
};

} // namespace wenux
