// The preload on a customer database of SQLite with every table mapper: which object-set rows are
// cleaned away, what reaches the lists, the drawing-state repair, and that alone online is the
// only case in which anything is deleted or rewritten.
#include "app/shell/bases/ProblemDomain.h"

#include "app/shell/bases/tests/PreloadFixture.h"

#include "domain/core/ProcessVariables.h"
#include "domain/planning/Instructions.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs the whole preload on a database seeded with sound rows next to orphans and duplicates. A
// test sets how many users are online, builds TProblemDomain, calls PreloadTables and then
// compares what is still stored with what reached the lists of TPDList. Message boxes and status
// posts go to recording ports held by the fixture, so an unexpected box shows up as an entry in
// prompt.Shown instead of stopping the run.
class PreloadTables : public testing::Test {
protected:
    void SetUp() override
    {
        // The ports keep pointers to members of this fixture, which is why TearDown sets them back
        // to null before those members are destroyed.
        SetPromptPort(&prompt);
        SetStatusSink(&status);
        auto &c = db.Connection();
        c.Execute(QStringLiteral("INSERT INTO \"ObjectSets\" (IDX, ID, Name, ObjectType) VALUES (1, 'WS', 'Walls', 3), "
                                 "(2, 'FS', 'Floors', 2)"));
        // Rows 10 and 12 are equal apart from case, and row 11 names set 99, which is not in
        // ObjectSets.
        c.Execute(QStringLiteral("INSERT INTO \"Methods\" (IDX, ID, Name, ObjectType, SetID) VALUES "
                                 "(10, 'M1', 'Wiping', 3, 1), (11, 'M2', 'Gone', 3, 99), (12, 'm1', 'Wiping', 3, 1)"));
        // Object 22 has type 3 but sits in set 2, whose type is 2; its set exists, so the mismatch
        // of types is what makes it unwanted.
        c.Execute(QStringLiteral("INSERT INTO \"Objects\" (IDX, ObjectType, Name, NormalType, ID, SetID) VALUES "
                                 "(20, 3, 'Door', 1, 'O1', 1), (21, 2, 'Tiles', 1, 'F1', 2), (22, 3, 'Lost', 1, 'O2', 2)"));
        // Rows 30 and 31 share a key and differ in Time1, 0 against 5. Row 33 names a method its
        // set does not have, while _STD in row 32 is not in Methods either and yet is kept.
        c.Execute(QStringLiteral("INSERT INTO \"ObjectMethods\" (IDX, SetID, ObjectID, MethodID, Time1) VALUES "
                                 "(30, 1, 'O1', 'M1', 0), (31, 1, 'O1', 'M1', 5), (32, 1, 'O1', '_STD', 0), "
                                 "(33, 1, 'O1', 'MX', 0)"));
        c.Execute(QStringLiteral("INSERT INTO \"Instructions\" (IDX, ID, Text) VALUES (50, 'W1', 'Wipe dry')"));
        // Levels 40 and 41 have no drawing but different flags, 0 and 2; level 42 has one byte of
        // drawing data. This tells a repair that looks at CAD from one that trusts the flag.
        c.Execute(QStringLiteral("INSERT INTO \"Levels\" (IDX, Previous, CAD, DrawingDataExist) VALUES "
                                 "(40, -1, NULL, 0), (41, 40, NULL, 2), (42, 40, x'01', 2)"));
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        SetStatusSink(nullptr);
    }
    QStringList posted() const
    {
        QStringList texts;
        for (const auto &post : status.Posts)
            texts << post.Text;
        return texts;
    }
    // Returns null unless the list holds exactly one set, so the null checks in the tests also
    // catch a set loaded twice. The cast relies on Kind naming a list of object sets.
    TObjectBaseSet *set(TGlobalListKind Kind)
    {
        TBaseList *list = TPDList::GetInstance()->GetList(Kind);
        return list && list->GetCount() == 1 ? static_cast<TObjectBaseSet *>(list->GetItem(0)) : nullptr;
    }
    // Builds entries such as "M1:31", the ID in upper case and the row it came from, so a test
    // sees which of two equal rows was loaded. Sorting takes the load order out of the comparison.
    QStringList methodsOf(TBaseObject *Object)
    {
        QStringList ids;
        for (TBaseObject *m : static_cast<TCustomObject *>(Object)->GetObjectMethodList()->RawItems())
            ids << m->GetUserID().toUpper() + QLatin1Char(':') + QString::number(m->GetOID());
        ids.sort();
        return ids;
    }

    // Has to precede db, which is a reference to a member of this object.
    TPreloadDatabase preload;
    TMapperDatabase &db = preload.Db;
    TScriptedPrompt prompt;
    TRecordingStatusSink status;
};

TEST_F(PreloadTables, AloneOnlineTheCleaningDeletesAndEveryStepWithMappersReports)
{
    // Done before the preload, since the number online decides whether it may delete.
    preload.Online(1);
    TProblemDomain pd;
    ASSERT_EQ(pd.GetUserList()->OnlineCount(), 1); // the stored Boolean matches the where-text's 'True'
    pd.PreloadTables();
    // Gathers the texts of all boxes, so that a failure prints what was shown and not just that
    // something was.
    QString boxes;
    for (const auto &p : prompt.Shown)
        boxes += p.Text + QLatin1Char('\n');
    EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes.toStdString();
    const QStringList texts = posted();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front().toStdString(), "Preloading tables ... [1/46] CalendarProfiles - OK");
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[3].toStdString(), "Preloading tables ... [4/46] Instructions - OK");
    ASSERT_EQ(TPDList::GetInstance()->GetInstructionList()->RawItems().size(), 1u);
    EXPECT_EQ(TPDList::GetInstance()->GetInstructionList()->RawItems().front()->GetText(), "Wipe dry");
    // filter() matches parts of a text, so the step is found whatever number precedes it; a size
    // of 1 also rules out a step that reports twice.
    for (const char *step : {"HygienicRoomTypes - OK", "ObjectSetMethods - OK", "FloorObjects - OK", "Other Objects - OK", "ObjectGroups - OK",
                             "BasisModels - OK", "LevelPrevious - OK", "CostInfo - OK"})
        EXPECT_EQ(texts.filter(QLatin1String(step)).size(), 1) << step;
    EXPECT_FALSE(dbDoNotInitList || dbDoNotUpdate);

    // The method of a removed set and the earlier of two equal methods are gone.
    EXPECT_EQ(db.Count(QStringLiteral("Methods")), 1);
    // Of the equal rows 10 and 12 the later one stays, here spelled 'm1'.
    EXPECT_EQ(db.Count(QStringLiteral("Methods"), QStringLiteral("IDX = 12")), 1);
    // Of the two object methods the one with times stays, "_STD" too; an unknown method goes.
    EXPECT_EQ(db.Count(QStringLiteral("ObjectMethods")), 2);
    // Checked by IDX because the count alone would also fit if row 30 had stayed in place of 31.
    EXPECT_EQ(db.Count(QStringLiteral("ObjectMethods"), QStringLiteral("IDX in (31, 32)")), 2);
    // An object in a set of another type goes.
    EXPECT_EQ(db.Count(QStringLiteral("Objects")), 2);
    // Every level without a drawing is marked as having none.
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("DrawingDataExist = 1")), 2);
    // Level 42 has drawing data, so its flag stays 2, while 41 started with the same 2 and was
    // changed to 1.
    EXPECT_EQ(db.Level(42, QStringLiteral("DrawingDataExist")).toInt(), 2);

    TObjectBaseSet *walls = set(TGlobalListKind::glWallObjectSet);
    ASSERT_NE(walls, nullptr);
    ASSERT_EQ(walls->GetObjectList()->RawItems().size(), 1u);
    TBaseObject *door = walls->GetObjectList()->RawItems().front();
    EXPECT_EQ(door->GetUserID(), QStringLiteral("O1"));
    // The stored method is 'm1' and the object method says 'M1'; the link is still made, so case
    // does not matter between the two tables.
    EXPECT_EQ(methodsOf(door), (QStringList{QStringLiteral("M1:31"), QStringLiteral("_STD:32")}));
    TObjectBaseSet *floors = set(TGlobalListKind::glFloorObjectSet);
    ASSERT_NE(floors, nullptr);
    // One object, F1: the mismatched object 22 did not reach the floor set it names.
    EXPECT_EQ(floors->GetObjectList()->RawItems().size(), 1u);
}

TEST_F(PreloadTables, WithOthersOnlineNothingIsDeletedOrRepairedAndNoDuplicateReachesTheLists)
{
    preload.Online(2);
    TProblemDomain pd;
    pd.PreloadTables();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // All the seeded rows are still stored, orphans and duplicates included; the checks below show
    // that they are left out in memory instead.
    EXPECT_EQ(db.Count(QStringLiteral("Methods")), 3);
    EXPECT_EQ(db.Count(QStringLiteral("ObjectMethods")), 4);
    EXPECT_EQ(db.Count(QStringLiteral("Objects")), 3);
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("DrawingDataExist = 1")), 0);

    TObjectBaseSet *walls = set(TGlobalListKind::glWallObjectSet);
    ASSERT_NE(walls, nullptr);
    QStringList methods;
    for (TBaseObject *m : walls->GetMethodList()->RawItems())
        methods << m->GetUserID().toUpper();
    // In upper case both spellings would count, so 1 means that just one of rows 10 and 12 was
    // loaded.
    EXPECT_EQ(methods.count(QStringLiteral("M1")), 1);
    EXPECT_FALSE(methods.contains(QStringLiteral("M2")));
    ASSERT_EQ(walls->GetObjectList()->RawItems().size(), 1u);
    // The same result as when alone online: the choice of rows does not depend on whether they may
    // be deleted from the database.
    EXPECT_EQ(methodsOf(walls->GetObjectList()->RawItems().front()),
              (QStringList{QStringLiteral("M1:31"), QStringLiteral("_STD:32")}));
}

TEST_F(PreloadTables, TheQualityCataloguesOfTheBasisSetsLoadWithTheirRelations)
{
    auto &c = db.Connection();
    // The catalogue rows below carry this set's IDX 5 as their SetID, which is how they find their
    // way into its lists.
    c.Execute(QStringLiteral("INSERT INTO \"BasisSets\" (IDX, ID, Name) VALUES (5, 'BS', 'Standard')"));
    c.Execute(QStringLiteral("INSERT INTO \"AddReq\" (IDX, SetID, ID, Name, QuestionType, Decimals) VALUES "
                             "(60, 5, 'Q1', 'Doors closed', 3, -1)"));
    c.Execute(QStringLiteral("INSERT INTO \"QualityProfile\" (IDX, ID, Name, SetID, AQL) VALUES (61, 'QP', 'Offices', 5, 2.5)"));
    c.Execute(QStringLiteral("INSERT INTO \"NIRImpurity\" (IDX, ID, Name, ShortName, SetID) VALUES (62, 'I1', 'Dust', 'D', 5)"));
    c.Execute(QStringLiteral("INSERT INTO \"NIRRiscPoint\" (IDX, ID, Name, SetID) VALUES (63, 'Door', 'Door handle', 5), "
                             "(64, 'Bed', 'Bed frame', 5)"));
    c.Execute(QStringLiteral("INSERT INTO \"NIRHygieneProfile\" (IDX, ID, Name, Impurity1, SetID) VALUES "
                             "(65, 'P1', 'Wards', 'I1', 5)"));
    // The relations name their profile by number, OwnerIDX 65, but their risk point by its text
    // ID.
    c.Execute(QStringLiteral("INSERT INTO \"NIRProfileRel\" (IDX, OwnerIDX, UserID, Impurity1Max) VALUES "
                             "(66, 65, 'Door', 2), (67, 65, 'Bed', 1)"));
    preload.Online(1);
    TProblemDomain pd;
    pd.PreloadTables();
    // The message is built only when the check fails, and then the list has an entry, so back() is
    // not called on an empty list.
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.back().Text.toStdString();
    const QStringList texts = posted();
    for (const char *step : {"AdditionalRequirements - OK", "QualityProfiles - OK", "NIR Impurities - Loading OK",
                             "NIR Risc Points - Loading OK", "NIR Profiles - Loading OK"})
        EXPECT_EQ(texts.filter(QLatin1String(step)).size(), 1) << step;
    auto *set = dynamic_cast<TBasisSet *>(TPDList::GetInstance()->GetBasisSetList()->GetItemByID(5, true));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetAdditionalRequirementList()->RawItems().size(), 1u);
    // The negative value must come through the load unchanged rather than turn into zero.
    EXPECT_EQ(set->GetAdditionalRequirementList()->GetItems(0)->GetDecimals(), -1);
    EXPECT_EQ(set->GetQualityProfileList()->RawItems().size(), 1u);
    EXPECT_EQ(set->GetNIRImpurityList()->RawItems().size(), 1u);
    ASSERT_EQ(set->GetNIRRiscPointList()->RawItems().size(), 2u);
    ASSERT_EQ(set->GetNIRHygieneProfileList()->RawItems().size(), 1u);
    TNIRHygieneProfile *wards = set->GetNIRHygieneProfileList()->GetItems(0);
    // The profile stores 'I1'; the short name 'D' is reached through the impurity with that ID.
    EXPECT_EQ(wards->ImpurityShortName(1), QStringLiteral("D"));
    TNIRProfileRelList *rels = wards->GetRiscPointList();
    ASSERT_EQ(rels->RawItems().size(), 2u);
    // Bed comes before Door although Door was inserted first with the lower IDX. Comparing
    // pointers shows that the relation refers to the set's own risk point and not to a copy.
    EXPECT_EQ(rels->GetItems(0)->GetNIRRiscPoint(), set->GetNIRRiscPointList()->GetNIRRiscPointByID(64));
    EXPECT_EQ(rels->GetItems(1)->GetNIRRiscPoint(), set->GetNIRRiscPointList()->GetNIRRiscPointByID(63));
    EXPECT_EQ(rels->GetItems(1)->GetImpurity1Max(), 2);
}

} // namespace
} // namespace kv::test
