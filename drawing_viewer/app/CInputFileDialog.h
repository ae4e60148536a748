#pragma once
// The viewer's open dialog: a plot index (".p00") is taken as it is; any other file must
// begin as a figure file does, or "ZAPHO 入力ﾌｧｲﾙではありません" keeps the dialog open; a
// file that cannot be read keeps it open with the open message. The suite's dialog beneath
// keeps the folder the user moved to, on OK and on Cancel, for the next open to start in.

#include "common/ui/dialogs/CFileMyDialog.h"

namespace zapho {

class CInputFileDialog : public CFileMyDialog {
public:
    using CFileMyDialog::CFileMyDialog;

    // True when the file can be opened and begins with a figure file's version string.
    static bool IsFigureFile(const CString& path);

protected:
    BOOL OnFileNameOK() override;
};

} // namespace zapho
