#pragma once
// The look of a dialog's push buttons with a frame of dots inside the one that has the
// keyboard's focus. The style of the desktop shows that focus as it shows the default button,
// so that OK looked the same with the focus as without it.

#include <QProxyStyle>

class FocusFrameStyle : public QProxyStyle {
public:
    // Owned by parent; draws as the application's style does, the focus frame aside.
    explicit FocusFrameStyle(QObject* parent);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // Gives the push buttons inside window this look (once each).
    void Apply(QWidget& window);
};
