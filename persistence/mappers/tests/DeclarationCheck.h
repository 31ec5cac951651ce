/*
 * Compares what each mapper declares with a table of expected values written in the test, and
 * names the class in every failure so that one call can cover many mappers.
 */
#pragma once
// Checks the declarations of table mappers: table, database and the columns in their binding order.

#include "persistence/mappers/tests/MapperDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {

// One expected mapper; UserData is true when its table belongs in the user database.
struct TDeclaration {
    const TClassInfo *Class;
    const char *Table;
    bool UserData;
    std::vector<const char *> Columns;
};

inline void ExpectDeclarations(TMapperStore &Db, const std::vector<TDeclaration> &Cases)
{
    for (const TDeclaration &c : Cases) {
        TProxyObject &m = Db.MapperOf(*c.Class);
        const std::string name = c.Class->ClassName.toStdString();
        EXPECT_EQ(m.GetTableName(), QLatin1String(c.Table)) << name;
        EXPECT_EQ(m.HasOption(TProxyOption::poUserData), c.UserData) << name;
        std::vector<QString> columns, expected;
        for (int i = 0; i < m.Attributes().GetCount(); ++i)
            columns.push_back(m.Attributes().GetItem(i)->Name());
        for (const char *column : c.Columns)
            expected.push_back(QLatin1String(column));
        // Whole vectors are compared, so a missing, extra or moved column fails, and the message
        // shows both lists.
        EXPECT_EQ(columns, expected) << name;
    }
}

} // namespace kv::test
