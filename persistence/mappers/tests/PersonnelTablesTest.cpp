// The person and team tables on SQLite and on the server: the owner column, which rows a global and a
// customer's list load, the write of an object whose row has gone, and imported lines.

#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/FieldRoundTrip.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Fixture for the person and team tables, run once for each store flavour. The constructor builds
// the store and a tree with the customers C1 and C2, and the tests add rows through make() and
// read them back through the table or through loaded lists. The lists in customerLists belong to
// owners that a test or the tree supplies, so they are freed before the tree is dropped.
class PersonnelTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    PersonnelTablesTest()
    {
        // The store is made in the member initialisers, so its constructor, which on the server
        // resets the process state and registers the table mappers, has already run here.
        RegisterStaffLists();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        for (const char *id : {"C1", "C2"}) {
            auto *c = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            c->SetUserID(QLatin1String(id));
            customers.push_back(c);
        }
        // Writes the two customers, so that their keys can serve as CustomerIDX in the rows of
        // persons and teams.
        db.List->Update(nullptr);
    }
    // The skip has to stand here and not in the constructor: GTEST_SKIP returns from the function
    // it is in, and the test body is then not run. The fixture is already built by that time, on
    // the SQLite store if the server is missing.
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    ~PersonnelTablesTest() override
    {
        for (TOwned<TBaseList> &list : customerLists)
            list->SetPersistent(false);
        customerLists.clear();
        dropTree();
    }
    // Frees the tree while its rows stay in the tables, which the first test reads back after this
    // call. It may be called twice, since top is null after the first call; tests call it and the
    // destructor calls it again. The pointers in customers are not to be used afterwards, so a
    // test copies the keys it needs first.
    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }

    // Makes a new object and writes it at once, so that the caller gets it with its generated key.
    // The 0 asks for an object without a key, where the first test passes c1 or c2 to get an
    // existing customer. The owner is set between BeginInit and EndInit, and the user ID before
    // the update, because an object without one is not written.
    template <typename C> C *make(TBaseObject *Owner, const char *UserID, const char *Name)
    {
        auto *obj = static_cast<C *>(db.MapperOf(C::StaticClassInfo()).CreateInstance(0));
        obj->BeginInit();
        obj->SetOwner(Owner);
        obj->EndInit();
        obj->SetUserID(QLatin1String(UserID));
        obj->SetText(QLatin1String(Name));
        db.List->Update(nullptr);
        return obj;
    }
    QStringList userIDs(TBaseList &List)
    {
        QStringList ids;
        for (int i = 0; i < List.GetCount(); ++i)
            ids << List.GetItem(i)->GetUserID();
        // Sorted, so that the expected lists do not depend on the order in which rows are loaded.
        ids.sort();
        return ids;
    }
    // A customer's list, loaded from the table; it lives as long as the test, as the customer's would.
    template <typename L> QStringList loaded(TBaseObject *Owner)
    {
        TOwned<L> list = MakeOwned<L>(Owner);
        const QStringList ids = userIDs(*list);
        // release() passes the list on to a handle of the base type, so that one vector can keep
        // person lists and team lists alike.
        customerLists.push_back(TOwned<TBaseList>(list.release()));
        return ids;
    }

    // Declared first, because db is bound to it on the next line and because members are destroyed
    // in reverse order: the lists and the tree go before the store they were written to.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    std::vector<TCustomer *> customers;
    std::vector<TOwned<TBaseList>> customerLists;
};

TEST_P(PersonnelTablesTest, GlobalListsHoldEveryRowAndCustomerListsOnlyTheirOwn)
{
    make<TPersonnel>(nullptr, "AB", "Anna Berg");
    make<TPersonnel>(customers[0], "CD", "Carl Dahl");
    make<TPersonnel>(customers[1], "EF", "Eva Falk");
    make<TTeam>(nullptr, "T0", "Night");
    make<TTeam>(customers[0], "T1", "Day");
    // The keys are copied now, because dropTree() below frees the customers.
    const std::int32_t c1 = customers[0]->GetOID(), c2 = customers[1]->GetOID();
    EXPECT_EQ(db.Value("Personnel", "CustomerIDX", "\"Inits\" = ?", {"AB"}).toInt(), 0);
    EXPECT_EQ(db.Value("Personnel", "CustomerIDX", "\"Inits\" = ?", {"CD"}).toInt(), c1);
    EXPECT_EQ(db.Value("Personnel", "Name1", "\"Inits\" = ?", {"CD"}).toString(), "Carl Dahl");
    EXPECT_EQ(db.Value("Team", "CustomerIDX", "\"ID\" = ?", {"T0"}).toInt(), 0);
    EXPECT_EQ(db.Value("Team", "CustomerIDX", "\"ID\" = ?", {"T1"}).toInt(), c1);
    // Without the tree and with the store reloaded, the lists below have to get their objects from
    // the tables.
    dropTree();
    db.Reload();

    // The choice of rows is made again at each load, whatever the load before it was.
    auto *first = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(c1));
    auto *second = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(c2));
    EXPECT_EQ(loaded<TPersonnelList>(first), QStringList({"CD"}));
    // The global load stands between two customer loads on purpose. If the choice made for the
    // first customer were kept, this list would hold CD alone, and if the global choice were kept,
    // the next one would hold all three persons instead of EF.
    EXPECT_EQ(userIDs(*TPDList::GetInstance()->GetPersonnelList()), QStringList({"AB", "CD", "EF"}));
    EXPECT_EQ(loaded<TPersonnelList>(second), QStringList({"EF"}));
    EXPECT_EQ(loaded<TTeamList>(first), QStringList({"T1"}));
    EXPECT_EQ(userIDs(*TPDList::GetInstance()->GetTeamList()), QStringList({"T0", "T1"}));

    // A row without customer gets no owner; a customer's person comes back under its customer.
    TBaseList &all = *TPDList::GetInstance()->GetPersonnelList();
    for (int i = 0; i < all.GetCount(); ++i) {
        auto *p = static_cast<TPersonnel *>(all.GetItem(i));
        // An object without owner counts as key 0, so AB expects 0, CD expects c1 and the
        // remaining EF expects c2.
        EXPECT_EQ(p->OwnerRef() ? p->OwnerRef()->GetOID() : 0, p->GetInits() == "AB" ? 0 : p->GetInits() == "CD" ? c1 : c2)
            << p->GetInits().toStdString();
        if (p->GetInits() == "CD")
            EXPECT_EQ(p->GetText(), "Carl Dahl");
        if (p->GetInits() == "EF")
            p->SetCity(QStringLiteral("Ystad")); // written from the global list
    }
    db.List->Update(nullptr);
    // The write from the global list must leave the owner column alone: EF still has c2 here, not
    // the 0 of a row without customer.
    EXPECT_EQ(db.Value("Personnel", "CustomerIDX", "\"Inits\" = ?", {"EF"}).toInt(), c2);
}

TEST_P(PersonnelTablesTest, AnObjectWithoutUserIDIsNotWrittenAndAVanishedRowIsInsertedAgain)
{
    auto *nameless = static_cast<TPersonnel *>(db.MapperOf(TPersonnel::StaticClassInfo()).CreateInstance(0));
    nameless->SetText(QStringLiteral("No initials"));
    // The object has a text but no user ID, so this update passes it over and the table stays
    // empty.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Personnel"), 0);

    auto *person = make<TPersonnel>(customers[0], "GH", "Gus Hall");
    auto *team = make<TTeam>(nullptr, "T9", "Weekend");
    // These later rows keep the highest keys in use. With 1 for GH and 2 for IJ, a newly generated
    // key would be 3, so a row that comes back with 1 was inserted under its own key.
    make<TPersonnel>(customers[0], "IJ", "Ida Jonsson");
    make<TTeam>(nullptr, "T10", "Nights");
    const std::int32_t personOID = person->GetOID(), teamOID = team->GetOID();
    ASSERT_GT(personOID, 0);
    ASSERT_GT(teamOID, 0);
    // Another user deletes the two rows; the next write finds no row and inserts it again under the
    // object's own key (a newer row holds a higher one, so a generated key would differ).
    db.Execute("DELETE FROM \"Personnel\" WHERE \"Inits\" = 'GH'");
    db.Execute("DELETE FROM \"Team\" WHERE \"ID\" = 'T9'");
    // The change gives both objects something to write, and the new city shows later that the row
    // comes from this write.
    person->SetCity(QStringLiteral("Lund"));
    team->SetCity(QStringLiteral("Malmo"));
    db.List->Update(nullptr);
    // Two rows are IJ and the GH inserted again; a GH written twice would give three.
    ASSERT_EQ(db.Count("Personnel"), 2);
    EXPECT_EQ(db.Value("Personnel", "City", "\"Inits\" = ?", {"GH"}).toString(), "Lund");
    EXPECT_EQ(db.Value("Personnel", "IDX", "\"Inits\" = ?", {"GH"}).toInt(), personOID);
    EXPECT_EQ(person->GetOID(), personOID);
    EXPECT_EQ(db.Value("Personnel", "CustomerIDX", "\"Inits\" = ?", {"GH"}).toInt(), customers[0]->GetOID());
    EXPECT_EQ(db.Value("Team", "City", "\"ID\" = ?", {"T9"}).toString(), "Malmo");
    EXPECT_EQ(db.Value("Team", "IDX", "\"ID\" = ?", {"T9"}).toInt(), teamOID);
    EXPECT_EQ(team->GetOID(), teamOID);

    // New objects still get generated keys after the re-inserted ones.
    auto *later = make<TPersonnel>(nullptr, "KL", "Karl Lind");
    // The insert under an explicit key must not upset the generated ones. The next check then
    // finds the row by its initials and compares keys, so the object and its row agree.
    EXPECT_GT(later->GetOID(), personOID);
    EXPECT_EQ(db.Value("Personnel", "IDX", "\"Inits\" = ?", {"KL"}).toInt(), later->GetOID());
}

TEST_P(PersonnelTablesTest, ImportedLinesGiveInitialsAndTeamIDsToObjectsOfAnotherDatabase)
{
    auto *person = make<TPersonnel>(customers[0], "A,B", "Anna Berg"); // a comma the line must encode
    person->SetCity(QStringLiteral("Lund"));
    auto *team = make<TTeam>(customers[0], "T1", "Day");
    team->SetDescriptionShort(QStringLiteral("Early shift"));
    db.List->Update(nullptr);
    // The lines are taken while the objects still exist; after dropTree() and Close() only these
    // two strings are left of them.
    const QString personLine = db.MapperOf(TPersonnel::StaticClassInfo()).ExportObject(person);
    const QString teamLine = db.MapperOf(TTeam::StaticClassInfo()).ExportObject(team);
    dropTree();
    db.Close();

    // The customer database the lines are imported into.
    db.Open();
    // A new tree takes the place of the dropped one, and the destructor frees it in the same way.
    // The vector customers still refers to the old tree, so this test goes on with its own
    // customer.
    top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
    customer->SetUserID(QStringLiteral("C9"));
    db.List->Update(nullptr);
    // Proves that the new database starts empty, so the rows found at the end can only come from
    // the imported lines.
    ASSERT_EQ(db.Count("Personnel"), 0);

    auto *p = static_cast<TPersonnel *>(db.MapperOf(TPersonnel::StaticClassInfo()).CreateInstance(0));
    p->BeginInit();
    p->SetOwner(customer);
    // The owner is not taken from the line but set beforehand, and the import runs before EndInit,
    // while the object is still being initialised.
    db.MapperOf(TPersonnel::StaticClassInfo()).DoImport(personLine, {}, p);
    p->EndInit();
    auto *t = static_cast<TTeam *>(db.MapperOf(TTeam::StaticClassInfo()).CreateInstance(0));
    t->BeginInit();
    t->SetOwner(customer);
    db.MapperOf(TTeam::StaticClassInfo()).DoImport(teamLine, {}, t);
    t->EndInit();
    EXPECT_EQ(p->GetInits(), "A,B");
    // A person's initials are also its user ID, so both getters must give the decoded text with
    // its comma.
    EXPECT_EQ(p->GetUserID(), "A,B");
    EXPECT_EQ(p->GetText(), "Anna Berg");
    EXPECT_EQ(t->GetUserID(), "T1");
    EXPECT_EQ(t->GetDescriptionShort(), "Early shift");
    p->Update();
    t->Update();
    db.List->Update(nullptr);

    // Stored under the new customer, with the initials and city of the line.
    EXPECT_EQ(db.Value("Personnel", "Inits", "\"CustomerIDX\" = ?", {customer->GetOID()}).toString(), "A,B");
    EXPECT_EQ(db.Value("Personnel", "City", "\"Inits\" = ?", {"A,B"}).toString(), "Lund");
    EXPECT_EQ(db.Value("Team", "DescriptionShort", "\"CustomerIDX\" = ?", {customer->GetOID()}).toString(), "Early shift");
    EXPECT_EQ(db.Value("Team", "ID", "\"CustomerIDX\" = ?", {customer->GetOID()}).toString(), "T1");
}

TEST_P(PersonnelTablesTest, EveryColumnOfAPersonAndATeamComesBack)
{
    // The texts both tables share, each under its own column.
    std::vector<TFieldCase> shared;
    // Each text is made from the first eight characters of its column name and "-x":
    // Picture_Filename gives "Picture_-x" and MobilePhone gives "MobilePh-x". All ten differ, so a
    // value stored under a neighbour's column is noticed.
    for (const auto &[property, column] : {std::pair{"PictureFilename", "Picture_Filename"}, {"Adress1", "Adress1"},
                                           {"Adress2", "Adress2"}, {"ZipCode", "ZipCode"}, {"City", "City"},
                                           {"StateCountry", "StateCountry"}, {"Telephone", "Telephone"},
                                           {"EMail", "EMail"}, {"MobilePhone", "MobilePhone"}, {"Comment", "Comment"}})
        shared.push_back({property, column, QString(QLatin1String(column).left(8) + QStringLiteral("-x")),
                          QLatin1String(column).left(8) + QStringLiteral("-x")});
    std::vector<TFieldCase> person = shared, team = shared;
    // The property Text goes to Name1 for a person but to Name for a team, so it cannot be among
    // the shared cases.
    person.insert(person.end(), {{"Text", "Name1", QStringLiteral("Anna"), "Anna"}, {"Name2", "Name2", QStringLiteral("Berg"), "Berg"}});
    team.insert(team.end(), {{"Text", "Name", QStringLiteral("Night"), "Night"},
                             {"DescriptionShort", "DescriptionShort", QStringLiteral("Late"), "Late"}});
    // Without customer: the reloads free the tree (the customer key has its own test above).
    dropTree();
    ExpectFieldsRoundTrip(db, make<TPersonnel>(nullptr, "AB", "A"), QStringLiteral("Personnel"), person);
    ExpectFieldsRoundTrip(db, make<TTeam>(nullptr, "T1", "T"), QStringLiteral("Team"), team);
    // The user IDs come back from their columns.
    EXPECT_EQ(userIDs(*TPDList::GetInstance()->GetPersonnelList()), QStringList({"AB"}));
    EXPECT_EQ(userIDs(*TPDList::GetInstance()->GetTeamList()), QStringList({"T1"}));
}

TEST_P(PersonnelTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // The column lists are in table order, so a new column must be entered at its place and not
    // just at the end. The tables differ in their third to fifth columns only.
    ExpectDeclarations(db, {
        {&TPersonnel::StaticClassInfo(), "Personnel", false,
         {"IDX", "CustomerIDX", "Inits", "Name1", "Name2", "Picture_Filename", "Adress1", "Adress2", "ZipCode", "City", "StateCountry", "Telephone", "EMail", "MobilePhone", "Comment"}},
        {&TTeam::StaticClassInfo(), "Team", false,
         {"IDX", "CustomerIDX", "ID", "Name", "DescriptionShort", "Picture_Filename", "Adress1", "Adress2", "ZipCode", "City", "StateCountry", "Telephone", "EMail", "MobilePhone", "Comment"}},
    });
    // Both index names put the customer column before the column of the user ID, which is Inits
    // for persons and ID for teams.
    EXPECT_EQ(db.MapperOf(TPersonnel::StaticClassInfo()).GetIndexName(), "idxCustomerIDXInits");
    EXPECT_EQ(db.MapperOf(TTeam::StaticClassInfo()).GetIndexName(), "idxCustomerIDXID");
}

// Runs every test of the fixture twice, with the flavour's name at the end of the test name.
INSTANTIATE_TEST_SUITE_P(Flavours, PersonnelTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
