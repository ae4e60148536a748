#include "platform/ui/KeptLineValidator.h"

#include "platform/ui/FirstLineKeeper.h"

#include <QLineEdit>

namespace platform {

KeptLineValidator::KeptLineValidator(QLineEdit& edit) : QValidator(&edit), edit_(edit) {}

QValidator::State KeptLineValidator::validate(QString& input, int& position) const {
    return ValidateKept(FirstLineKeeper::KeptText(edit_, input, position));
}

} // namespace platform
