#pragma once
// A line edit's validator that weighs what the edit will keep: a change that put in a line end
// is judged by the text the edit's keeper leaves of it (up to that line end, with the text
// around the selection), so a paste whose first line fits goes in and is cut, as the
// single-line edit took it, while one whose first line does not fit is refused as before. Every
// other text, one the program sets among them, is judged whole.

#include <QValidator>

class QLineEdit;

namespace platform {

class KeptLineValidator : public QValidator {
public:
    State validate(QString& input, int& position) const final;

protected:
    // Judges the texts of `edit`, which it goes with.
    explicit KeptLineValidator(QLineEdit& edit);

    // Whether the edit may hold `text`.
    virtual State ValidateKept(const QString& text) const = 0;

private:
    const QLineEdit& edit_;
};

} // namespace platform
