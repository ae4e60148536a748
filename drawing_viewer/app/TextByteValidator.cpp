#include "drawing_viewer/app/TextByteValidator.h"

#include "platform/core/CString.h"
#include "platform/ui/QtText.h"

namespace zapho {

TextByteValidator::TextByteValidator(int maxBytes, QLineEdit& edit)
    : KeptLineValidator(edit), maxBytes_(maxBytes) {}

QValidator::State TextByteValidator::ValidateKept(const QString& text) const {
    CString bytes;
    if (!platform::FromQString(text, bytes) || bytes.GetLength() > maxBytes_) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace zapho
