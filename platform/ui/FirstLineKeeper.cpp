#include "platform/ui/FirstLineKeeper.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

bool IsLineEnd(QChar character) {
    return character == u'\n' || character == u'\r';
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

// `after` with what the change from `before` put in cut at its first line end.
QString KeptText(const QString& before, const QString& after) {
    const SharedEnds ends = SharedEndsOf(before, after);
    const qsizetype insertedEnd = after.size() - ends.tail;
    for (qsizetype at = ends.head; at < insertedEnd; ++at) {
        if (IsLineEnd(after[at])) {
            return after.left(at) + after.sliced(insertedEnd);
        }
    }
    return after;
}

} // namespace

FirstLineKeeper::FirstLineKeeper(QLineEdit& edit) : QObject(&edit), edit_(edit), previous_(edit.text()) {}

void FirstLineKeeper::Attach(QLineEdit& edit) {
    if (std::ranges::any_of(edit.children(), [](const QObject* child) {
            return dynamic_cast<const FirstLineKeeper*>(child) != nullptr;
        })) {
        return;
    }
    auto* keeper = new FirstLineKeeper(edit);
    // textEdited comes just before textChanged, and only for the user's changes.
    connect(&edit, &QLineEdit::textEdited, keeper, [keeper] { keeper->edited_ = true; });
    connect(&edit, &QLineEdit::textChanged, keeper, [keeper] { keeper->OnTextChanged(); });
}

void FirstLineKeeper::OnTextChanged() {
    const bool byUser = std::exchange(edited_, false);
    if (keeping_) {
        return;
    }
    if (byUser) {
        KeepFirstLine();
    }
    previous_ = edit_.text();
}

void FirstLineKeeper::KeepFirstLine() {
    const QString entered = edit_.text();
    if (KeptText(previous_, entered) == entered) {
        return;
    }
    const QScopedValueRollback keeping(keeping_, true);
    QString before = previous_;
    QString current = entered;
    if (edit_.echoMode() == QLineEdit::Normal && edit_.isUndoAvailable()) {
        // The kept text then replaces the user's step instead of following it.
        edit_.undo();
        before = edit_.text();
        current = before;
    }
    Replace(current, KeptText(before, entered));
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
