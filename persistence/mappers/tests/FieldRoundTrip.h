#pragma once
// A round trip of an object's stored fields: each given published property is set by the property
// table, the object written, the column's stored text checked, and the property read back from a
// fresh load of the row.

#include "persistence/mappers/tests/MapperDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace kv::test {

struct TFieldCase {
    const char *Property;
    const char *Column;
    QVariant Value;
    // The column's stored text; nothing to check without (types the flavours show differently).
    std::optional<QString> Stored = {};
};

// Obj is stored (in the database of its mapper) (or is written by the first update); Load gives the object of OID after the
// reload (by default the mapper's instance, loaded at its first read).
inline void ExpectFieldsRoundTrip(TMapperStore &Db, TBaseObject *Obj, const QString &Table, const std::vector<TFieldCase> &Cases,
                                  std::function<TBaseObject *(std::int32_t)> Load = {})
{
    const TClassInfo &cls = *Obj->ClassType();
    const std::string name = cls.ClassName.toStdString();
    for (const TFieldCase &c : Cases) {
        const TPropInfo *p = cls.FindProperty(QLatin1String(c.Property));
        ASSERT_NE(p, nullptr) << name << "." << c.Property;
        p->Set(*Obj, c.Value);
    }
    Db.List->Update(nullptr);
    const std::int32_t oid = Obj->GetOID();
    ASSERT_GT(oid, 0) << name;
    const bool user = Db.MapperOf(cls).HasOption(TProxyOption::poUserData);
    for (const TFieldCase &c : Cases)
        if (c.Stored) {
            const QString column = QLatin1String(c.Column), where = QStringLiteral("\"IDX\" = ?");
            EXPECT_EQ((user ? Db.UserValue(Table, column, where, {oid}) : Db.Value(Table, column, where, {oid})).toString(),
                      *c.Stored)
                << name << "." << c.Property;
        }
    Db.Reload();
    TBaseObject *back = Load ? Load(oid) : static_cast<TBaseObject *>(Db.MapperOf(cls).CreateInstance(oid));
    ASSERT_NE(back, nullptr) << name;
    for (const TFieldCase &c : Cases)
        EXPECT_EQ(cls.FindProperty(QLatin1String(c.Property))->Get(*back), c.Value) << name << "." << c.Property;
}

} // namespace kv::test
