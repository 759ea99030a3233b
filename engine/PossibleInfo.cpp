/*
 * Groups a unit's candidate sets by identical numbers, counting the cells that share each set and
 * marking a set locked once its cell count equals its size.
 */
#include "PossibleInfo.h"

#include <stdexcept>

bool SameLists(const TCvNumberList& A, const TCvNumberList& B) {
    return A == B;
}

bool SameLists(TCvPossibleSet A, TCvPossibleSet B) {
    return A == B;
}

void TCvPossibleInfos::AddPossibles(TCvPossibleSet List) {
    for (TCvPossibleInfo& info : FItems) {
        if (SameLists(info.Numbers, List)) {
            ++info.CellCount;
            // For example, {3,7} seen a second time gives CellCount 2, which equals Count 2, so it
            // is locked; a third sighting makes CellCount 3 and unlocks it.
            info.Locked = info.Numbers.Count() == info.CellCount;
            return;
        }
    }
    TCvPossibleInfo info;
    info.Numbers = List;
    info.CellCount = 1;
    // A one-number set is locked from its first cell.
    info.Locked = List.Count() == 1;
    FItems.push_back(info);
}

TCvPossibleInfo& TCvPossibleInfos::Infos(int Index) {
    if (Index < 0 || Index >= Count()) {
        throw std::runtime_error("Possible Infos Index is out of range");
    }
    return FItems[static_cast<std::size_t>(Index)];
}
