/*
 * Drives the customer options form against a real test database and checks what reaches the
 * tables. The usual path is to hand the fixture's customer to a form, set widgets or model cells
 * directly, call SaveClick, then run logOn and read the values back from the customer. Some tests
 * compare full table dumps or count marked plans instead, to show that a save wrote nothing or
 * touched the plans. Forms are often kept in an inner block so that one is destroyed before the
 * next opens or the data is read again. Several tests need the form shown first, because
 * visibility, focus and mouse clicks depend on it.
 */
#include "app/properties/customeroptions/CustomerOptionsDoor.h"
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/properties/customeroptions/tests/CustomerOptionsFixture.h"

#include "app/components/grid/tests/GridClicks.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace kv::test {
namespace {

using customeroptions::TCustomerOptionsModel;

// Adds two shortcuts to the shared fixture: access to the default customer and a click on a cell
// of the form's work type grid.
class FrmCustomerOptionsTest : public CustomerOptionsTest {
protected:
    // The cast yields null when the list's default customer is not a TCustomer, so a caller has to
    // check the pointer before using it.
    TCustomer *defaultCustomer() { return dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer()); }
    static void clickGrid(TCustomerOptionsNewForm &Form, int Col, int Row, Qt::MouseButton Button)
    {
        ClickGridCell(*Form.XLGridWorkTypes, Col, Row, Button);
    }
};

// Opening and saving without an edit must leave the tables identical, even for stored values that
// an ordinary spin box range would clamp. A clamped value would be written back as a change the
// user never made.
TEST_F(FrmCustomerOptionsTest, AnUnchangedSaveWritesNothingForAnyStoredConnection)
{
    // A calendar profile whose OID lies above any spin limit, and a year outside 2000-2100.
    const auto oid = customer->GetCalendarProfile()->GetOID();
    db.Execute(QStringLiteral("UPDATE \"Calendars\" SET \"ID\" = 150 WHERE \"ID\" = ?"), {oid});
    // There is no WHERE clause, so every CustomerInfo row gets the new connection. logOn has to
    // follow these direct updates, because the assertion below expects the customer object to
    // report 150.
    db.Execute(QStringLiteral("UPDATE \"CustomerInfo\" SET \"CalendarIDX\" = 150, \"CalendarYear\" = 1998"));
    logOn();
    ClearMarks();
    ASSERT_EQ(customer->GetCalendarProfile()->GetOID(), 150);
    const QString before = Tables();

    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        // These checks come before the save: if a spin box had cut the value down, the failure
        // shows here and not just as a table difference.
        EXPECT_EQ(form.seCalendarID->value(), 150);
        EXPECT_EQ(form.seCalendarYear->value(), 1998);
        EXPECT_EQ(form.CalendarInformation->text(), QStringLiteral("Office"));
        form.SaveClick();
        EXPECT_EQ(form.result(), int(QDialog::Accepted));
    }
    const QString after = Tables();
    EXPECT_EQ(after, before);
    // Runs after a mismatch only, to name the differing rows instead of leaving two long dumps to
    // compare. The loop stops at the shorter dump, so added or missing rows at the end show up in
    // the EXPECT_EQ above.
    if (after != before) {
        const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                ADD_FAILURE() << a[i].toStdString() << "\n -> " << b[i].toStdString();
    }
    // Equal tables are not the whole rule: the save must not have marked a plan either.
    EXPECT_EQ(MarkedPlans(), 0);
    logOn();
    EXPECT_EQ(customer->GetCalendarProfile()->GetOID(), 150);
    EXPECT_EQ(customer->GetCalendarYear(), 1998);
}

// Two saves in a row separate the kinds of edit: the consultant's name leaves the plans unmarked,
// while a work speed marks both plans of the fixture.
TEST_F(FrmCustomerOptionsTest, AChangedWorkSpeedMarksEveryPlanAndANameDoesNot)
{
    // Marks are cleared first so that the later counts of 0 and 2 come from the saves in this
    // test.
    ClearMarks();
    ASSERT_EQ(PlanCount(), 2);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        form.cbConsultant->setEditText(QStringLiteral("Someone"));
        // The text was set from code and not typed, so the change is reported to the model by
        // hand, under the control's name.
        form.Model().NoteChanged(QStringLiteral("cbConsultant"));
        form.SaveClick();
    }
    // Checked between the two saves; after the second one a mark could no longer be traced to the
    // name.
    EXPECT_EQ(MarkedPlans(), 0);
    logOn();
    EXPECT_EQ(customer->GetConsultant(), QStringLiteral("Someone"));
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        // The array counts from 0, so index 3 is the fourth work speed edit; the value comes back
        // through GetWindowCleaning below.
        form.neWS[3]->setText(QStringLiteral("90")); // window cleaning
        form.SaveClick();
    }
    EXPECT_EQ(MarkedPlans(), 2);
    logOn();
    EXPECT_EQ(customer->GetWorkSpeed()->GetWindowCleaning(), 90);
}

// A refused save has three visible effects: the dialog stays open, it is not accepted, and the
// balloon gives the reason. Two fields on different pages are edited, so a partial write would
// show in the table dump.
TEST_F(FrmCustomerOptionsTest, WithoutTheWriteRightSaveShowsTheBalloonAndWritesNothing)
{
    rights->SetLevel(1);
    const QString before = Tables();
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    form.neWS[0]->setText(QStringLiteral("80"));
    form.edFolderLink->setText(QStringLiteral("Docs"));
    // Without show() the form would be invisible from the start, and the isVisible check after the
    // save could not tell a refused save from a closed dialog.
    form.show();
    form.SaveClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), int(QDialog::Accepted));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("STOP !")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("User is NOT ALLOWED to make changes to data")));
    EXPECT_EQ(Tables(), before);
}

// Loading the defaults changes what the page shows, but not every shown field is stored. The
// default consultant appears in the box while the customer keeps his own after the save; the
// default folder link is both shown and stored.
TEST_F(FrmCustomerOptionsTest, DefaultsForThisPageWriteOnlyWhatTheLoadChangedOnTheGeneralPage)
{
    // The two customers get different consultants, so the value read back at the end tells which
    // one was kept.
    customer->SetConsultant(QStringLiteral("Own consultant"));
    TCustomer *defaults = defaultCustomer();
    ASSERT_NE(defaults, nullptr);
    defaults->SetConsultant(QStringLiteral("Default consultant"));
    defaults->SetFolderLink(QStringLiteral("DefaultDocs"));
    db.List->Update(nullptr);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        EXPECT_TRUE(form.bitbtnDefault->isEnabled());
        form.SelectPage(0);
        // Page 0 is selected first, and the same index is passed here for the general page.
        form.DefaultMenuItem(0);
        EXPECT_EQ(form.cbConsultant->currentText(), QStringLiteral("Default consultant"));
        EXPECT_EQ(form.edFolderLink->text(), QStringLiteral("DefaultDocs"));
        form.SaveClick();
    }
    logOn();
    EXPECT_EQ(customer->GetConsultant(), QStringLiteral("Own consultant"));
    EXPECT_EQ(customer->GetFolderLink(), QStringLiteral("DefaultDocs"));
}

// Covers three answers of the folder dialog: a folder below the data path becomes relative, the
// data path itself becomes an empty text, and an empty answer leaves the field as it was.
TEST_F(FrmCustomerOptionsTest, AChosenFolderInsideTheDatabaseFolderIsStoredRelative)
{
    const QString data = db.Data.GetDataPath();
    ASSERT_TRUE(QDir(data).mkpath(QStringLiteral("Docs/C1")));
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    // The model's data path is replaced by the test's own folder, so that "Docs/C1" can be cut out
    // of the full path.
    form.Model().DataPath = [data] { return data; };
    QString caption, start;
    QString answer = QDir(data).filePath(QStringLiteral("Docs/C1"));
    // Stands in for the folder dialog, which would wait for a user. The variables are captured by
    // reference: the arguments can be inspected afterwards, and assigning to answer changes what
    // the next call returns.
    form.BrowseFolder = [&](QWidget *, const QString &Caption, const QString &Start) {
        caption = Caption;
        start = Start;
        return answer;
    };
    // Index 0 is the documents folder and index 1 the images folder, as the two captions show.
    form.ChooseFolder(0);
    EXPECT_EQ(caption, QStringLiteral("Select a directory for customers documents"));
    EXPECT_EQ(start, data);
    EXPECT_EQ(form.edFolderLink->text(), QStringLiteral("Docs/C1"));
    answer = data;
    form.ChooseFolder(1);
    EXPECT_EQ(caption, QStringLiteral("Select a directory for customers images/pictures"));
    EXPECT_EQ(form.edImageFolderLink->text(), QString());
    answer.clear(); // cancelled
    form.ChooseFolder(0);
    EXPECT_EQ(form.edFolderLink->text(), QStringLiteral("Docs/C1"));
    form.SaveClick();
    logOn();
    EXPECT_EQ(customer->GetFolderLink(), QStringLiteral("Docs/C1"));
}

// One cell holds a cost group for each period, and a single save must store them all, including
// those of a period that is no longer on screen.
TEST_F(FrmCustomerOptionsTest, CostGroupsOfTwoPeriodsAreStoredTogether)
{
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        auto &costs = form.Model().Costs;
        costs.DownGroup = 3;
        // Goes to period 1, where the last line of this test finds group 3 again. The same cell is
        // pressed once more for period 5 below.
        costs.Press(0, 0, true);
        form.CostPeriodClick(5);
        costs.DownGroup = 5;
        costs.Press(0, 0, true);
        form.SaveClick(); // while Periodic 2 shows
    }
    logOn();
    // The groups share one number with a decimal digit per period: group 3 of period 1 gives 3,
    // group 5 of period 5 gives 5 x 10000, together 50003. Periods 2 to 4 have no group and stay
    // 0.
    EXPECT_EQ(customer->GetCostInfo()->GetValueState(TObjectType::otFloor, TWorkType::wtCleaning), 50003);
    // The form opens on the period shown last.
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    // The buttons count from 0 and CostPeriodClick from 1, so button 4 belongs to period 5.
    EXPECT_TRUE(form.spCostPeriod[4]->isChecked());
    EXPECT_EQ(form.Model().Costs.Group(0, 0), 5);
    form.CostPeriodClick(1);
    EXPECT_EQ(form.Model().Costs.Group(0, 0), 3);
}

// Follows the figures beside the connections as the year, the period ID and the basis set change,
// and ends by saving an ID of 0.
TEST_F(FrmCustomerOptionsTest, ConnectionsShowTheCalculationDataOfTheChosenProfiles)
{
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    // Kept so that the figures after the basis set is chosen again can be compared with the first
    // ones.
    const QString weeks = form.neWeeks->text();
    EXPECT_EQ(weeks, QStringLiteral("52.00"));
    EXPECT_EQ(form.nePeriodDaysPerYear[0]->text(), QStringLiteral("250"));
    // A year without calendar data shows zeros, not the previous year's figures.
    form.seCalendarYear->setValue(TRoomCustomer::Year + 1);
    EXPECT_EQ(form.neWeeks->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form.nePeriodDaysPerYear[0]->text(), QStringLiteral("0"));
    EXPECT_FALSE(form.Model().CalculationData().CalendarDataFound);
    // No profile for the ID: the missing-object text, quoted period headers, and nothing stored.
    form.sePeriodID->setValue(0);
    EXPECT_EQ(form.PeriodName->text(), QStringLiteral("<< The object do not exists! >>"));
    EXPECT_EQ(form.pnPeriod[1]->text(), QStringLiteral("'Period 2'"));
    // The basis set brings its own calendar, year and period definition back.
    form.cbBasisSetID->setText(QString());
    // The box was emptied just before, so setting BS is a real change of text even if it held BS
    // already.
    form.cbBasisSetID->setText(QStringLiteral("BS"));
    EXPECT_EQ(form.seCalendarYear->value(), TRoomCustomer::Year);
    EXPECT_EQ(form.sePeriodID->value(), customer->GetPeriodProfile()->GetOID());
    EXPECT_EQ(form.neWeeks->text(), weeks);
    // The basis set has just brought the period ID back, so it is set to 0 again; after the save
    // and reload the customer has no period profile.
    form.sePeriodID->setValue(0);
    form.SaveClick();
    logOn();
    EXPECT_EQ(customer->GetPeriodProfile(), nullptr);
}

// Uses real mouse events from the colour panel to the grid cells. Grid column 0 and row 0 hold
// titles, so grid cell (1, 1) is model cell (0, 0).
TEST_F(FrmCustomerOptionsTest, TheCostGridIsPaintedWithTheMouse)
{
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    form.show();
    form.SelectPage(3);
    // Lets the newly selected page be laid out before clicks are aimed at cell positions.
    QApplication::processEvents();
    const auto &costs = form.Model().Costs;
    // A colour panel presses its group's button.
    QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("pnX4")), Qt::LeftButton);
    // Panel pnX4 counts from 1 and sbX from 0, so both mean group 4.
    EXPECT_TRUE(form.sbX[3]->isChecked());
    EXPECT_EQ(costs.DownGroup, 4);
    clickGrid(form, 1, 1, Qt::LeftButton); // floor / cleaning
    EXPECT_EQ(costs.Group(0, 0), 4);
    clickGrid(form, 1, 3, Qt::LeftButton); // floor / service is no pair
    // An object and work type that do not form a pair keep group 0 even though group 4 is pressed.
    EXPECT_EQ(costs.Group(0, 2), 0);
    clickGrid(form, 0, 2, Qt::LeftButton); // the technical row's title
    // A click on a row title paints the whole row: grid row 2 is model row 1, and its seven
    // columns all get group 4.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(costs.Group(c, 1), 4) << c;
    // The right button clears a cell to 0 whatever group is pressed.
    clickGrid(form, 1, 1, Qt::RightButton);
    EXPECT_EQ(costs.Group(0, 0), 0);
    EXPECT_TRUE(form.Model().Changed(QStringLiteral("XLGridWorkTypes")));
}

// Checks the limits applied when an edit is finished and the factor captions that follow the
// typing.
TEST_F(FrmCustomerOptionsTest, WorkSpeedEditsFollowThePageRules)
{
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    form.show();
    form.SelectPage(2);
    form.neWS[0]->setFocus();
    form.neWS[0]->setText(QStringLiteral("300"));
    // setText does not emit editingFinished, so the signal is sent by hand. The limit applies at
    // that point: 300 becomes 250, and the supplement of 30 below becomes 25.00.
    emit form.neWS[0]->editingFinished();
    EXPECT_EQ(form.neWS[0]->text(), QStringLiteral("250"));
    form.nePS[0]->setText(QStringLiteral("30"));
    emit form.nePS[0]->editingFinished();
    EXPECT_EQ(form.nePS[0]->text(), QStringLiteral("25.00"));
    // Typing in one work type's edit changes that type's factor caption only.
    form.sbFactor1[0]->setChecked(true);
    form.sbFactor2[3]->setChecked(true);
    form.neWS[0]->setText(QStringLiteral("90"));
    form.nePS[3]->setText(QStringLiteral("2.5"));
    // A speed of 90 percent gives 90 / 100 = 0.90, while a supplement of 2.5 percent gives 1 + 2.5
    // / 100 = 1.0250.
    EXPECT_EQ(form.sbFactor1[0]->text(), QStringLiteral("0.90"));
    EXPECT_EQ(form.sbFactor2[3]->text(), QStringLiteral("1.0250"));
    EXPECT_EQ(form.sbFactor2[0]->text(), QStringLiteral("1.2500")) << "cleaning keeps its own supplement of 25";
    form.sbFactor1[0]->setChecked(false);
    // A released factor button shows the neutral factor 1.00, although the edit still holds 90.
    EXPECT_EQ(form.sbFactor1[0]->text(), QStringLiteral("1.00"));
    // An excluded term is greyed out; its buttons keep their state.
    form.cbIncl[1]->setChecked(false);
    EXPECT_FALSE(form.sbFactor1[1]->isEnabled());
    EXPECT_TRUE(form.sbFactor1[1]->isChecked());
}

// Opens three forms in turn: first without and then with a customer, next in default mode, and
// last with a customer again.
TEST_F(FrmCustomerOptionsTest, TheFrameFollowsModeCustomerAndThePageUsedLast)
{
    {
        TCustomerOptionsNewForm form;
        EXPECT_FALSE(form.bitbtnOK->isEnabled()) << "without a customer";
        EXPECT_FALSE(form.bitbtnDefault->isEnabled());
        EXPECT_EQ(form.treeviewOptions->topLevelItemCount(), 13);
        form.SetCustomer(customer);
        EXPECT_TRUE(form.bitbtnOK->isEnabled());
        form.show();
        EXPECT_EQ(form.CurrentPage(), 0);
        // Page 3 is left selected when this form is destroyed; the next form has to open on it.
        form.SelectPage(3);
        EXPECT_EQ(form.PageControl->currentIndex(), 3);
    }
    {
        TCustomerOptionsNewForm form;
        form.ShowDefaultCustomer();
        form.show();
        EXPECT_EQ(form.CurrentPage(), 3) << "the second opening starts on the page used last";
        // In default mode the form already shows the default customer, and the button for loading
        // defaults is off.
        EXPECT_FALSE(form.bitbtnDefault->isEnabled());
        EXPECT_TRUE(form.lblDefaultSettings->isVisible());
        EXPECT_TRUE(form.BlinkTimer->isActive());
        const bool enabled = form.lblDefaultSettings->isEnabled();
        // Calls the tick directly, so the test does not wait for the timer.
        form.BlinkTick();
        EXPECT_NE(form.lblDefaultSettings->isEnabled(), enabled) << "it blinks";
    }
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    // This form is never shown, so isVisible would be false in any case; isVisibleTo asks whether
    // the label would appear along with the form.
    EXPECT_FALSE(form.lblDefaultSettings->isVisibleTo(&form));
    EXPECT_FALSE(form.BlinkTimer->isActive());
}

// Opens the form through the door used by the main window and looks at it from inside its modal
// loop.
TEST_F(FrmCustomerOptionsTest, TheMainWindowsDoorOpensTheDefaultCustomer)
{
    bool opened = false;
    // Queued before the dialog opens, because the call below returns only after the dialog is
    // closed. The callback runs in the dialog's event loop, records the mode and rejects the form
    // to end the loop.
    QTimer::singleShot(0, [&opened] {
        auto *form = qobject_cast<TCustomerOptionsNewForm *>(QApplication::activeModalWidget());
        opened = form && form->Model().DefaultMode();
        if (form)
            form->reject();
    });
    TCustomerOptionsDoor(nullptr).ShowDefaultCustomerOptions();
    EXPECT_TRUE(opened);
}

// The form knows the calendar and period windows only through a registered interface. The test
// registers a recorder and checks which owner and which profile arrive.
TEST_F(FrmCustomerOptionsTest, TheConnectionButtonsOpenTheRegisteredWindowsOnTheCustomersProfiles)
{
    struct TWindows : ICustomerOptionsWindows {
        void ShowCalendars(QWidget *Owner, TCalendarProfile *Current) override { Calendars.push_back({Owner, Current}); }
        void ShowPeriods(QWidget *Owner, TPeriodProfile *Current) override { Periods.push_back({Owner, Current}); }
        std::vector<std::pair<QWidget *, TCalendarProfile *>> Calendars;
        std::vector<std::pair<QWidget *, TPeriodProfile *>> Periods;
    } windows;
    {
        // Created while nothing is registered, so its Windows pointer is null and a click must do
        // nothing.
        TCustomerOptionsNewForm unregistered;
        EXPECT_EQ(unregistered.Windows, nullptr);
        unregistered.SetCustomer(customer);
        unregistered.sbCalendar->click(); // opens nothing
    }
    ICustomerOptionsWindows::Register(&windows);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        form.sbCalendar->click();
        form.sbPeriod->click();
        // ASSERT is needed here: the following lines index element 0, which would not exist had
        // the click opened nothing.
        ASSERT_EQ(windows.Calendars.size(), 1u);
        EXPECT_EQ(windows.Calendars[0].first, &form);
        EXPECT_EQ(windows.Calendars[0].second, customer->GetCalendarProfile());
        ASSERT_EQ(windows.Periods.size(), 1u);
        EXPECT_EQ(windows.Periods[0].second, customer->GetPeriodProfile()->Source()); // the stored profile, not the customer's view
    }
    // The registration holds a pointer to a local object, so it must not outlive this function.
    ICustomerOptionsWindows::Register(nullptr);
}

// Consultant suggestions skip empty names and ignore case when looking for duplicates, and the
// spelling met first is kept.
TEST_F(FrmCustomerOptionsTest, SuggestionsComeFromTheCollectedCustomersOnceEach)
{
    TCustomerOptionsModel model;
    model.CollectCustomers();
    // Looks for the customer by OID, not by pointer, so another object for the same customer would
    // match too.
    ASSERT_TRUE(std::any_of(model.Customers().begin(), model.Customers().end(),
                            [this](TCustomer *C) { return C->GetOID() == customerOID; }));
    std::vector<TCustomer *> others;
    // "ANNA" and "anna" repeat "Anna" and the empty entry is dropped, which leaves Anna and Bo.
    const char *const consultants[] = {"Anna", "", "ANNA", "Bo", "anna"};
    for (const char *c : consultants) {
        auto *other = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(0));
        other->SetConsultant(QLatin1String(c));
        others.push_back(other);
    }
    TCustomerOptionsNewForm form;
    // Replaces the customers used for suggestions, so that names from the database do not mix with
    // the five above.
    form.Model().SetCustomers(others);
    form.SetCustomer(customer);
    form.show();
    form.cbConsultant->setFocus();
    // Pending events, the focus change among them, are handled before the list is read.
    QApplication::processEvents();
    QStringList items;
    for (int i = 0; i < form.cbConsultant->count(); ++i)
        items << form.cbConsultant->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Anna"), QStringLiteral("Bo")}));
}

} // namespace
} // namespace kv::test
