#include "platform/ui/RadioGroupKeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

bool CanTakeFocus(const QAbstractButton& button) {
    return button.isEnabled() && button.isVisibleTo(button.window());
}

// A focus the user gave by keys or that the program gave, not one that follows a click or
// a menu: it is shown with the keyboard's focus frame.
bool IsKeyboardLikeFocus(Qt::FocusReason reason) {
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

RadioGroupKeys::RadioGroupKeys(QAbstractButton& button) : QObject(&button), button_(button) {}

void RadioGroupKeys::Install(QAbstractButton& button) {
    auto* keys = new RadioGroupKeys(button);
    button.installEventFilter(keys);
    // The tab stop follows the check, whether a click, a key or the program set it.
    QObject::connect(&button, &QAbstractButton::toggled, keys,
                     [&button] { MakeOneTabStop(GroupOf(button)); });
}

QList<QAbstractButton*> RadioGroupKeys::GroupOf(QAbstractButton& button) {
    if (QButtonGroup* group = button.group()) {
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{&button};
    }
    QWidget* parent = button.parentWidget();
    if (!button.autoExclusive() || !parent) {
        return {&button};
    }
    QList<QAbstractButton*> group;
    for (QAbstractButton* sibling : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && sibling->isCheckable() && !sibling->group()) {
            group.append(sibling);
        }
    }
    return group;
}

QAbstractButton* RadioGroupKeys::TabStopOf(const QList<QAbstractButton*>& group) {
    for (QAbstractButton* member : group) {
        if (member->isChecked()) {
            return member;
        }
    }
    for (QAbstractButton* member : group) {
        if (CanTakeFocus(*member)) {
            return member;
        }
    }
    return group.isEmpty() ? nullptr : group.first();
}

void RadioGroupKeys::MakeOneTabStop(const QList<QAbstractButton*>& group) {
    const QAbstractButton* stop = TabStopOf(group);
    for (QAbstractButton* member : group) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        member->setFocusPolicy(member == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

bool RadioGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &button_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        MakeOneTabStop(GroupOf(button_)); // a group of buttons none of which the program checked
        return false;
    case QEvent::FocusIn:
        return EnterAtTabStop(static_cast<QFocusEvent*>(event)->reason());
    case QEvent::KeyPress:
        return MoveByArrow(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

// A step of Tab, or a window coming to the front, that lands on another button of the group
// than its tab stop goes on to the tab stop: the checked button is where the group is entered.
bool RadioGroupKeys::EnterAtTabStop(int reason) {
    const auto focusReason = static_cast<Qt::FocusReason>(reason);
    if (focusReason == Qt::TabFocusReason || focusReason == Qt::BacktabFocusReason ||
        focusReason == Qt::ActiveWindowFocusReason) {
        QAbstractButton* stop = TabStopOf(GroupOf(button_));
        if (stop && stop != &button_ && CanTakeFocus(*stop)) {
            stop->setFocus(focusReason);
            return true;
        }
    }
    if (IsKeyboardLikeFocus(focusReason)) {
        button_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
}

bool RadioGroupKeys::MoveByArrow(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const int key = event.key();
    int step = 0;
    if (key == Qt::Key_Up || key == Qt::Key_Left) {
        step = -1;
    } else if (key == Qt::Key_Down || key == Qt::Key_Right) {
        step = 1;
    } else {
        return false;
    }
    QList<QAbstractButton*> reachable;
    for (QAbstractButton* member : GroupOf(button_)) {
        if (member == &button_ || CanTakeFocus(*member)) {
            reachable.append(member);
        }
    }
    const auto count = reachable.size();
    const auto here = reachable.indexOf(&button_);
    if (count < 2 || here < 0) {
        return true; // the arrows stay in the group, even a group of one
    }
    QAbstractButton* next = reachable[(here + step + count) % count];
    button_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::OtherFocusReason);
    next->click(); // checks it and runs its command, as a click would
    return true;
}

} // namespace platform
