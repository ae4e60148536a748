#include "common/ui/shell/ServedWindowClass.h"

#include "common/process/RuntimeDirectory.h"
#include "platform/core/MessageSink.h"

#include <QSocketNotifier>

namespace shell {

namespace {

// The other programs will not find this window: said at once, naming the folder, in the
// form of the runtime directory's own message. The program runs on.
void ReportUnregistered(int error) {
    const process::RuntimeDirectoryState state = process::ResolveSuiteRuntimeDirectory();
    const std::string folder = state.directory.empty() ? state.refusedPath : state.directory;
    AfxMessageBox(process::RuntimeFolderMessage(folder, u8"作業ﾃﾞｨﾚｸﾄﾘにｳｨﾝﾄﾞｳを登録できません",
                                                process::ErrorText(error)),
                  MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

ServedWindowClass::ServedWindowClass(process::WindowTextProvider& provider) : server_(provider) {}

ServedWindowClass::~ServedWindowClass() {
    notifier_.reset();
    server_.Unregister();
}

void ServedWindowClass::Register(const char* className) {
    if (!server_.Register(className)) {
        ReportUnregistered(server_.RegisterError());
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(server_.Fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { server_.ServeOnce(0); });
}

} // namespace shell
