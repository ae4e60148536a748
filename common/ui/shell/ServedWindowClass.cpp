#include "common/ui/shell/ServedWindowClass.h"

#include "common/process/RuntimeDirectory.h"
#include "platform/core/MessageSink.h"

#include <QSocketNotifier>

namespace shell {

namespace {

// The other programs will not find this window: said at once, naming the socket file that
// could not be made or put in place (what another user left at its name, say), or the folder
// when none was reached, in the form of the runtime directory's own message. The program runs on.
void ReportUnregistered(const process::WindowClassServer& server) {
    std::string path = server.RegisterFailedPath();
    if (path.empty()) {
        const process::RuntimeDirectoryState state = process::ResolveSuiteRuntimeDirectory();
        path = state.directory.empty() ? state.refusedPath : state.directory;
    }
    AfxMessageBox(process::RuntimeFolderMessage(path, u8"作業ﾃﾞｨﾚｸﾄﾘにｳｨﾝﾄﾞｳを登録できません",
                                                process::ErrorText(server.RegisterError())),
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
        ReportUnregistered(server_);
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(server_.Fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { server_.ServeOnce(0); });
}

} // namespace shell
