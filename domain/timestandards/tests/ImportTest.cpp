/*
 * Feeds import lines naming one class to lists that hold another and checks what becomes of them.
 * The first test asks TImportModifyer about one line and one list at a time, through
 * ContinueModify and then GetImportObject. The second lets Modify walk four lines. Both rest on
 * the same exchange: an accepted line has its class name replaced by the matching class of the
 * list, and a refused line is left unchanged and creates nothing.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

#include "domain/core/CollectionModifyers.h"

namespace kv::test {
namespace {

using Import = TimeStandardTest;

// One import line naming Class, as the export writes it (no owner: any owner takes it).
QString lineOf(const char *Class) { return QStringLiteral("0 \"%1\",\"1:X\"").arg(QLatin1String(Class)); }

// Splitting at the quotes turns 0 "TGrid","1:X" into the parts 0, TGrid, a comma and 1:X, so part
// 1 is the class name.
QString classOfLine(const QString &Line) { return Line.section(QLatin1Char('"'), 1, 1); }

TEST_F(Import, ListsExchangeForeignKindsAndRefuseOtherClasses)
{
    auto *walls = make<TWallObjectSet>();
    auto *floors = make<TFloorObjectSet>();
    struct Case {
        TBaseList *list;
        const char *lineClass;
        bool accepted;
        const TClassInfo *made; // the class GetImportObject creates; nullptr: refused
    };
    const Case cases[] = {
        {walls->GetObjectList(), "TFloorObject", true, &TWallObject::StaticClassInfo()},
        {walls->GetObjectList(), "TInventoryGroup", true, &TWallGroup::StaticClassInfo()},
        {walls->GetObjectList(), "TRoomGrp", false, nullptr},
        {walls->GetObjectList(), "TWallFreq", false, nullptr},
        {floors->GetObjectList(), "TWallGroup", false, nullptr}, // a floor list has no groups
        {floors->GetObjectList(), "TGrid", false, nullptr},
        {floors->GetFreqProfileList(), "TWallFreq", true, &TFloorFreq::StaticClassInfo()},
        {floors->GetFreqProfileList(), "TWallObject", false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.list->ClassType()->ClassName.toStdString()) + " <- " + c.lineClass);
        TImportModifyer importer;
        importer.Add(lineOf(c.lineClass));
        EXPECT_EQ(importer.ContinueModify(*c.list), c.accepted);
        if (c.accepted)
            EXPECT_EQ(classOfLine(importer.GetSelected()), c.made->ClassName);
        else
            EXPECT_EQ(classOfLine(importer.GetSelected()), QLatin1String(c.lineClass)); // left as it was
        if (!dynamic_cast<TCustomObjectList *>(c.list) && !c.accepted)
            continue; // a refused profile line never reaches GetImportObject
        // Taken before GetImportObject, so the checks below show exactly one new item or none.
        const int count = c.list->GetCount();
        TBaseObject *made = c.list->GetImportObject(importer);
        if (c.made) {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->ClassType(), c.made);
            EXPECT_EQ(c.list->GetCount(), count + 1);
        } else {
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(c.list->GetCount(), count);
        }
    }
}

TEST_F(Import, AWalkTakesExchangedLinesAndEndsAtAForeignClass)
{
    auto *walls = make<TWallObjectSet>();
    // The memory mapper reads no field values, so a line's "Owner" counts as missing (-1).
    walls->SetExchangeIndex(-1);
    TCustomObjectList *list = walls->GetObjectList();
    TImportModifyer importer;
    importer.Add(lineOf("TCeilingObject"));
    importer.Add(lineOf("TOutDoorGroup"));
    importer.Add(lineOf("TRoomGrp"));
    importer.Add(lineOf("TWallObject"));
    list->Modify(importer);
    EXPECT_EQ(importer.GetCurrent(), 2);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItems(0)->ClassType(), &TWallObject::StaticClassInfo());
    EXPECT_EQ(list->GetItems(1)->ClassType(), &TWallGroup::StaticClassInfo());
    EXPECT_EQ(list->GetGroupCount(), 1);
}

} // namespace
} // namespace kv::test
