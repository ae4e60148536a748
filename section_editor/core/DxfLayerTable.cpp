#include "section_editor/core/DxfLayerTable.h"

#include "common/dxf/CDxfGroupReader.h"
#include "common/dxf/CDxfLayerFilter.h"
#include "common/dxf/CDxfTextDecoder.h"
#include "common/records/CTextFile.h"
#include "common/records/FileMessage.h"
#include "platform/core/MessageSink.h"
#include "platform/core/Unset.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace merdok {

namespace {

const char8_t kPrematureEnd[] = u8"ファイルが途中で終了しているため、読み込みできません";
const char8_t kReadError[] = u8"ファイル読み込みエラーです";

// One group: a code line read with "%d" and its value line.
struct LayerGroup {
    int code = platform::kUnsetInt;
    CString value;

    bool Is(int wantedCode, const char* keyword) const {
        return code == wantedCode && std::strncmp(value.GetString(), keyword, std::strlen(keyword)) == 0;
    }
};

enum class Outcome { kRead, kEnd, kEndInsideGroup, kOtherShape };

// Only the values of codes 0 (entities, sections, tables), 2 (names), 8 (layers) and 9
// (header variables) are looked at, and with anyValue the one after $ACADVER: any other is
// passed over unread, so a drawing of a million coordinates is listed in a moment (its code
// lines are read where the file's buffer holds them). A line at which the file stops (a NUL,
// a line of 64 KiB) is no part of a group: the file is told as cut short there, whichever
// line of the pair it is.
Outcome ReadGroup(CTextFile& file, LayerGroup& group, bool anyValue = false) {
    std::string_view codeLine;
    if (!file.ReadStringView(codeLine)) {
        return Outcome::kEnd;
    }
    group.code = CDxfGroupReader::CodeOf(codeLine);
    const bool looked = anyValue || group.code == 0 || group.code == 2 || group.code == 8 || group.code == 9;
    if (!(looked ? file.CStdioFile::ReadString(group.value) : file.SkipString()) ||
        file.EndedAtNonTextLine()) {
        return Outcome::kEndInsideGroup;
    }
    if (!looked) {
        group.value.Empty();
    }
    return Outcome::kRead;
}

// After a "SECTION" or "TABLE": the group 2 that must follow it.
Outcome ReadName(CTextFile& file, LayerGroup& group) {
    const Outcome outcome = ReadGroup(file, group);
    return outcome == Outcome::kRead && group.code != 2 ? Outcome::kOtherShape : outcome;
}

enum class Section { kOther, kTables, kEntities };
enum class Table { kNone, kLayers, kLayerEntries, kDone };

// The names of the layer table as they come, and the layers of the entities, each once.
class LayerNameCollector {
public:
    explicit LayerNameCollector(std::vector<CDxfLayerName>& tableNames) : tableNames_(tableNames) {}

    // kRead at the "EOF" group.
    Outcome Read(CTextFile& file);
    // The entities' layers that the table lacks go after the table's names.
    void AppendEntityLayers();

private:
    // A group other than a section's start; kOtherShape when a table has no name.
    Outcome TakeGroup(CTextFile& file, LayerGroup& group);
    void TakeEntityLayer(const CString& name);

    std::vector<CDxfLayerName>& tableNames_;
    std::vector<CDxfLayerName> entityLayers_;
    CDxfTextDecoder decoder_;
    bool versionNext_ = false; // after $ACADVER: its value (group 1) tells how the text reads
    std::unordered_set<std::string> entityFolded_;
    // The entities' layer names as read, each decoded once however the entities alternate
    // between them; a name longer than a drawing program makes is decoded each time instead.
    std::unordered_set<std::string> entityRead_;
    Section section_ = Section::kOther;
    Table table_ = Table::kNone;
};

Outcome LayerNameCollector::Read(CTextFile& file) {
    LayerGroup group;
    Outcome outcome = ReadGroup(file, group);
    for (; outcome == Outcome::kRead; outcome = ReadGroup(file, group, versionNext_)) {
        if (std::exchange(versionNext_, false) && group.code == 1) {
            decoder_.TakeVersion(group.value.str());
            entityRead_.clear(); // names read so far read as the release before told
            continue;
        }
        if (group.Is(0, "EOF")) {
            return Outcome::kRead;
        }
        if (group.Is(0, "SECTION")) {
            if (Outcome name = ReadName(file, group); name != Outcome::kRead) {
                return name;
            }
            section_ = group.Is(2, "TABLE")      ? Section::kTables
                       : group.Is(2, "ENTITIES") ? Section::kEntities
                                                 : Section::kOther;
        } else if (Outcome taken = TakeGroup(file, group); taken != Outcome::kRead) {
            return taken;
        }
    }
    return outcome;
}

Outcome LayerNameCollector::TakeGroup(CTextFile& file, LayerGroup& group) {
    if (group.Is(9, "$ACADVER")) {
        versionNext_ = true;
        return Outcome::kRead;
    }
    if (section_ == Section::kEntities) {
        if (group.code == 8) {
            TakeEntityLayer(group.value);
        }
    } else if (section_ == Section::kTables && table_ == Table::kNone && group.Is(0, "TABLE")) {
        if (Outcome name = ReadName(file, group); name != Outcome::kRead) {
            return name;
        }
        table_ = group.Is(2, "LAYER") ? Table::kLayers : Table::kNone;
    } else if (table_ == Table::kLayers || table_ == Table::kLayerEntries) {
        if (group.Is(0, "ENDTAB")) {
            table_ = Table::kDone;
        } else if (group.Is(0, "LAYER")) {
            table_ = Table::kLayerEntries;
        } else if (table_ == Table::kLayerEntries && group.code == 2) {
            tableNames_.push_back(decoder_.LayerName(group.value.str()));
        }
    }
    return Outcome::kRead;
}

void LayerNameCollector::TakeEntityLayer(const CString& name) {
    if (name.str().size() <= CDxfLayerFilter::kLongestNameKept && !entityRead_.insert(name.str()).second) {
        return;
    }
    CDxfLayerName layer = decoder_.LayerName(name.str());
    if (entityFolded_.insert(CDxfLayerFilter::FoldedName(layer)).second) {
        entityLayers_.push_back(std::move(layer));
    }
}

void LayerNameCollector::AppendEntityLayers() {
    std::unordered_set<std::string> listed;
    for (const CDxfLayerName& name : tableNames_) {
        listed.insert(CDxfLayerFilter::FoldedName(name));
    }
    for (const CDxfLayerName& name : entityLayers_) {
        if (listed.count(CDxfLayerFilter::FoldedName(name)) == 0) {
            tableNames_.push_back(name);
        }
    }
}

} // namespace

BOOL ReadDxfLayerNames(const char* path, std::vector<CDxfLayerName>& names) {
    names.clear();
    CTextFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        return FALSE;
    }
    LayerNameCollector collector(names);
    Outcome outcome = Outcome::kEnd;
    try {
        outcome = collector.Read(file);
    } catch (const CFileException&) {
        MessageBeep(0);
        ShowFileMessage(kReadError, path);
    }
    collector.AppendEntityLayers();
    if (outcome == Outcome::kEndInsideGroup) {
        MessageBeep(0);
        ShowFileMessage(kPrematureEnd, path);
    }
    file.Abort();
    return outcome == Outcome::kRead ? TRUE : FALSE;
}

} // namespace merdok
