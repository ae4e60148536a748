#pragma once
// The sample of the list viewer's font dialog: "12345678" centred in a font and colour on a
// white area, with no frame, a rectangle or a rectangle with rounded corners around the text.

#include <QColor>
#include <QFont>
#include <QWidget>

namespace wenux {

class FontSampleBox : public QWidget {
public:
    enum class Frame { kNone, kRectangle, kRounded };

    explicit FontSampleBox(QWidget* parent = nullptr);

    void Show(const QFont& font, const QColor& color, Frame frame);
    // The text's extent in the box, where the frame is drawn around it.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    QColor color_ = Qt::black;
    Frame frame_ = Frame::kNone;
};

} // namespace wenux
