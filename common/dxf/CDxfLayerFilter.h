#pragma once
// Chooses the point kind of an imported entity by its layer name.
//
// Names match whole, compared as the file means them (CDxfLayerName::Unicode) with ASCII
// letters folded to one case (other characters are never folded).

#include "common/dxf/CDxfImportDocument.h"
#include "common/dxf/CDxfTextDecoder.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CDxfLayerFilter {
public:
    // A kind that names none: the entity's layer is not chosen.
    static constexpr section::PointKind kSkip = section::PointKindFromStored(-1);
    // The longest layer name, as read, that a reader keeps to find again: a longer one is
    // longer than any drawing program makes and is read afresh each time it is met.
    static constexpr std::size_t kLongestNameKept = 512;

    explicit CDxfLayerFilter(const CDxfImportSettings& settings);

    // The text of the file's values from now on (its header's release).
    void SetDecoder(const CDxfTextDecoder& decoder);
    // The kind of list 1, 2 or 3 (the first list that names the layer); kSkip when some
    // list is non-empty and none names it; the first list's kind when all are empty. The
    // name is the value as the file holds it.
    section::PointKind LayerPointKind(std::string_view layerName);
    // The name as the lists compare it (UTF-8, ASCII letters in lower case): two layer names
    // with one folded name are one layer.
    static std::string FoldedName(const CDxfLayerName& name);

private:
    // Looked up by the name as read, with no copy of it made.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // The kind of the lists that name a folded name; kSkip when none does.
    section::PointKind KindOf(const std::string& folded) const;

    std::vector<std::string> lists_[3];
    section::PointKind kinds_[3];
    bool allEmpty_ = true;
    section::PointKind defaultKind_ = kSkip; // of the layer "0"
    CDxfTextDecoder decoder_;
    // The kinds of the layers asked for, by their names as read: entities that alternate
    // between layers would otherwise read a name afresh at each.
    std::unordered_map<std::string, section::PointKind, NameHash, std::equal_to<>> kindsByName_;
};
