#pragma once
// The list viewer's Open dialog: one filter per document type, starting where the user works
// in the program (CWinApp::FileDialogFolder), which the dialog's closing moves.

#include "list_viewer/app/ProgramState.h"

class CWnd;

namespace wenux {

// True with the chosen path.
bool PromptOpenFileName(CWnd* owner, const ProgramState& state, CString& path);

// The filter string of the four document types, in template order.
CString OpenDialogFilter();

} // namespace wenux
