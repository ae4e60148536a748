#include "list_viewer/app/FontSampleBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace wenux {

namespace {

const QString kSampleText = QStringLiteral("12345678");
constexpr double kCornerRadius = 2.5; // corners rounded by 5 by 5

} // namespace

FontSampleBox::FontSampleBox(QWidget* parent) : QWidget(parent) {}

void FontSampleBox::Show(const QFont& font, const QColor& color, Frame frame) {
    font_ = font;
    color_ = color;
    frame_ = frame;
    update();
}

QRect FontSampleBox::TextRect() const {
    const QFontMetrics metrics(font_);
    const int width = metrics.horizontalAdvance(kSampleText);
    const int height = metrics.height();
    return {(this->width() - width) / 2, (this->height() - height) / 2, width, height};
}

void FontSampleBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font_);
    painter.setPen(QPen(color_, 0));
    const QRect text = TextRect();
    painter.drawText(text.left(), text.top() + QFontMetrics(font_).ascent(), kSampleText);
    // Two pixels left of the text, three right of its end, one above and one below.
    const QRect frame(text.left() - 2, text.top() - 1, text.width() + 4, text.height() + 1);
    painter.setBrush(Qt::NoBrush);
    if (frame_ == Frame::kRectangle) {
        painter.drawRect(frame);
    } else if (frame_ == Frame::kRounded) {
        painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
    }
}

} // namespace wenux
