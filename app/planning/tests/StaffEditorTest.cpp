// The person and team editors' rules on the room customer stored on SQLite: duplicate IDs of new
// records, moving a team between the customer's and the global list, and rights.

#include "app/planning/StaffEditor.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"

namespace kv::test {
namespace {

using planning::TStaffEditor;
using planning::TStaffKind;

// Checks when the staff editor lets a record be stored and where it puts it, using the person AB,
// the global team T1 and the customer's team CT that SetUp stores. An editor is cleared for a new
// record or loaded from an existing one, takes field values, and tells through OkEnabled whether
// they may be saved. Save then writes to the record and can move it between lists. Tests that have
// to prove storage call Update and then logOn, which frees the old records, so pointers taken
// before it must not be used after it.
class StaffEditorTest : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        static_cast<TPersonnel *>(TPDList::GetInstance()->GetPersonnelList()->Add())->SetInits(QStringLiteral("AB"));
        static_cast<TTeam *>(TPDList::GetInstance()->GetTeamList()->Add())->SetUserID(QStringLiteral("T1"));
        auto *own = static_cast<TTeam *>(customer->GetTeamList()->Add());
        own->SetUserID(QStringLiteral("CT"));
        own->SetText(QStringLiteral("Customer team"));
        // Storing and logging on again lets the tests work on records read back from the database,
        // not on the objects just added.
        db.List->Update(nullptr);
        logOn();
    }
    TStaffEditor editor(TStaffKind Kind, TFormMode Mode, TCustomer *Owner)
    {
        TStaffEditor e(Kind);
        // Customer and mode are set before ClearFields, which gives a new record its defaults:
        // CustomerRelated starts ticked with a customer and unticked without one.
        e.Customer = Owner;
        e.Mode = Mode;
        e.ClearFields();
        return e;
    }
    static TTeam *team(TTeamList *List, const char *ID) { return List->FindTeam(QLatin1String(ID), -1); }
    static TTeamList *globalTeams() { return static_cast<TTeamList *>(TPDList::GetInstance()->GetTeamList()); }
};

TEST_F(StaffEditorTest, NewCustomerRecordsCheckTheirIDsByKind)
{
    TStaffEditor person = editor(TStaffKind::skPerson, TFormMode::fmAdd, customer);
    EXPECT_TRUE(person.CustomerRelated) << "ticked with a customer";
    person.SetField(TStaffEditor::sfID, QStringLiteral("xy"));
    person.SetField(TStaffEditor::sfName, QStringLiteral("Someone"));
    // A person's initials are turned into capitals on entry, so "xy" reads back as "XY".
    EXPECT_EQ(person.Field(TStaffEditor::sfID), QStringLiteral("XY"));
    EXPECT_TRUE(person.OkEnabled());
    person.SetField(TStaffEditor::sfID, QStringLiteral("AB"));
    EXPECT_FALSE(person.OkEnabled()) << "initials known globally";

    TStaffEditor team = editor(TStaffKind::skTeam, TFormMode::fmAdd, customer);
    team.SetField(TStaffEditor::sfID, QStringLiteral("T1"));
    team.SetField(TStaffEditor::sfName, QStringLiteral("Team"));
    EXPECT_TRUE(team.OkEnabled()) << "a team is checked in the customer's list only";
    // The ID stays T1 and only the target changes: for a team, OkEnabled looks in the list that
    // CustomerRelated selects at the time of the call.
    team.CustomerRelated = false;
    EXPECT_FALSE(team.OkEnabled()) << "a global T1 exists";
    TStaffEditor global = editor(TStaffKind::skTeam, TFormMode::fmAdd, nullptr);
    EXPECT_FALSE(global.CustomerRelated);
    EXPECT_FALSE(global.CustomerRelatedEditable()) << "without a customer a record is global";
    EXPECT_EQ(global.TargetList(), static_cast<TBaseList *>(globalTeams()));
}

TEST_F(StaffEditorTest, UntickingMovesACustomersTeamToTheGlobalList)
{
    TTeam *ct = team(customer->GetTeamList(), "CT");
    ASSERT_NE(ct, nullptr);
    TStaffEditor e = editor(TStaffKind::skTeam, TFormMode::fmUpdate, customer);
    e.Load(*ct);
    EXPECT_TRUE(e.CustomerRelated);
    EXPECT_TRUE(e.CustomerRelatedEditable());
    e.CustomerRelated = false;
    ASSERT_TRUE(e.Save(*ct));
    // The global list names a customer's teams too, as the last test shows, so the move is seen in
    // the team's absence here and in CustomerRelated turning false. The object stays the same one.
    EXPECT_EQ(team(customer->GetTeamList(), "CT"), nullptr);
    EXPECT_EQ(team(globalTeams(), "CT"), ct);
    EXPECT_FALSE(ct->CustomerRelated());
    db.List->Update(nullptr);
    logOn();
    EXPECT_EQ(team(customer->GetTeamList(), "CT"), nullptr);
    // The log-on freed the object behind ct, so the team is looked up again by its ID.
    TTeam *again = team(globalTeams(), "CT");
    ASSERT_NE(again, nullptr) << "stored as a global team";
    EXPECT_EQ(again->GetText(), QStringLiteral("Customer team"));
}

TEST_F(StaffEditorTest, AReaderCannotStore)
{
    rights->SetLevel(1);
    TTeam *ct = team(customer->GetTeamList(), "CT");
    TStaffEditor e = editor(TStaffKind::skTeam, TFormMode::fmUpdate, customer);
    e.Load(*ct);
    // The field takes the new name even from a reader; the refusal comes from OkEnabled and Save,
    // and the record keeps its old text.
    e.SetField(TStaffEditor::sfName, QStringLiteral("Renamed"));
    EXPECT_FALSE(e.OkEnabled());
    EXPECT_FALSE(e.Save(*ct));
    EXPECT_EQ(ct->GetText(), QStringLiteral("Customer team"));
}

// Persons and teams are freed by their mapper and named by two lists (the customer's and the
// global one): under the sanitizer a list that kept a freed one, or freed it again, fails here.
TEST_F(StaffEditorTest, DeletingATeamWithPersonsAndLoggingOffFreesEachOnce)
{
    // Both persons are stored before the log-on, so they come back as records owned by their
    // mapper, like the team.
    for (const char *inits : {"P1", "P2"})
        static_cast<TPersonnel *>(customer->GetPersonnelList()->Add())->SetInits(QLatin1String(inits));
    db.List->Update(nullptr);
    logOn();
    TTeam *own = team(customer->GetTeamList(), "CT");
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(globalTeams()->FindTeam(QStringLiteral("CT"), -1), own);
    ASSERT_EQ(customer->GetPersonnelList()->GetCount(), 2);
    own->Delete();
    db.List->Update(nullptr);
    // The update may already have freed the deleted team, so both lists are searched by ID and own
    // is not touched again.
    EXPECT_EQ(team(customer->GetTeamList(), "CT"), nullptr);
    EXPECT_EQ(globalTeams()->FindTeam(QStringLiteral("CT"), -1), nullptr);
    logOn(); // the log-off frees every stored record, the customer's lists after them
    EXPECT_EQ(team(customer->GetTeamList(), "CT"), nullptr);
    // Only the team was deleted: both persons and the global T1 have to come back from the
    // database.
    EXPECT_EQ(customer->GetPersonnelList()->GetCount(), 2);
    EXPECT_NE(team(globalTeams(), "T1"), nullptr);
}

} // namespace
} // namespace kv::test
