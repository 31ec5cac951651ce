/*
 * Loads a level's instruction records and keeps them sorted. The constructor installs the
 * comparison, which goes from the records to their instructions and then to the user IDs. The load
 * creates a record for each row of the owner, fills it while it initializes, adds it, and sorts
 * once at the end.
 */
#include "domain/levels/LevelAttachments.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/Instructions.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

KV_IMPLEMENT_CLASS(TInstructionInfoList, TBaseList, KV_FACTORY(TInstructionInfoList))


// --- TInstructionInfoList ------------------------------------------------------------------------

TInstructionInfoList::TInstructionInfoList(TBaseObject *AOwner) : TBaseList(AOwner)
{
    // The casts are unchecked, so the list must hold nothing but TInstructionInfo items.
    SetOnCompare([](TBaseObject *A, TBaseObject *B) {
        return SortInstruction(static_cast<TInstructionInfo *>(A), static_cast<TInstructionInfo *>(B));
    });
}

TInstructionInfo *TInstructionInfoList::GetItems(int Index) { return static_cast<TInstructionInfo *>(GetItem(Index)); }

int TInstructionInfoList::SortInstruction(TInstructionInfo *A, TInstructionInfo *B)
{
    if (!A || !B)
        return A ? 1 : B ? -1 : 0;
    return ListSortUserID(A->GetInstruction(), B->GetInstruction());
}

int TInstructionInfoList::ListSortUserID(TInstruction *A, TInstruction *B)
{
    if (!A || !B)
        return A ? 1 : B ? -1 : 0;
    // Records sharing one catalogue instruction compare equal without reading its identifier.
    return A == B ? 0 : CompareTextEx(A->GetUserID(), B->GetUserID());
}

void TInstructionInfoList::AddInstructionInfosFromDBTable(TDataBaseTable &Table)
{
    BeginInit();
    // Runs on the early return too, so a list without rows or owner also counts as loaded. Sorting
    // waits until EndInit has closed the initialization.
    const auto finish = OnScopeExit([this] {
        SetLoaded(true);
        EndInit();
        SetNeedSort(true);
        SortList();
    });
    TBaseList *catalogue = TPDList::GetInstance()->GetInstructionList();
    if (Table.RowCount() == 0 || !OwnerRef())
        return;
    const std::int32_t ownerKey = OwnerRef()->GetOID();
    const auto column = [&](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    const int idx = column("IDX"), userID = column("UserID"), workTypes = column("WorkTypeSet"),
              periodTypes = column("PeriodTypeSet");
    for (int row = Table.FindFirstRow(ownerKey, {}, {}, QStringLiteral("OwnerIDX")); row >= 0;
         row = Table.FindNextRow(row, ownerKey, {}, {}, QStringLiteral("OwnerIDX"))) {
        auto *info = dynamic_cast<TInstructionInfo *>(GetProxyBase().CreateInstance(Table.GetFieldAsInteger(row, idx)));
        if (!info)
            continue;
        {
            // The inner block ends before Add, so the record is marked loaded and has finished
            // initializing when the list takes it.
            info->BeginInit();
            const auto done = OnScopeExit([info] {
                info->SetLoaded(true);
                info->EndInit();
            });
            info->SetOwner(OwnerRef());
            info->SetOwnerList(this);
            const QString id = Table.GetFieldAsString(row, userID);
            info->SetUserIDEx(id);
            // Without a catalogue the record keeps its user ID but has no instruction, and
            // therefore sorts first.
            info->SetInstruction(catalogue ? static_cast<TInstruction *>(catalogue->GetItemByID(id)) : nullptr);
            // The sets as their stored forms read them (LevelRecords.h).
            info->LoadWorkTypeWord(Table.GetFieldAsInteger(row, workTypes));
            info->LoadPeriodTypeMask(Table.GetFieldAsInteger(row, periodTypes));
        }
        Add(info, true);
    }
}

} // namespace kv
