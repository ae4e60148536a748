#include "platform/ui/QtText.h"

#include "platform/core/CodePage.h"
#include "platform/core/DiskNames.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(const CString& text) {
    std::u16string utf16 = Cp932ToUtf16(text.str());
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

bool FromQString(const QString& text, CString& out) {
    std::u16string utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                         static_cast<std::size_t>(text.size()));
    std::optional<std::string> bytes = Utf16ToCp932Strict(utf16);
    if (!bytes) {
        return false;
    }
    out = CString(std::move(*bytes));
    return true;
}

bool SuiteNameOf(const QString& path, CString& out) {
    const QByteArray diskName = path.toUtf8();
    std::optional<std::string> name = SuiteName(std::string_view(diskName.constData(), diskName.size()));
    if (!name) {
        return false;
    }
    out = CString(std::move(*name));
    return true;
}

CString FromQStringLossy(const QString& text) {
    CString out;
    if (FromQString(text, out)) {
        return out;
    }
    // One mark per character, so a character beyond the basic plane (a surrogate pair) is one '?'.
    QString cleaned;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        CString one;
        cleaned += FromQString(character, one) ? character : QString('?');
        i += length;
    }
    FromQString(cleaned, out);
    return out;
}

QString ToQString(const char8_t* utf8) {
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8));
}

CString UnholdablePathMessage(const QString& path) {
    const QByteArray diskName = path.toUtf8();
    return CString(UnholdableNameMessage(std::string_view(diskName.constData(), diskName.size())));
}

} // namespace platform
