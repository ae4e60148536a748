// The section model and measurement files as the analysis document takes them
// (SectionFileReader and DisplacementFileReader read them), reloaded, and the displacement
// records' look-ups.

#include "CBlockDoc.h"

#include "analysis/core/BlockDivision.h"
#include "analysis/core/CDispData.h"
#include "analysis/core/CVerrant.h"
#include "analysis/core/DisplacementFileReader.h"
#include "analysis/core/SectionFileReader.h"
#include "common/records/ContainerHelpers.h"
#include "common/records/TextHelpers.h"
#include "platform/core/CException.h"
#include "platform/core/MapEntries.h"
#include "platform/core/Unset.h"
#include "platform/core/WordMap.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace torvan {

namespace {

void SwapEntries(CMapWordToOb& a, CMapWordToOb& b) {
    std::swap(static_cast<platform::WordMap<CObject*>&>(a), static_cast<platform::WordMap<CObject*>&>(b));
}

} // namespace

int CBlockDoc::ReadSecFile(const char* path) {
    if (!SectionFileReader(*this).Read(path)) {
        return 0;
    }
    // The records read before stay with the points of their names, wherever the file puts them.
    PlaceDisplacementRecords();
    return 1;
}

int CBlockDoc::ReadDisFile(const char* path) {
    return DisplacementFileReader(*this).Read(path);
}

CDispData* CBlockDoc::FindDispDataByName(const CString& name) const {
    for (auto [key, disp] : platform::MapEntries<CDispData>(m_mapDisp)) {
        if (disp->name == name) {
            return disp;
        }
    }
    return nullptr;
}

void CBlockDoc::PlaceDisplacementRecords() {
    if (m_mapDisp.IsEmpty()) {
        return;
    }
    CMapWordToOb placed;
    std::set<CDispData*> gone;
    for (auto [key, disp] : platform::MapEntries<CDispData>(m_mapDisp)) {
        const CNode* site = FindPointByName(disp->name, m_mapSite);
        if (!site || site->number < 1 || site->number > 0x10000) {
            gone.insert(disp);
            continue;
        }
        disp->baseX = site->x;
        disp->baseY = site->y;
        const WORD siteKey = static_cast<WORD>(site->number - 1);
        CObject* replaced = nullptr;
        if (placed.Lookup(siteKey, replaced)) {
            gone.insert(static_cast<CDispData*>(replaced));
        }
        placed.SetAt(siteKey, disp);
    }
    m_mapDisp.RemoveAll();
    for (auto [key, disp] : platform::MapEntries<CObject>(placed)) {
        m_mapDisp.SetAt(key, disp);
    }
    // The vector order refers to the records: a deleted one leaves it before it goes.
    for (POSITION pos = m_listVectorPoints.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        if (gone.count(static_cast<CDispData*>(m_listVectorPoints.GetNext(pos))) != 0) {
            m_listVectorPoints.RemoveAt(current);
        }
    }
    BlockDivision(*this).AttachBlockRecords();
    for (CDispData* disp : gone) {
        delete disp;
    }
    for (auto [key, disp] : platform::MapEntries<CDispData>(m_mapDisp)) {
        disp->EvaluateVector(m_settings.m_nVectorMode);
    }
}

CBlockDoc::ReferenceReading CBlockDoc::ReadReferenceFiles() {
    // A damaged file has been named by its read error: the reading ends there, and the
    // exception ends here, since the window commands that read have no one to catch it.
    try {
        if (!ReadSecFile(ResolveReferencePath(m_strSectionFile)) ||
            !ReadDisFile(ResolveReferencePath(m_strDispFile))) {
            return ReferenceReading::kNotRead;
        }
    } catch (const CUserException&) {
        return ReferenceReading::kDamaged;
    }
    TakeSectionBoundaryPoints();
    return ReferenceReading::kWhole;
}

int CBlockDoc::ReloadReferenceFiles() {
    return ReadReferenceFiles() == ReferenceReading::kWhole ? 1 : 0;
}

int CBlockDoc::ReplaceByReferenceFiles(const CString& sectionFile, const CString& dispFile) {
    // Read apart from the analysis: emptying it first would lose it to a file that then proves
    // damaged, and the close question answered at its default would write it empty.
    CBlockDoc fresh;
    fresh.m_strDir = m_strDir;
    fresh.m_strSectionFile = sectionFile;
    fresh.m_strDispFile = dispFile;
    fresh.m_limits = m_limits;
    if (fresh.ReadReferenceFiles() != ReferenceReading::kWhole) {
        return 0;
    }
    m_strSectionFile = sectionFile;
    m_strDispFile = dispFile;
    SwapContents(fresh);
    return 1; // the old contents go with fresh
}

void CBlockDoc::TakeSectionBoundaryPoints() {
    for (auto [key, point] : platform::MapEntries<const CNode>(m_mapBound)) {
        m_mapAllPoints.RemoveKey(static_cast<WORD>(point->seqNo));
    }
    // Slip lines keep their boundary points: each slot moves to the point that takes
    // the old one's key, or is cleared when the section model has none there.
    std::vector<std::pair<CNode**, WORD>> heldSlots;
    POSITION pos = m_listSlipLines.GetHeadPosition();
    while (pos) {
        for (CNode*& held : static_cast<CVerrant*>(m_listSlipLines.GetNext(pos))->boundary) {
            if (held) {
                heldSlots.emplace_back(&held, static_cast<WORD>(held->number - 1));
            }
        }
    }
    DeleteAllMapObjects(m_mapBound);
    for (auto [key, source] : platform::MapEntries<const CNode>(sectionBounds_)) {
        CNode* point = new CNode(source->number, source->x, source->y, source->state);
        point->name = source->name;
        point->kind = source->kind;
        point->slipMark = CNode::kSlipFixed;
        point->seqNo = m_nNextKey;
        m_mapBound.SetAt(key, point);
        m_mapAllPoints.SetAt(static_cast<WORD>(m_nNextKey++), point);
    }
    for (auto& [slot, key] : heldSlots) {
        CObject* successor = nullptr;
        *slot = m_mapBound.Lookup(key, successor) ? static_cast<CNode*>(successor) : nullptr;
    }
    m_nMaxBound = maxSectionBound_;
    double width, height;
    GetModelExtent(width, height);
}

void CBlockDoc::SwapContents(CBlockDoc& other) {
    for (CMapWordToOb CBlockDoc::*map :
         {&CBlockDoc::m_mapNode, &CBlockDoc::m_LineList, &CBlockDoc::m_mapSite, &CBlockDoc::m_mapAllPoints,
          &CBlockDoc::m_mapBound, &CBlockDoc::sectionBounds_, &CBlockDoc::m_mapDisp}) {
        SwapEntries(this->*map, other.*map);
    }
    for (CObList CBlockDoc::*list :
         {&CBlockDoc::m_listVectorPoints, &CBlockDoc::m_listBlocks, &CBlockDoc::m_listSlipLines}) {
        (this->*list).Swap(other.*list);
    }
    m_listGroundOrder.Swap(other.m_listGroundOrder);
    std::swap(m_listBlockLines, other.m_listBlockLines);
    std::swap(readingDates_, other.readingDates_);
    std::swap(m_extents, other.m_extents);
    for (int CBlockDoc::*count :
         {&CBlockDoc::m_nMaxNode, &CBlockDoc::m_nLineCount, &CBlockDoc::m_nMaxSite, &CBlockDoc::m_nNextKey,
          &CBlockDoc::m_nMaxBound, &CBlockDoc::maxSectionBound_, &CBlockDoc::m_nSlipLineNo}) {
        std::swap(this->*count, other.*count);
    }
    std::swap(m_settings.m_nVectorMode, other.m_settings.m_nVectorMode);
    std::swap(dispTitle_, other.dispTitle_);
    std::swap(fourColumns_, other.fourColumns_);
}

void CBlockDoc::CalcMaxDisplacement() {
    m_extents.m_dMaxDisp = platform::kUnsetDouble;
    for (auto [key, disp] : platform::MapEntries<CDispData>(m_mapDisp)) {
        disp->EvaluateVector(m_settings.m_nVectorMode);
        if (!disp->inUse) {
            continue;
        }
        for (int i = 0; i < disp->count; ++i) {
            if (!disp->IsUsable(i)) {
                continue;
            }
            double length =
                std::hypot(disp->col1[static_cast<std::size_t>(i)], disp->col2[static_cast<std::size_t>(i)]);
            if (platform::IsUnsetDouble(m_extents.m_dMaxDisp) || length > m_extents.m_dMaxDisp) {
                m_extents.m_dMaxDisp = length;
            }
        }
    }
}

CString CBlockDoc::ResolveReferencePath(const CString& name) const {
    return ResolveBeside(m_strDir, name);
}

} // namespace torvan
