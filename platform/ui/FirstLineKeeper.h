#pragma once
// The one line of a line edit. When the user's change (textEdited: a paste, a drop, an input
// method's text) put in a line end, what it put in is taken up to that line end: from there to
// the end of the inserted text goes, and the text after the caret stays, as the single-line
// edit the programs were made on takes multi-line clipboard text. The change is undone and the
// kept text put in its place as one step, so Undo brings back the text before the paste, never
// one with the line end. Text the program sets is left as it is: a stored name shown in a field
// reaches the suite's refusal of names with line ends unchanged, never cut into another name.
//
// Attached when the edit is first polished, after the program's own handlers of textChanged
// were connected: those see the pasted text first and the kept one last.

#include <QObject>
#include <QString>

class QLineEdit;

namespace platform {

class FirstLineKeeper : public QObject {
public:
    // Once per edit; the keeper goes with the edit.
    static void Attach(QLineEdit& edit);

private:
    explicit FirstLineKeeper(QLineEdit& edit);

    void OnTextChanged();
    void KeepFirstLine();
    // Changes the edit's text from `from` to `to` as one edit over the part that differs.
    void Replace(const QString& from, const QString& to);

    QLineEdit& edit_;
    QString previous_;    // the text before the change being told
    bool edited_ = false; // the change being told is the user's
    bool keeping_ = false;
};

} // namespace platform
