#include "platform/ui/FocusFrameStyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

FocusFrameStyle::FocusFrameStyle(QObject* parent) {
    setParent(parent);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const QStyle::State focused = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & focused) != focused) {
        return;
    }
    const QRect frame = subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -2, -2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

void FocusFrameStyle::Apply(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->style() != this) {
            button->setStyle(this);
        }
    }
}
