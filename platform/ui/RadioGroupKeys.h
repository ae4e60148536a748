#pragma once
// The keyboard's way through a group of radio buttons, as the dialogs were made for: the group
// is one tab stop, its checked button (the first while none is checked). Tab and Shift+Tab
// into the group, and a dialog opening on it, land there and show the focus frame; the arrow
// keys move within the group, round from the last to the first, and check the button they
// reach as a click does, so its command runs at once. Tab leaves the group; Space checks the
// focused button. A group is the toolkit's: the buttons of one exclusive button group, else
// the auto-exclusive buttons of one parent.

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;

namespace platform {

class RadioGroupKeys : public QObject {
public:
    // Gives button its group's keys; the keys go with the button.
    static void Install(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RadioGroupKeys(QAbstractButton& button);

    // The buttons of button's group in their order (button alone when it has no group).
    static QList<QAbstractButton*> GroupOf(QAbstractButton& button);
    // The group's one tab stop: its checked button, else the first one that can take the focus.
    static QAbstractButton* TabStopOf(const QList<QAbstractButton*>& group);

    static void MakeOneTabStop(const QList<QAbstractButton*>& group);
    bool EnterAtTabStop(int reason);
    bool MoveByArrow(const QKeyEvent& event);

    QAbstractButton& button_;
};

} // namespace platform
