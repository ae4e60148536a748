#include "platform/ui/ShortenedPath.h"

#include <QString>

namespace platform {

namespace {
const QLatin1Char kSeparator('/');
const QLatin1String kCut("/...");
} // namespace

QString ShortenedPath(const QString& path, int maxLength) {
    if (path.size() <= maxLength) {
        return path;
    }
    const qsizetype nameStart = path.lastIndexOf(kSeparator) + 1;
    QString name = path.mid(nameStart);
    const qsizetype firstFolderEnd = path.indexOf(kSeparator, path.startsWith(kSeparator) ? 1 : 0);
    // The anchor, the mark and the separator before the name must fit beside the name.
    if (firstFolderEnd < 0 || firstFolderEnd + kCut.size() + 1 + name.size() > maxLength) {
        return name;
    }
    qsizetype rest = firstFolderEnd;
    while (firstFolderEnd + kCut.size() + (path.size() - rest) > maxLength) {
        rest = path.indexOf(kSeparator, rest + 1);
    }
    return path.left(firstFolderEnd) + kCut + path.mid(rest);
}

} // namespace platform
