#pragma once
// The one line of a line edit. When the user's change (textEdited: a paste, a drop, an input
// method's text) put in a line end, the edit keeps the text before the selection it replaced,
// what was put in up to that line end and the text after that selection, as the single-line
// edit the programs were made on takes multi-line clipboard text. What was put in is read off
// the edit itself: the selection (or the caret) as it stood before the change, which the keeper
// follows, and the caret after it, which stands at the end of the inserted text. A comparison
// of the texts before and after cannot tell pasted lines that end or begin as the replaced text
// did from text that stayed, and kept such an end twice. The change is undone and the kept text
// put in its place as one step, so Undo brings back the text before the paste, never one with
// the line end. Text the program sets is left as it is, and so is Undo or Redo, which go back to
// a text the edit held: a stored name shown in a field reaches the suite's refusal of names
// with line ends unchanged, never cut into another name.
//
// Attached when the edit is first polished, after the program's own handlers of textChanged
// were connected: those see the pasted text first and the kept one last. The edit's own checks
// (its validator, which weighs a change before it goes in, and those handlers) judge what the
// keeper will keep (KeptText): a paste whose first line fits is not refused for the lines the
// keeper drops, as the single-line edit took such a paste.

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

namespace platform {

class FirstLineKeeper : public QObject {
public:
    // Once per edit; the keeper goes with the edit.
    static void Attach(QLineEdit& edit);

    // What the edit will hold of `text` with its caret at `caret` (its text now, or the one its
    // validator weighs before the change goes in): the kept text when that is the user's change
    // under way and it put in a line end, else `text` itself. A text the program sets is the
    // program's and is judged whole, as are Undo and Redo, which the keeper leaves too.
    static QString KeptText(const QLineEdit& edit, const QString& text, qsizetype caret);
    // The same for the edit's text and caret now, for the program's handlers of textChanged.
    static QString KeptText(const QLineEdit& edit);

private:
    // The edit's text as the keeper leaves it, and where its caret then goes.
    struct Kept {
        QString text;
        qsizetype caret = 0;
    };

    explicit FirstLineKeeper(QLineEdit& edit);
    static const FirstLineKeeper* Of(const QLineEdit& edit);

    // Takes the edit's text and selection as those the next change starts from.
    void Remember();
    void OnSelectionMoved();
    void OnTextChanged();
    // Whether `text`, the edit's text under way, is one the keeper cuts: the user's change (the
    // text textEdited told, or before that one the change left a step to undo for, where a set
    // text leaves none), not Undo or Redo.
    bool IsUsersChange(const QString& text) const;
    void KeepFirstLine();
    // The text to keep in place of `entered` with the caret at `caret`; nothing when the change
    // put in no line end.
    std::optional<Kept> KeptOf(const QString& entered, qsizetype caret) const;
    // Changes the edit's text from `from` to `to` as one edit over the part that differs.
    void Replace(const QString& from, const QString& to);

    QLineEdit& edit_;
    QString previous_; // the text before the change being told
    // The selection in previous_; both the caret when nothing was selected.
    qsizetype selectionStart_ = 0;
    qsizetype selectionEnd_ = 0;
    bool edited_ = false; // the change being told is the user's
    QString editedText_;  // the text the user's change left
    bool keeping_ = false;
};

} // namespace platform
