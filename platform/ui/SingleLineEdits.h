#pragma once
// Every line edit of a program holds one line, as the single-line edit the programs were made
// on: what the user puts into one (pasted, dropped, committed by an input method) is taken up
// to its first line end (CR or LF) and the rest of it dropped, so that a title or a name never
// carries a line end into a line of a stored file. Line edits are made in many places (dialog
// fields, an editable combo box's edit, the tables' cell edit): one filter on the application
// gives each its FirstLineKeeper when the edit is first polished, before it is shown.

#include <QObject>

namespace platform {

class SingleLineEdits : public QObject {
public:
    // Once per application, right after it is made (AfxWinMain, the tests' application);
    // a second call adds nothing.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SingleLineEdits(QObject* application);
};

} // namespace platform
