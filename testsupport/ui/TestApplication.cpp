#include "testsupport/ui/TestApplication.h"

#include "platform/ui/SingleLineEdits.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/SpinUntil.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

namespace testsupport {

QApplication& TestApplication() {
    static const TempDir settings("verrant-settings");
    static const int settingsSet = ::setenv("XDG_CONFIG_HOME", settings.Path().c_str(), 1);
    (void)settingsSet;
    static int argc = 1;
    static char name[] = "verrant_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        auto* made = new QApplication(argc, argv);
        platform::SingleLineEdits::Install(); // as AfxWinMain does
        return made;
    }();
    return *app;
}

bool MakeActiveWindow(QWidget& window) {
    constexpr int kActivationTimeoutMs = 5000;
    window.activateWindow();
    return SpinUntil([&window] { return QApplication::activeWindow() == &window; }, kActivationTimeoutMs);
}

} // namespace testsupport
