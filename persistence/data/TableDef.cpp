/*
 * Turns a mapper's attribute list into a plain table description and finds columns in it.
 * TableDefOf walks columns, keys and indexes in turn and copies their values, so the result holds
 * no pointers into the attribute list.
 */
#include "persistence/data/TableDef.h"

#include "persistence/mapping/Attributes.h"

namespace kv {

// The pointer leads into Columns, so it holds only while this TTableDef lives and that vector is
// unchanged.
const TColumnDef *TTableDef::Column(const QString &name) const
{
    for (const TColumnDef &c : Columns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

TTableDef TableDefOf(const TAttributeList &attributes)
{
    TTableDef def;
    def.Name = attributes.GetTableName();
    for (int i = 0; i < attributes.GetCount(); ++i) {
        const TCustomAttribute *a = attributes.GetItem(i);
        def.Columns.push_back({a->Name(), a->GetFieldType(), a->GetSize(), a->GetIsKey(), a->GetForeinKey()});
    }
    for (int i = 0; i < attributes.KeyList().GetCount(); ++i)
        def.KeyNames << attributes.KeyList().GetItem(i)->Name();
    const TIndexList &indexes = attributes.IndexList();
    for (int i = 0; i < indexes.GetCount(); ++i) {
        const TIndexItem *index = indexes.GetItem(i);
        TIndexDef d{index->Name, {}};
        for (int c = 0; c < index->Attributes().GetCount(); ++c)
            d.Columns << index->Attributes().GetItem(c)->Name();
        def.Indexes.push_back(d);
    }
    return def;
}

} // namespace kv
