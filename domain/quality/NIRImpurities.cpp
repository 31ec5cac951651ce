/*
 * Registers the NIR impurity and risk-point classes, their inspection copies and their lists with
 * the type system, and fills the lists from database tables. Both loaders pass one table row to
 * loadRow, which finds or makes the item by its key and lets the binding of the item's class write
 * the published properties. The registrations therefore decide which columns a load reads.
 */
#include "domain/quality/NIRImpurities.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The comment's place differs between the two tables; the twins' tables keep the same columns.
#define KV_NIR_IDENTITY(Class, CommentAt)                                                          \
    KV_QUALITY_STORED_IDENTITY(Class, 2),                                                          \
        kv::Published("Comment", &Class::GetComment, &Class::SetComment)                           \
            .StoredIn(TFieldType::ftMemo, 120)                                                     \
            .ColumnAt(CommentAt)
// Comment sits at column 4 here because ShortName takes 3; risk points have no short name, so
// theirs sits at 3.
KV_IMPLEMENT_CLASS(TNIRImpurity, TBaseObject, KV_FACTORY(TNIRImpurity), KV_NIR_IDENTITY(TNIRImpurity, 4),
                   kv::Published("ShortName", &TNIRImpurity::GetShortName, &TNIRImpurity::SetShortName)
                       .StoredIn(TFieldType::ftString, 20)
                       .ColumnAt(3))
KV_IMPLEMENT_CLASS(TNIRRiscPoint, TBaseObject, KV_FACTORY(TNIRRiscPoint), KV_NIR_IDENTITY(TNIRRiscPoint, 3))
#undef KV_NIR_IDENTITY
KV_IMPLEMENT_CLASS(TQC_NIRImpurity, TNIRImpurity, KV_FACTORY(TQC_NIRImpurity))
KV_IMPLEMENT_CLASS(TQC_NIRRiscPoint, TNIRRiscPoint, KV_FACTORY(TQC_NIRRiscPoint))
KV_IMPLEMENT_CLASS(TNIRImpurityList, TBaseList, KV_FACTORY(TNIRImpurityList))
KV_IMPLEMENT_CLASS(TNIRRiscPointList, TBaseList, KV_FACTORY(TNIRRiscPointList))
KV_IMPLEMENT_CLASS(TQC_NIRImpurityList, TNIRImpurityList, KV_FACTORY(TQC_NIRImpurityList))
KV_IMPLEMENT_CLASS(TQC_NIRRiscPointList, TNIRRiscPointList, KV_FACTORY(TQC_NIRRiscPointList))

void TNIRImpurity::AssignTo(TBaseObject *Source)
{
    // A Source of another class leaves ShortName as it is; the inherited part is still taken.
    if (auto *source = dynamic_cast<TNIRImpurity *>(Source))
        SetShortName(source->GetShortName());
    TBaseObject::AssignTo(Source);
}

namespace {

// The row loader both lists share: the item with the row's key (made and added when there is
// none), filled with its published properties without storing.
void loadRow(TBaseList &List, const TClassInfo &Class, const TDataBaseTable &Table, int Row)
{
    const std::int32_t idx = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("IDX")));
    // Loading a row whose key is already listed refills that item, so pointers to it stay valid
    // and no second one is added.
    TBaseObject *item = List.GetItemByID(idx, true);
    if (!item) {
        item = TBaseObject::CreateInstance(Class, nullptr, idx);
        List.BeginInit();
        List.Add(item, false);
        List.EndInit();
    }
    item->BeginInit();
    item->SetOwner(List.OwnerRef());
    item->SetOwnerList(&List);
    item->SetOIDEx(idx);
    {
        // Ends the item's init even when Load throws; SetLoaded is then not reached.
        const auto done = OnScopeExit([item] { item->EndInit(); });
        // The binding follows the item's own class, which for an item already listed may differ
        // from Class.
        Table.Binding(*item->ClassType()).Load(Table, Row, *item);
    }
    item->SetLoaded(true);
}

} // namespace

TNIRImpurity *TNIRImpurityList::GetNIRImpurityByID(std::int32_t AOID)
{
    return dynamic_cast<TNIRImpurity *>(GetItemByID(AOID));
}

void TNIRImpurityList::GetObjectsDirectlyFromDbTable(const TDataBaseTable &Table, int Row)
{
    // ItemClass is virtual, so the inspection's list makes TQC_NIRImpurity items, which its
    // casting getters need.
    loadRow(*this, ItemClass(), Table, Row);
}

TNIRRiscPoint *TNIRRiscPointList::GetNIRRiscPointByID(std::int32_t AOID)
{
    return dynamic_cast<TNIRRiscPoint *>(GetItemByID(AOID));
}

void TNIRRiscPointList::GetObjectsDirectlyFromDbTable(const TDataBaseTable &Table, int Row)
{
    loadRow(*this, TNIRRiscPoint::StaticClassInfo(), Table, Row);
}

TQC_NIRImpurity *TQC_NIRImpurityList::GetNIRImpurityByID(std::int32_t AOID)
{
    // An item of the plain catalogue class gives nullptr here, as does an unknown key.
    return dynamic_cast<TQC_NIRImpurity *>(GetItemByID(AOID));
}

} // namespace kv
