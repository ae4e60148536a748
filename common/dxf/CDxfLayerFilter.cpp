#include "common/dxf/CDxfLayerFilter.h"

#include <algorithm>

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
    hasLast_ = false;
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
    if (hasLast_ && lastName_ == layerName) {
        return lastKind_;
    }
    std::string folded = FoldedName(decoder_.LayerName(layerName));
    lastName_ = layerName;
    lastKind_ = KindOf(folded);
    hasLast_ = true;
    return lastKind_;
}

section::PointKind CDxfLayerFilter::KindOf(const std::string& folded) const {
    for (int list = 0; list < 3; ++list) {
        if (std::find(lists_[list].begin(), lists_[list].end(), folded) != lists_[list].end()) {
            return kinds_[list];
        }
    }
    return kSkip;
}
