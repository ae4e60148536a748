#include "common/dxf/CDxfLayerFilter.h"

#include <algorithm>

namespace {

// A drawing names a few hundred layers; a file of ever new names has them read one by one
// past this, and its memory stays bounded.
constexpr std::size_t kMostNamesKept = 4096;

} // namespace

CDxfLayerFilter::CDxfLayerFilter(const CDxfImportSettings& settings) {
    for (int list = 0; list < 3; ++list) {
        kinds_[list] = settings.listPointKinds[list];
        for (const CDxfLayerName& name : settings.layerLists[list]) {
            lists_[list].push_back(FoldedName(name));
        }
        allEmpty_ = allEmpty_ && lists_[list].empty();
    }
    // "0" reads alike in every release and code page.
    defaultKind_ = KindOf("0");
}

void CDxfLayerFilter::SetDecoder(const CDxfTextDecoder& decoder) {
    decoder_ = decoder;
    kindsByName_.clear(); // the names kept read as the release before told
}

std::string CDxfLayerFilter::FoldedName(const CDxfLayerName& name) {
    std::string text = name.Unicode();
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

section::PointKind CDxfLayerFilter::LayerPointKind(std::string_view layerName) {
    if (allEmpty_) {
        return kinds_[0];
    }
    if (layerName == "0") {
        return defaultKind_; // asked of every entity before its own layer
    }
    if (const auto found = kindsByName_.find(layerName); found != kindsByName_.end()) {
        return found->second;
    }
    const section::PointKind kind = KindOf(FoldedName(decoder_.LayerName(layerName)));
    if (kindsByName_.size() < kMostNamesKept && layerName.size() <= kLongestNameKept) {
        kindsByName_.emplace(layerName, kind);
    }
    return kind;
}

section::PointKind CDxfLayerFilter::KindOf(const std::string& folded) const {
    for (int list = 0; list < 3; ++list) {
        if (std::find(lists_[list].begin(), lists_[list].end(), folded) != lists_[list].end()) {
            return kinds_[list];
        }
    }
    return kSkip;
}
