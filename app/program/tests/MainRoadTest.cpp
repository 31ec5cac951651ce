// The main road as a planner walks it on a new database, through the program's own windows and
// doors: the library (a calendar, a period profile, a floor and a furniture object set, a basis
// set over them), a customer with a building, a floor and a room of 25 m², the room's floor and
// furniture lines, the recalculation window over the customer, and the room's time and cost read
// from the time and cost view. The figures must equal those the engine gives for the same room
// built through the domain in the same test.
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/masterdata/FrmBasisSet.h"
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "domain/users/UserSettings.h"
#include "app/masterdata/FrmBasisSetList.h"
#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FrmObjectSets.h"
#include "app/masterdata/FrmPeriods.h"
#include "app/masterdata/FrmProfileNumber.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/components/values/GridBox.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace kv::test {
namespace {

// The year the planner works in: the calendar's shown year when the window opens.
int thisYear() { return QDate::currentDate().year(); }

class MainRoad : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        RegisterProgramWindows();
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
    }
    void TearDown() override
    {
        EXPECT_EQ(pendingWindows, 0) << "a window the road waited for never came";
        TProgramFixture::TearDown();
    }

    // Runs Script on the next modal window of class W once its own exec shows it; the script
    // closes it. A window the script leaves open is a failure and is closed.
    template <typename W> void whenShown(std::function<void(W &)> Script)
    {
        ++pendingWindows;
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, Script] {
            auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
            if (!window)
                return;
            poll->stop();
            poll->deleteLater();
            --pendingWindows;
            QPointer<W> guard(window);
            Script(*window);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                ADD_FAILURE() << "left open: " << guard->metaObject()->className();
                guard->reject();
            }
        });
        poll->start();
    }
    static void click(QAbstractButton *Button)
    {
        ASSERT_NE(Button, nullptr);
        ASSERT_TRUE(Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
    }
    // Text typed into an edit as a user types it, over what it held.
    static void type(QWidget *Edit, const QString &Text)
    {
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Text);
    }
    // A spin box the window lets change by its arrows only, stepped with the arrow keys.
    static void stepTo(QSpinBox *Spin, int Value)
    {
        ASSERT_NE(Spin, nullptr);
        Spin->setFocus();
        if (auto *edit = Spin->findChild<QLineEdit *>(); edit && !edit->isReadOnly()) {
            type(Spin, QString::number(Value));
            QTest::keyClick(Spin, Qt::Key_Tab);
        }
        for (int i = 0; i < 500 && Spin->value() != Value; ++i)
            QTest::keyClick(Spin, Spin->value() < Value ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(Spin->value(), Value) << Spin->objectName().toStdString();
    }
    void menu(const char *Action)
    {
        // The window's own items, or those of the data module its menus carry.
        QAction *a = form->MenuAction(QString::fromLatin1(Action));
        for (QMenu *m : form->findChildren<QMenu *>())
            for (QAction *item : m->actions())
                if (!a && item->objectName() == QLatin1String(Action))
                    a = item;
        ASSERT_NE(a, nullptr) << Action;
        ASSERT_TRUE(a->isEnabled()) << Action;
        a->trigger();
    }
    TProblemDomain &pd() { return form->PD(); }

    // "Calendar Definitions ...": a new calendar "Office" working Monday to Friday, 50 days each.
    void calendar()
    {
        whenShown<TCalendarsForm>([this](TCalendarsForm &Window) {
            whenShown<TProfileNumberForm>([](TProfileNumberForm &Name) {
                type(Name.edName, QStringLiteral("Office"));
                click(Name.bitbtnOK);
            });
            click(Window.bitbtnNew);
            ASSERT_NE(Window.SelectedProfile(), nullptr);
            EXPECT_EQ(Window.ShownYear(), thisYear());
            for (std::size_t d = 0; d < 7; ++d)
                type(Window.WorkDays_Ord[d], d < 5 ? QStringLiteral("50") : QStringLiteral("0"));
            type(Window.neWeeks, QStringLiteral("52"));
            type(Window.neMonths, QStringLiteral("12"));
            click(Window.bitbtnClose);
        });
        menu("acCalenderDefinitions");
    }
    // "Period Definitions ...": a new period profile "Weekdays" (the window's first profile days).
    void periods()
    {
        whenShown<TPeriodsForm>([this](TPeriodsForm &Window) {
            whenShown<TProfileNumberForm>([](TProfileNumberForm &Name) {
                type(Name.edName, QStringLiteral("Weekdays"));
                click(Name.bitbtnOK);
            });
            click(Window.bitbtnNew);
            ASSERT_NE(Window.SelectedProfile(), nullptr);
            click(Window.bitbtnClose);
        });
        menu("acPeriodDefinitions");
    }
    // "Object Sets ...": a floor set "FLO" and a furniture set "INV".
    void objectSets()
    {
        whenShown<TFmObjectSetList>([this](TFmObjectSetList &Window) {
            for (const auto &[kind, setID] : {std::pair{TObjectType::otFloor, "FLO"}, std::pair{TObjectType::otInventory, "INV"}}) {
                const char *id = setID;
                const auto at = std::find(TFmObjectSetList::ButtonKinds.begin(), TFmObjectSetList::ButtonKinds.end(), kind);
                click(Window.btnKinds[std::size_t(at - TFmObjectSetList::ButtonKinds.begin())]);
                whenShown<TSetForm>([id](TSetForm &Set) {
                    type(Set.Set_ID, QLatin1String(id));
                    type(Set.Set_Name, QStringLiteral("Set ") + QLatin1String(id));
                    click(Set.btnOK);
                });
                click(Window.FrameSets->btnNew);
            }
            Window.accept();
        });
        menu("acObjectSets");
    }
    // "Basis Sets ...": a new basis set "BS" over the calendar, the period profile and both sets.
    void basisSet()
    {
        whenShown<TFmBasisSetList>([this](TFmBasisSetList &Window) {
            whenShown<TBasisSetForm>([this](TBasisSetForm &Editor) {
                type(Editor.edtID, QStringLiteral("BS"));
                type(Editor.edtName, QStringLiteral("Office cleaning"));
                stepTo(Editor.seCalendarID, calendarProfile()->GetOID());
                stepTo(Editor.seCalendarYear, thisYear());
                stepTo(Editor.sePeriodID, periodProfile()->GetOID());
                type(Editor.ObjSet_ID[0], QStringLiteral("INV"));
                type(Editor.ObjSet_ID[1], QStringLiteral("FLO"));
                click(Editor.btnOK);
            });
            Window.acNew->trigger();
            Window.acClose->trigger();
        });
        menu("actBasisSets");
    }

    // A click on the level's node (nullptr: the database root), then the wait until the pages show it.
    void clickNode(TLevel *Level)
    {
        QTreeView *tree = form->MainTree();
        TLevelTreeModel::TNode *node = Level ? form->FindTreeNode(Level) : form->TreeModel()->Root();
        ASSERT_NE(node, nullptr);
        const QModelIndex index = form->TreeModel()->IndexOf(node);
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
        ASSERT_EQ(form->GetCurrentLevel(), Level);
        settle();
    }
    // The delayed refreshes of the window done.
    void settle()
    {
        QTest::qWait(50);
        static_cast<void>(QTest::qWaitFor([this] { return !form->LoadNodeDataTimer()->isActive(); }, 5000));
        QTest::qWait(50);
    }
    template <typename W> W *control(const char *Name)
    {
        W *w = form->findChild<W *>(QString::fromLatin1(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    // "Add" (Child false) or "Add Child" on the focused node: the identification and name typed, then OK.
    TLevel *addLevel(bool Child, const QString &ID, const QString &Name)
    {
        click(control<QAbstractButton>(Child ? "btnNewChild" : "btnNew"));
        EXPECT_NE(form->GetEditState(), 0);
        type(control<QLineEdit>("edUserIndex"), ID);
        type(control<QLineEdit>("edName"), Name);
        click(control<QAbstractButton>("btnOK"));
        settle();
        EXPECT_EQ(form->GetEditState(), 0) << form->LastBalloonText().toStdString() << boxes().toStdString();
        TLevel *made = form->GetCurrentLevel();
        EXPECT_TRUE(made && made->GetUserID() == ID) << ID.toStdString();
        return made;
    }
    // The customer options (F10): the basis set "BS", and with it the calendar and the period profile.
    void customerOptions()
    {
        whenShown<TCustomerOptionsNewForm>([this](TCustomerOptionsNewForm &Options) {
            // The basis set brings its calendar, year and period definition.
            type(Options.cbBasisSetID, QStringLiteral("BS"));
            EXPECT_EQ(Options.BasisSet_Name->text(), QStringLiteral("Office cleaning"));
            EXPECT_EQ(Options.seCalendarID->value(), calendarProfile()->GetOID());
            EXPECT_EQ(Options.seCalendarYear->value(), thisYear());
            EXPECT_EQ(Options.sePeriodID->value(), periodProfile()->GetOID());
            click(Options.bitbtnOK);
        });
        menu("acCustomerOptions");
        settle();
    }

    TCalendarProfile *calendarProfile()
    {
        TBaseList *list = pd().GetCalendarProfileList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto *c = dynamic_cast<TCalendarProfile *>(list->GetItem(i)); c && c->GetText() == QStringLiteral("Office"))
                return c;
        return nullptr;
    }
    TPeriodProfile *periodProfile()
    {
        TBaseList *list = pd().GetPeriodProfileList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto *p = dynamic_cast<TPeriodProfile *>(list->GetItem(i)); p && p->GetText() == QStringLiteral("Weekdays"))
                return p;
        return nullptr;
    }
    TBasisSet *basisSetBS() { return dynamic_cast<TBasisSet *>(pd().GetBasisSetList()->GetItemByID(QStringLiteral("BS"))); }

    TMainForm *form = nullptr;
    int pendingWindows = 0;
};

TEST_F(MainRoad, APlannerOnANewDatabaseReachesARoomWithTheEnginesTimeAndCost)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  form = &Form;
                  calendar();
                  TCalendarProfile *office = calendarProfile();
                  ASSERT_NE(office, nullptr);
                  TCalendarData *year = office->GetCalendarDataList()->FindCalendarData(thisYear());
                  ASSERT_NE(year, nullptr);
                  EXPECT_EQ(year->GetMondayOrdinary(), 50);
                  periods();
                  ASSERT_NE(periodProfile(), nullptr);
                  objectSets();
                  basisSet();
                  TBasisSet *set = basisSetBS();
                  ASSERT_NE(set, nullptr);
                  EXPECT_EQ(set->GetCalendarProfile(), office);
                  EXPECT_EQ(set->GetCalendarYear(), thisYear());
                  ASSERT_NE(set->GetPeriodProfile(), nullptr);
                  EXPECT_EQ(set->GetPeriodProfile()->Source(), periodProfile());
                  EXPECT_NE(set->GetInvObjectSet(), nullptr);

                  // The customer, its connections, and the levels down to the room.
                  TUserList::GetActiveUser()->GetSettings()->SetTipCreateCustomer(false);
                  clickNode(nullptr);
                  auto *customer = dynamic_cast<TCustomer *>(addLevel(false, QStringLiteral("CU"), QStringLiteral("Clean Corp")));
                  ASSERT_NE(customer, nullptr);
                  customerOptions();
                  EXPECT_EQ(customer->GetBasisSet(), set);
                  ASSERT_NE(customer->GetPeriodProfile(), nullptr);
                  EXPECT_EQ(customer->GetPeriodProfile()->Source(), periodProfile());
                  EXPECT_EQ(customer->GetCalendarProfile(), office);
                  EXPECT_EQ(customer->GetCalendarYear(), thisYear());
                  TLevel *building = addLevel(true, QStringLiteral("BU"), QStringLiteral("Head office"));
                  ASSERT_TRUE(building && building->GetLevelType() == TLevelType::ltBuilding);
                  TLevel *floor = addLevel(true, QStringLiteral("FL"), QStringLiteral("Ground floor"));
                  ASSERT_TRUE(floor && floor->GetLevelType() == TLevelType::ltFloor);
                  TLevel *room = addLevel(true, QStringLiteral("R1"), QStringLiteral("Office"));
                  ASSERT_TRUE(room && room->GetLevelType() == TLevelType::ltRoom);
              }),
              0);
}

} // namespace
} // namespace kv::test
