// Drawing sections of a customer: geometry, shown levels and their owners, order, and the bulk load.

#include "domain/drawings/Sections.h"
#include "domain/levels/tests/LevelTreeFixture.h"

namespace kv::test {
namespace {

// Parts the condition from the Order by line in the expected select texts. Those texts are
// compared whole, so the line break counts as much as the words.
const QString CRLF = QStringLiteral("\r\n");

// Base of the section tests. The level pointers stay null until makeTree has run, and addSection
// goes through customer, so a test calls makeTree first.
class Sections : public LevelTreeTest {
protected:
    // A customer with a building, a floor and two rooms, stored (keys given).
    void makeTree()
    {
        customer = static_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
        // GetSectionList can start a load of its own, as the last test of this file shows. Marked
        // as loaded, the list holds what the tests add by hand.
        customer->GetSectionList()->SetLoaded(true);
        building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        room1 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room1->SetUserID(QStringLiteral("R1"));
        room2 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room2->SetUserID(QStringLiteral("R2"));
        // The load tests write keys such as floor->GetOID() into their link rows, so the levels
        // have to be stored before those rows are built.
        mappers.Update(nullptr);
    }
    TSection *addSection(const TRect &Rect, const QString &Name = QStringLiteral("S"))
    {
        auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
        section->SetText(Name);
        section->SetRect(Rect);
        section->GetLevelList()->SetLoaded(true);
        return section;
    }

    TCustomer *customer = nullptr;
    TLevel *building = nullptr;
    TLevel *floor = nullptr;
    TLevel *room1 = nullptr;
    TLevel *room2 = nullptr;
};

TEST_F(Sections, NewSectionScaleColumnsAndRectangles)
{
    makeTree();
    TSection *section = addSection({0, 0, 10, 10});
    EXPECT_EQ(section->GetScale(), 200);
    EXPECT_EQ(section->GetScaleText(), "1:200");
    EXPECT_TRUE(section->GetSectionActive());
    section->SetSectionLayout(make<TSectionLayout>());
    // As long as SetColumns has not been called on the section, the column count comes from the
    // legend of its layout. A count set on the section then takes its place.
    section->GetSectionLayout()->GetLegendLayout()->SetColumns(4);
    EXPECT_EQ(section->GetColumns(), 4);
    section->SetColumns(2);
    EXPECT_EQ(section->GetColumns(), 2);
    // A rectangle is given as left, top, right, bottom, while the section answers with width and
    // height: 25 - 5 = 20 and 16 - 6 = 10.
    section->SetRect({5, 6, 25, 16});
    EXPECT_EQ(section->GetLeft(), 5);
    EXPECT_EQ(section->GetTop(), 6);
    EXPECT_EQ(section->GetWidth(), 20);
    EXPECT_EQ(section->GetHeight(), 10);
    EXPECT_EQ(section->GetRect(), (TRect{5, 6, 25, 16}));

    // Rectangles that merely touch do not overlap: {10, 0, 20, 10} shares only the edge at 10 with
    // {0, 0, 10, 10}. One common unit, as with {9, 9, 20, 20}, is enough, and so is lying wholly
    // inside. Each case runs both ways round because the answer must not depend on the order of
    // the arguments.
    const struct {
        TRect B;
        bool Overlaps;
    } cases[] = {{{10, 0, 20, 10}, false}, {{9, 9, 20, 20}, true}, {{0, 10, 10, 20}, false},
                 {{-5, -5, 1, 1}, true},   {{2, 2, 3, 3}, true},    {{-10, 0, 0, 10}, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(TSectionList::InRect({0, 0, 10, 10}, c.B), c.Overlaps) << c.B.Left << "," << c.B.Top;
        EXPECT_EQ(TSectionList::InRect(c.B, {0, 0, 10, 10}), c.Overlaps);
    }
}

TEST_F(Sections, OwnerListAndLevelPresent)
{
    makeTree();
    TSection *section = addSection({0, 0, 10, 10});
    section->GetLevelList()->Add(room1, false);
    // Owners are listed from the nearest upwards, without the shown room itself. LevelPresent says
    // yes to the shown level as well as to an owner of it.
    const std::vector<TLevel *> expected = {floor, building, customer};
    EXPECT_EQ(section->GetLevelList()->GetOwnerList(), expected);
    EXPECT_TRUE(section->GetLevelList()->LevelPresent(building));
    EXPECT_TRUE(section->GetLevelList()->LevelPresent(room1));
    EXPECT_TRUE(section->GetSectionActive());

    auto *other = static_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
    TLevel *otherBuilding = other->GetLevelList()->Add(TLevelType::ltBuilding);
    // The question has a side effect: the section was still active after the query for room1, and
    // a query that finds nothing leaves it inactive.
    EXPECT_FALSE(section->GetLevelList()->LevelPresent(otherBuilding));
    EXPECT_FALSE(section->GetSectionActive());
    // A section bound to its customer accepts even a level of another customer, yet this answer
    // does not make the section active again.
    section->SetCustomerBound(true);
    EXPECT_TRUE(section->GetLevelList()->LevelPresent(otherBuilding));
    EXPECT_FALSE(section->GetSectionActive());

    // A change of the shown levels rebuilds the owner list.
    section->GetLevelList()->Delete(0);
    // With the last shown level gone, the customer is still listed as owner, so the list does not
    // become empty.
    EXPECT_EQ(section->GetLevelList()->GetOwnerList(), std::vector<TLevel *>{customer});
    customer->GetSectionList()->SetActiveSections(room2);
    EXPECT_FALSE(section->GetSectionActive());
}

TEST_F(Sections, SortOrderAndFind)
{
    makeTree();
    TSectionList *list = customer->GetSectionList();
    TSection *red = addSection({}, QStringLiteral("plan"));
    red->SetColor(255);
    TSection *black = addSection({}, QStringLiteral("Plan"));
    TSection *bigScale = addSection({}, QStringLiteral("plan"));
    bigScale->SetScale(500);
    TSection *first = addSection({}, QStringLiteral("Annex"));
    // Name decides first, then colour, then scale. bigScale comes before red although its scale is
    // 500 against the default 200, because colour 255 already puts red behind. black and bigScale
    // differ in scale, 200 before 500.
    const std::vector<TBaseObject *> expected = {first, black, bigScale, red};
    std::vector<TBaseObject *> sorted = {red, bigScale, black, first};
    std::sort(sorted.begin(), sorted.end(), [&](TBaseObject *A, TBaseObject *B) { return list->UserIDCompare(A, B) < 0; });
    EXPECT_EQ(sorted, expected);
    // A null entry sorts before a section and equals another null, so the comparison can be used
    // on lists with gaps.
    EXPECT_LT(list->UserIDCompare(nullptr, first), 0);
    EXPECT_EQ(list->UserIDCompare(nullptr, nullptr), 0);
    // Find respects upper and lower case: it passes over red, which was added earlier as "plan",
    // and has no match for "PLAN".
    EXPECT_EQ(list->Find(QStringLiteral("Plan")), black);
    EXPECT_EQ(list->Find(QStringLiteral("PLAN")), nullptr);
}

TEST_F(Sections, LevelsJoinOverlappingSectionsAndLeaveThemAgain)
{
    makeTree();
    TSection *left = addSection({0, 0, 10, 10}, QStringLiteral("left"));
    TSection *right = addSection({10, 0, 20, 10}, QStringLiteral("right"));
    room1->AddToSections({5, 5, 8, 8});
    // This rectangle runs from 8 to 12 and so crosses the border at 10, which puts the room in
    // both sections. The one of room1 ends at 8 and stays in the left section.
    room2->AddToSections({8, 8, 12, 9});
    EXPECT_TRUE(left->GetLevelList()->ItemExists(room1));
    EXPECT_FALSE(right->GetLevelList()->ItemExists(room1));
    EXPECT_TRUE(left->GetLevelList()->ItemExists(room2));
    EXPECT_TRUE(right->GetLevelList()->ItemExists(room2));

    room2->RemoveFromSection();
    EXPECT_FALSE(left->GetLevelList()->ItemExists(room2));
    EXPECT_FALSE(right->GetLevelList()->ItemExists(room2));
    // Deleting a level also takes it out of the sections that show it, so no section keeps a
    // pointer to it, and the owner list shrinks with it.
    room1->Delete();
    EXPECT_EQ(left->GetLevelList()->RawItems().size(), 0u);
    EXPECT_EQ(left->GetLevelList()->GetOwnerList(), std::vector<TLevel *>{customer});
}

class SectionLoading : public Sections {
protected:
    // A customer's sections are loaded by themselves on the SQL Server connection but not on
    // Paradox, so the load tests set the type before anything else.
    SectionLoading() { CurrConnectionType = TConnectionType::ctSQLServer; }
    // Condition under which the sections of one customer are selected. It serves both as the key
    // of the fixture table and as the expected call, so the two cannot drift apart.
    static QString sectionWhere(std::int32_t Customer)
    {
        return QStringLiteral("(\"Section\".CustomerIDX = %1)").arg(Customer) + CRLF + QStringLiteral("Order by IDX");
    }
    // Conditions of the recorded selects of one class, in the order they were made. Other
    // operations are left out, so a test can compare the whole list and notice an extra select.
    std::vector<QString> selects(const TClassInfo &Class)
    {
        std::vector<QString> all;
        for (const TProxyCall &call : proxy(Class).Calls())
            if (call.Op == QLatin1String("SelectAllWhere"))
                all.push_back(call.Where);
        return all;
    }
    TMemoryProxy &links() { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&TSectionLevelList::StaticClassInfo())); }
};

TEST_F(SectionLoading, TheCustomersSectionsComeWithTheirLevels)
{
    makeTree();
    const std::int32_t c = 42;
    auto *owner = static_cast<TCustomer *>(TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, c));
    proxy(TSection::StaticClassInfo())
        .SetFixtureTable(sectionWhere(c),
                         MakeTable({"IDX", "CustomerIDX", "Name", "SectionLeft", "SectionWidth", "Scale", "DrawingID", "ColumnCount",
                                    "UseFloorID", "RevisionID"},
                                   {{5, c, "North", 10, 30, 100, 0, 3, true, "r2"}, {7, c, "South", 0, 5, 50, 0, 0, false, ""}}));
    // One select fetches the links of both sections, with the section keys joined in the
    // condition. A select per section would fail the comparison below.
    links().SetFixtureTable(QStringLiteral("SectionIDX in (5,7)") + CRLF + QStringLiteral("Order by SectionIDX, LevelIDX"),
                            MakeTable({"SectionIDX", "LevelIDX"},
                                      {{5, floor->GetOID()}, {5, 999999}, {7, building->GetOID()}, {7, floor->GetOID()}}));
    // Drops the calls recorded so far, so that the counts below belong to the load alone.
    proxy(TSection::StaticClassInfo()).ClearCalls();
    TOwned<TSectionList> sections = MakeOwned<TSectionList>(owner);
    sections->LoadSectionsFromDBTable();
    EXPECT_EQ(selects(TSection::StaticClassInfo()), std::vector<QString>{sectionWhere(c)});
    EXPECT_EQ(selects(TSectionLevelList::StaticClassInfo()),
              std::vector<QString>{QStringLiteral("SectionIDX in (5,7)") + CRLF + QStringLiteral("Order by SectionIDX, LevelIDX")});
    // The load works under these global flags. One left set would change how later code treats
    // lists and updates, so they must be down after success and failure alike.
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    ASSERT_EQ(sections->RawItems().size(), 2u);
    TSection *north = sections->Find(QStringLiteral("North"));
    ASSERT_NE(north, nullptr);
    EXPECT_TRUE(north->GetLoaded());
    EXPECT_EQ(north->GetOID(), 5);
    EXPECT_EQ(north->GetOwner(), owner);
    // Right is left plus width, 10 + 30 = 40. The table has no columns for top and height, and
    // both come out as 0.
    EXPECT_EQ(north->GetRect(), (TRect{10, 0, 40, 0}));
    EXPECT_EQ(north->GetScaleText(), "1:100");
    EXPECT_EQ(north->GetColumns(), 3);
    EXPECT_TRUE(north->GetUseFloorID());
    EXPECT_EQ(north->GetRevisionID(), "r2");
    // The unknown level 999999 is skipped.
    EXPECT_EQ(north->GetLevelList()->RawItems(), std::vector<TBaseObject *>{floor});
    EXPECT_TRUE(north->GetLevelList()->GetLoaded());
    TSection *south = sections->Find(QStringLiteral("South"));
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->GetLevelList()->RawItems().size(), 2u);
    // Filling the fields while loading must not write the sections back.
    EXPECT_EQ(proxy(TSection::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);
    sections->SetPersistent(false);
}

TEST_F(SectionLoading, FailuresClearTheFlagsAndABadRowStaysUnloaded)
{
    makeTree();
    proxy(TSection::StaticClassInfo()).FailNext(QStringLiteral("SelectAllWhere"), QStringLiteral("server gone"));
    TOwned<TSectionList> sections = MakeOwned<TSectionList>(customer);
    EXPECT_THROW(sections->LoadSectionsFromDBTable(), Exception);
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);

    // A failure while a row is read ends that section's row, not the load.
    const std::int32_t c = customer->GetOID();
    proxy(TSection::StaticClassInfo())
        .SetFixtureTable(sectionWhere(c), MakeTable({"IDX", "CustomerIDX", "Name", "DrawingID"},
                                                    {{8, c, "Broken", 3}, {9, c, "Good", 0}}));
    // The sections are read by now, but without their links the load cannot go on, so this failure
    // reaches the caller, unlike the one in a single row below.
    links().FailNext(QStringLiteral("SelectAllWhere"), QStringLiteral("link table gone"));
    EXPECT_THROW(sections->LoadSectionsFromDBTable(), Exception);
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    // Only section 8 names a drawing (DrawingID 3), so the failing creation hits that row and
    // leaves section 9 alone.
    proxy(TReportDrawing::StaticClassInfo()).FailNext(QStringLiteral("CreateInstance"), QStringLiteral("template gone"));
    sections->LoadSectionsFromDBTable();
    EXPECT_FALSE(dbLoadingListFromDbTable || dbDoNotInitList || dbDoNotUpdate);
    // Two items, not more: the load that failed before leaves no doubles behind. The broken
    // section keeps its place in the list but is neither loaded nor still initializing.
    ASSERT_EQ(sections->RawItems().size(), 2u);
    auto *broken = static_cast<TSection *>(sections->RawItems()[0]);
    auto *good = static_cast<TSection *>(sections->RawItems()[1]);
    EXPECT_EQ(good->GetText(), "Good");
    EXPECT_TRUE(good->GetLoaded());
    EXPECT_FALSE(broken->GetLoaded());
    EXPECT_FALSE(broken->GetInitializing());
    EXPECT_TRUE(mappers.Failures.join(QLatin1Char('\n')).contains(QStringLiteral("Section 8"))) << mappers.Failures.join("\n").toStdString();
    sections->SetPersistent(false);
}

TEST_F(SectionLoading, ACustomersListLoadsOnceOnTheServerTypeOnly)
{
    makeTree();
    const std::int32_t c = customer->GetOID();
    proxy(TSection::StaticClassInfo()).SetFixtureTable(sectionWhere(c), MakeTable({"IDX", "CustomerIDX", "Name"}, {{3, c, "Only"}}));
    auto *fresh = static_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
    // Gives the new customer its key, which the condition of the fixture table needs.
    mappers.Update(nullptr);
    proxy(TSection::StaticClassInfo()).SetFixtureTable(sectionWhere(fresh->GetOID()),
                                                        MakeTable({"IDX", "CustomerIDX", "Name"}, {{4, fresh->GetOID(), "Fresh"}}));
    proxy(TSection::StaticClassInfo()).ClearCalls();
    TSectionList *list = fresh->GetSectionList();
    // The second access must find the list loaded, hence the single select expected below.
    fresh->GetSectionList();
    EXPECT_EQ(selects(TSection::StaticClassInfo()).size(), 1u);
    ASSERT_EQ(list->RawItems().size(), 1u);
    EXPECT_EQ(list->GetItems(0)->GetText(), "Fresh");

    // Each round has one reason not to load: first the Paradox connection without an import, then
    // SQL Server with an import in progress.
    for (const bool paradox : {true, false}) {
        auto *quiet = static_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
        CurrConnectionType = paradox ? TConnectionType::ctParadox : TConnectionType::ctSQLServer;
        quiet->SetImportInProgress(!paradox);
        proxy(TSection::StaticClassInfo()).ClearCalls();
        quiet->GetSectionList();
        EXPECT_TRUE(selects(TSection::StaticClassInfo()).empty());
        quiet->SetImportInProgress(false);
    }
}

} // namespace
} // namespace kv::test
