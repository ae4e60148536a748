#include "platform/ui/FirstLineKeeper.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform {

namespace {

bool IsLineEnd(QChar character) {
    return character == u'\n' || character == u'\r';
}

// Where the first line end of the text is; -1 when it has none.
qsizetype FirstLineEnd(QStringView text) {
    const auto* lineEnd = std::ranges::find_if(text, IsLineEnd);
    return lineEnd == text.end() ? -1 : lineEnd - text.begin();
}

qsizetype LineEndCount(QStringView text) {
    return std::ranges::count_if(text, IsLineEnd);
}

// What the change from `before` to `after` put in over [start, end) of `before`, when `after` is
// `before` with that part replaced and the caret left at the end of what came in, as a paste, a
// drop and an input method's text leave it; nothing for a change of any other shape.
std::optional<QStringView> PutIn(QStringView before, qsizetype start, qsizetype end, QStringView after,
                                 qsizetype caret) {
    if (start < 0 || end < start || end > before.size() || caret < start || caret > after.size() ||
        after.size() - caret != before.size() - end) {
        return std::nullopt;
    }
    if (after.first(start) != before.first(start) || after.sliced(caret) != before.sliced(end)) {
        return std::nullopt;
    }
    return after.sliced(start, caret - start);
}

// The lengths of the start and of the end two texts share; together never longer than the
// shorter text, so what lies between them in each is what a change replaced.
struct SharedEnds {
    qsizetype head = 0;
    qsizetype tail = 0;
};

SharedEnds SharedEndsOf(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    SharedEnds ends;
    while (ends.head < shorter && a[ends.head] == b[ends.head]) {
        ++ends.head;
    }
    while (ends.tail < shorter - ends.head && a[a.size() - 1 - ends.tail] == b[b.size() - 1 - ends.tail]) {
        ++ends.tail;
    }
    return ends;
}

} // namespace

FirstLineKeeper::FirstLineKeeper(QLineEdit& edit) : QObject(&edit), edit_(edit) {
    Remember();
}

const FirstLineKeeper* FirstLineKeeper::Of(const QLineEdit& edit) {
    for (const QObject* child : edit.children()) {
        if (const auto* keeper = dynamic_cast<const FirstLineKeeper*>(child)) {
            return keeper;
        }
    }
    return nullptr;
}

void FirstLineKeeper::Attach(QLineEdit& edit) {
    if (Of(edit)) {
        return;
    }
    auto* keeper = new FirstLineKeeper(edit);
    // textEdited comes just before textChanged, and only for the user's changes.
    connect(&edit, &QLineEdit::textEdited, keeper, [keeper](const QString& text) {
        keeper->edited_ = true;
        keeper->editedText_ = text;
    });
    connect(&edit, &QLineEdit::textChanged, keeper, [keeper] { keeper->OnTextChanged(); });
    // A change tells its new selection only after its textChanged, so until then the one
    // remembered is the selection the change replaced; a drop first moves the caret to where
    // it lands and tells that before it puts its text in.
    connect(&edit, &QLineEdit::cursorPositionChanged, keeper, [keeper] { keeper->OnSelectionMoved(); });
    connect(&edit, &QLineEdit::selectionChanged, keeper, [keeper] { keeper->OnSelectionMoved(); });
}

QString FirstLineKeeper::KeptText(const QLineEdit& edit, const QString& text, qsizetype caret) {
    const FirstLineKeeper* keeper = Of(edit);
    if (!keeper || keeper->keeping_ || text == keeper->previous_ || !keeper->IsUsersChange(text)) {
        return text;
    }
    const std::optional<Kept> kept = keeper->KeptOf(text, caret);
    return kept ? kept->text : text;
}

QString FirstLineKeeper::KeptText(const QLineEdit& edit) {
    return KeptText(edit, edit.text(), edit.cursorPosition());
}

void FirstLineKeeper::Remember() {
    previous_ = edit_.text();
    if (edit_.hasSelectedText()) {
        selectionStart_ = edit_.selectionStart();
        selectionEnd_ = edit_.selectionEnd();
    } else {
        selectionStart_ = selectionEnd_ = edit_.cursorPosition();
    }
}

void FirstLineKeeper::OnSelectionMoved() {
    // A text that differs from the one remembered is a change still to be told (an input
    // method's text moves the caret before its textChanged): the selection it replaced stays.
    if (!keeping_ && edit_.text() == previous_) {
        Remember();
    }
}

void FirstLineKeeper::OnTextChanged() {
    const bool byUser = edited_ && IsUsersChange(edit_.text());
    edited_ = false;
    if (keeping_) {
        return;
    }
    if (byUser) {
        KeepFirstLine();
    }
    Remember();
}

bool FirstLineKeeper::IsUsersChange(const QString& text) const {
    // Undo and Redo go back to a text the edit held, a text the program set among them: it stays
    // whole. Every other change empties what Redo could bring back.
    if (edit_.isRedoAvailable()) {
        return false;
    }
    // A text the program sets while the user's change is told (a field putting back the last
    // text it could hold, with the edit's signals blocked or not) differs from the one edited.
    return edited_ ? text == editedText_ : edit_.isUndoAvailable();
}

void FirstLineKeeper::KeepFirstLine() {
    const QString entered = edit_.text();
    const std::optional<Kept> kept = KeptOf(entered, edit_.cursorPosition());
    if (!kept || kept->text == entered) {
        return;
    }
    const QScopedValueRollback keeping(keeping_, true);
    QString current = entered;
    if (edit_.echoMode() == QLineEdit::Normal && edit_.isUndoAvailable()) {
        // The kept text then replaces the user's step instead of following it.
        edit_.undo();
        current = edit_.text();
    }
    Replace(current, kept->text);
    edit_.setCursorPosition(static_cast<int>(kept->caret));
}

std::optional<FirstLineKeeper::Kept> FirstLineKeeper::KeptOf(const QString& entered, qsizetype caret) const {
    if (const std::optional<QStringView> putIn =
            PutIn(previous_, selectionStart_, selectionEnd_, entered, caret)) {
        const qsizetype lineEnd = FirstLineEnd(*putIn);
        if (lineEnd < 0) {
            return std::nullopt;
        }
        QString text = previous_.first(selectionStart_);
        text += putIn->first(lineEnd);
        text += previous_.sliced(selectionEnd_);
        return Kept{text, selectionStart_ + lineEnd};
    }
    // Not one text put in over the selection (an input method that replaced text around the
    // caret, a validator that rewrote the text): what came in cannot be told from what stayed,
    // and a guess could keep a piece twice. A change that brought no further line end stays; one
    // that did keeps the text up to its first line end and, when that lies before the caret at
    // the end of what came in, the text after the caret that ended the text before, as an input
    // method leaves what followed the text it replaced. Each piece is the changed text's own,
    // in its order, so none is held twice.
    if (LineEndCount(entered) <= LineEndCount(previous_)) {
        return std::nullopt;
    }
    const qsizetype lineEnd = FirstLineEnd(entered);
    QString text = entered.first(lineEnd);
    if (lineEnd < caret && caret <= entered.size()) {
        const QStringView followed = QStringView(entered).sliced(caret);
        if (previous_.endsWith(followed)) {
            text += followed;
        }
    }
    return Kept{text, lineEnd};
}

void FirstLineKeeper::Replace(const QString& from, const QString& to) {
    if (from == to) {
        return;
    }
    const SharedEnds ends = SharedEndsOf(from, to);
    edit_.setSelection(static_cast<int>(ends.head), static_cast<int>(from.size() - ends.head - ends.tail));
    edit_.insert(to.sliced(ends.head, to.size() - ends.head - ends.tail));
}

} // namespace platform
