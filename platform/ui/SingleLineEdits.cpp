#include "platform/ui/SingleLineEdits.h"

#include "platform/ui/FirstLineKeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace platform {

SingleLineEdits::SingleLineEdits(QObject* application) : QObject(application) {}

void SingleLineEdits::Install() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || std::ranges::any_of(application->children(), [](const QObject* child) {
            return dynamic_cast<const SingleLineEdits*>(child) != nullptr;
        })) {
        return;
    }
    application->installEventFilter(new SingleLineEdits(application));
}

bool SingleLineEdits::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: its type is the one test nearly all of them meet.
    if (event->type() == QEvent::Polish) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            FirstLineKeeper::Attach(*edit);
        }
    }
    return false;
}

} // namespace platform
