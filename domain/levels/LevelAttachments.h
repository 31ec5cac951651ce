#pragma once
// What hangs on a level besides its children, addresses and contacts: instructions, level images,
// level graphics and external drawings. The drawing and quality-inspection models complete these
// classes; here each is a persistent item with its list, so that a level can own, load and visit
// them.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/LevelRecords.h"
#include "domain/quality/LevelImages.h"

namespace kv {

class TDataBaseTable;

class TInstruction;
class TInstructionInfo;

// A level's instruction records, kept in the order of their instructions' identifiers.
class TInstructionInfoList : public TBaseList {
    KV_CLASS(TInstructionInfoList)
public:
    explicit TInstructionInfoList(TBaseObject *AOwner = nullptr);

    TInstructionInfo *GetItems(int Index);
    // By the records' instructions (ListSortUserID); a missing record sorts first.
    static int SortInstruction(TInstructionInfo *A, TInstructionInfo *B);
    // By identifier (CompareTextEx, so "2" before "10"); a missing instruction sorts first.
    static int ListSortUserID(TInstruction *A, TInstruction *B);
    // The records of the owning level (OwnerIDX = its OID) from a result table of "InstructionInfo"
    // rows in ascending OwnerIDX, linked to the catalogue's instructions by "UserID", then sorted.
    void AddInstructionInfosFromDBTable(TDataBaseTable &Table);

protected:
    ~TInstructionInfoList() override = default;
};

} // namespace kv
