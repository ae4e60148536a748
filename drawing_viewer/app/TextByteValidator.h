#pragma once
// Keeps a text field within a number of CP932 bytes (a double-byte character counts twice)
// and refuses characters that CP932 cannot hold, since the drawing stores its texts in it.
// A pasted text is weighed by the line the field keeps of it.

#include "platform/ui/KeptLineValidator.h"

namespace zapho {

class TextByteValidator : public platform::KeptLineValidator {
public:
    TextByteValidator(int maxBytes, QLineEdit& edit);

protected:
    State ValidateKept(const QString& text) const override;

private:
    int maxBytes_;
};

} // namespace zapho
