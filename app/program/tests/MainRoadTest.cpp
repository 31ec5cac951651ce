// The main road as a planner walks it on a new database, through the program's own windows and
// doors: the library (a calendar, a period profile, a floor and a furniture object set, a basis
// set over them), a customer connected to the basis set in its options, a floor type and a
// furniture object with their times and costs and a room basis model on the key-figure pages, a
// building, a floor and a room of 25 m² with the model, the room's floor and furniture lines in
// Object Details, the recalculation window over the customer, and the room's time and cost read
// from the time and cost view. They must equal what the engine gives for the same room built
// through the domain in the same test.
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/EngineState.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/calc/FrmRoomElementList.h"
#include "app/calc/UCalcRoom.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FrmBasisSet.h"
#include "app/properties/elements/FrmRoomElementObject.h"
#include "app/recalc/FrRecalculate.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "persistence/mapping/ProxyList.h"
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "domain/users/UserSettings.h"
#include "app/masterdata/FrmBasisSetList.h"
#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FraObjMet.h"
#include "app/masterdata/FraObjectSet.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/masterdata/MethodTimes.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FrmObjectSets.h"
#include "app/masterdata/FrmPeriods.h"
#include "app/masterdata/FrmProfileNumber.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/components/values/GridBox.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/PeriodProfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QCheckBox>
#include <QRadioButton>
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
        makeDrawingModule = [] { return MakeDrawingModule(); };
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
        // A check box takes the click on its box, at the left.
        const bool box = qobject_cast<QCheckBox *>(Button) || qobject_cast<QRadioButton *>(Button);
        QTest::mouseClick(Button, Qt::LeftButton, {}, box ? QPoint(6, Button->height() / 2) : QPoint());
    }
    // The widget's window active and the widget focused, as a click into it leaves them: its
    // focus-in handlers run.
    static void focus(QWidget *Widget)
    {
        if (!Widget->window()->isActiveWindow()) {
            Widget->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Widget->window(), 2000));
        }
        Widget->setFocus(Qt::MouseFocusReason);
    }
    // Text typed into an edit as a user types it, over what it held.
    static void type(QWidget *Edit, const QString &Text)
    {
        ASSERT_NE(Edit, nullptr);
        focus(Edit);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Text);
    }
    // A spin box the window lets change by its arrows only, stepped with the arrow keys.
    static void stepTo(QSpinBox *Spin, int Value)
    {
        ASSERT_NE(Spin, nullptr);
        focus(Spin);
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

    // "Add" in a profile window: the number dialog answered with Name.
    void addProfile(QAbstractButton *Add, const QString &Name)
    {
        whenShown<TProfileNumberForm>([Name](TProfileNumberForm &Dialog) {
            type(Dialog.edName, Name);
            click(Dialog.bitbtnOK);
        });
        click(Add);
    }
    // "Calendar Definitions ...": a new calendar "Office" working Monday to Friday, 50 days each.
    void calendar()
    {
        whenShown<TCalendarsForm>([this](TCalendarsForm &Window) {
            addProfile(Window.bitbtnNew, QStringLiteral("Office"));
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
            addProfile(Window.bitbtnNew, QStringLiteral("Weekdays"));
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
        // The node data and the marked levels' sums follow the click on their timers.
        static_cast<void>(QTest::qWaitFor(
            [this] { return !form->LoadNodeDataTimer()->isActive() && !form->AccumulatedSumsTimer()->isActive(); }, 5000));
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

    // Data > Objects > the kind: on the customer's basis set, a new object with the base method's
    // time typed at the set's time column of the kind, and its cost.
    void newObject(TObjectType Kind, const char *Menu, const QString &ID, double Time, double Cost)
    {
        menu(Menu);
        settle();
        auto *browser = form->findChild<TFrameObjectSet *>();
        ASSERT_NE(browser, nullptr);
        const int column = basisSetBS()->GetTimeID(Kind);
        ASSERT_TRUE(column >= 1 && column <= 5);
        whenShown<TFormEditObject>([&](TFormEditObject &Editor) {
            type(Editor.edtID, ID);
            type(Editor.edtName, ID.toLower());
            type(Editor.pnTimes->edTime[std::size_t(column - 1)], QString::number(Time));
            EXPECT_DOUBLE_EQ(Editor.pnTimes->edTime[std::size_t(column - 1)]->GetValueCmin(), Time);
            type(Editor.pnTimes->edCost, QString::number(Cost));
            click(Editor.btnOK);
        });
        click(browser->FrameObjMet->btnNew);
        settle();
    }

    // Brings the page holding Widget to the front of every page control above it, as clicking
    // their tabs does.
    static void showPageOf(QWidget *Widget)
    {
        ASSERT_NE(Widget, nullptr);
        for (QWidget *w = Widget; w && w->parentWidget(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
    }
    // Data > Basis Models: a new model "OFFICE" for rooms in the customer's basis set.
    void basisModel()
    {
        menu("miBasisModels");
        settle();
        auto *models = form->findChild<TFrameBasisModels *>();
        ASSERT_NE(models, nullptr);
        whenShown<TBasisModelForm>([](TBasisModelForm &Editor) {
            type(Editor.BM_ID, QStringLiteral("OFFICE"));
            type(Editor.BM_Name, QStringLiteral("Office room"));
            focus(Editor.BM_LevelType);
            const int room = Editor.BM_LevelType->findText(QStringLiteral("Room"));
            ASSERT_GE(room, 0);
            while (Editor.BM_LevelType->currentIndex() != room)
                QTest::keyClick(Editor.BM_LevelType, Editor.BM_LevelType->currentIndex() < room ? Qt::Key_Down : Qt::Key_Up);
            click(Editor.btnOK);
        });
        click(models->btnNew);
        settle();
    }
    // The room's basis model (which brings its defaults), then its net area and the switch
    // "Task based cost data" (the objects' own costs count), typed on its pages, then OK.
    void roomPages(TLevel *Room, const QString &Model, const QString &Area)
    {
        clickNode(Room);
        auto *model = control<components::TCustomGridBox>("cbBasisModel");
        showPageOf(model);
        type(model, Model);
        QTest::keyClick(model, Qt::Key_Tab);
        EXPECT_NE(model->GetSelectedObject(), nullptr) << "the room models of the customer's basis set are offered";
        auto *area = control<QLineEdit>("neAreaNetto");
        showPageOf(area);
        type(area, Area);
        QTest::keyClick(area, Qt::Key_Tab);
        auto *costs = control<QCheckBox>("cbCalcObjectBasedCosts");
        showPageOf(costs);
        if (!costs->isChecked())
            click(costs);
        EXPECT_EQ(form->GetEditState(), 3);
        click(control<QAbstractButton>("btnOK"));
        settle();
        EXPECT_EQ(form->GetEditState(), 0) << form->LastBalloonText().toStdString() << boxes().toStdString();
    }
    // One object line of the kind in Object Details (F12): the object, its amount, and its own
    // frequency of once a day.
    void detailLine(calc::TfrRoomElementList &Window, TObjectType Kind, const QString &ID, const QString &Amount)
    {
        calc::TCalcElements &rows = form->PreviewCalc().GetElements();
        int header = -1;
        for (int i = 0; i < rows.Count() && header < 0; ++i)
            if (rows.GetElement(i)->ItemType == TItemType::itHeader && rows.GetElement(i)->ObjectType == Kind)
                header = i;
        ASSERT_GE(header, 0);
        Window.Grid()->SetCurRow(header);
        whenShown<elements::TFrRoomElementObject>([&](elements::TFrRoomElementObject &Line) {
            type(Line.BMO_ID, ID);
            QTest::keyClick(Line.BMO_ID, Qt::Key_Tab);
            EXPECT_EQ(Line.BMO_Name->text(), ID.toLower());
            type(Line.BMO_Amount, Amount);
            if (!Line.BMO_chkboxUseLocalFreq->isChecked())
                click(Line.BMO_chkboxUseLocalFreq);
            type(Line.BMO_LocalFreq, TStdFunctions::FormatFrequencyText(1, TFreqPeriodType::fptDaily));
            QTest::keyClick(Line.BMO_LocalFreq, Qt::Key_Tab);
            click(Line.bitbtnOK);
        });
        QTest::keyClick(Window.Grid()->ClientView(), Qt::Key_Insert);
    }
    void objectDetails(TLevel *Room)
    {
        clickNode(Room);
        whenShown<calc::TfrRoomElementList>([this](calc::TfrRoomElementList &Window) {
            detailLine(Window, TObjectType::otFloor, QStringLiteral("VINYL"), QStringLiteral("25"));
            detailLine(Window, TObjectType::otInventory, QStringLiteral("DESK"), QStringLiteral("2"));
            click(Window.btnOK);
        });
        menu("acObjectDetails");
        settle();
    }
    // Customer > Recalculate ... over the focused customer: Start, then Close.
    void recalculate(TLevel *Customer)
    {
        clickNode(Customer);
        whenShown<TFrRecalculate>([](TFrRecalculate &Window) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Window.StartButton()->isEnabled(); }, 10000));
            click(Window.StartButton());
            ASSERT_TRUE(QTest::qWaitFor([&] { return Window.CloseButton()->isEnabled() && !Window.StartButton()->isEnabled(); }, 60000));
            click(Window.CloseButton());
        });
        menu("acRecalculate");
        settle();
    }
    template <typename W> double shown(const char *Name)
    {
        W *w = control<W>(Name);
        return w ? w->GetValue() : -1;
    }

    // The profile of the list named Text.
    template <typename P> static P *named(TBaseList *List, const char *Text)
    {
        for (int i = 0; i < List->GetCount(); ++i)
            if (auto *p = dynamic_cast<P *>(List->GetItem(i)); p && p->GetText() == QLatin1String(Text))
                return p;
        return nullptr;
    }
    TCalendarProfile *calendarProfile() { return named<TCalendarProfile>(pd().GetCalendarProfileList(), "Office"); }
    TPeriodProfile *periodProfile() { return named<TPeriodProfile>(pd().GetPeriodProfileList(), "Weekdays"); }
    TBasisSet *basisSetBS() { return dynamic_cast<TBasisSet *>(pd().GetBasisSetList()->GetItemByID(QStringLiteral("BS"))); }

    // A second customer built through the domain as the road built the first: its connections,
    // a building, a floor and a room of 25 m² with the model, a floor line over the area and two
    // desks, each once a day.
    TLevel *referenceRoom(TCustomer &Road, TBasisModel &Model)
    {
        auto *customer = static_cast<TCustomer *>(pd().GetLevelList()->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("SAME"));
        if (TCustomer *defaults = pd().GetDefaultCustomer())
            customer->AssignCustomer(defaults);
        customer->SetActivePlanType(Road.GetActivePlanType());
        customer->SetBasisSet(basisSetBS());
        customer->SetCalendarProfile(calendarProfile());
        customer->SetCalendarYear(thisYear());
        customer->SetPeriodProfile(periodProfile());
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("BU"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("FL"));
        TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R1"));
        room->SetAreaNetto(25);
        room->SetBasisModel(&Model);
        room->SetCalcObjectAndMethodBasedCosts(true);
        flush();
        for (const auto &[kind, id, amount] : {std::tuple{TObjectType::otFloor, "VINYL", 25.0}, std::tuple{TObjectType::otInventory, "DESK", 2.0}}) {
            auto *line = static_cast<TBaseRelation *>(room->ObjectRelationList(kind)->Add());
            line->SetItemType(TItemType::itObject);
            line->SetUserID(QLatin1String(id));
            line->SetAmount(amount);
            line->SetUseLocalFreq(true);
            line->SetFreqPeriodType(TFreqPeriodType::fptDaily);
            line->SetMultiplyDivide(1);
            line->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod1);
        }
        flush();
        return room;
    }
    static void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }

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

                  // The customer's basis set gets its objects on the key-figure pages.
                  clickNode(customer);
                  newObject(TObjectType::otFloor, "acFloObjects", QStringLiteral("VINYL"), 30, 2);
                  newObject(TObjectType::otInventory, "acInvObjects", QStringLiteral("DESK"), 10, 1);
                  auto *vinyl = dynamic_cast<TCustomObject *>(set->ObjectSet(TObjectType::otFloor)->GetObjectList()->GetItemByID(QStringLiteral("VINYL")));
                  ASSERT_NE(vinyl, nullptr);
                  EXPECT_DOUBLE_EQ(vinyl->GetBaseMethod()->GetCost(), 2);
                  ASSERT_NE(set->ObjectSet(TObjectType::otInventory)->GetObjectList()->GetItemByID(QStringLiteral("DESK")), nullptr);
                  basisModel();
                  auto *officeModel = dynamic_cast<TBasisModel *>(set->GetBasisModelList()->GetItemByID(QStringLiteral("OFFICE")));
                  ASSERT_NE(officeModel, nullptr);
                  EXPECT_EQ(officeModel->GetLevelType(), TLevelType::ltRoom);

                  // The room: its area and basis model, its floor and furniture lines.
                  roomPages(room, QStringLiteral("OFFICE"), QStringLiteral("25"));
                  EXPECT_DOUBLE_EQ(room->GetAreaNetto(), 25);
                  EXPECT_TRUE(room->GetCalcObjectAndMethodBasedCosts());
                  ASSERT_NE(room->GetBasisModel(), nullptr);
                  EXPECT_EQ(room->GetBasisModel()->GetUserID(), QStringLiteral("OFFICE"));
                  objectDetails(room);
                  EXPECT_EQ(room->ObjectRelationList(TObjectType::otFloor)->GetCount(), 1);
                  EXPECT_EQ(room->ObjectRelationList(TObjectType::otInventory)->GetCount(), 1);

                  // The recalculation window over the customer, then the room's figures as shown.
                  recalculate(customer);
                  clickNode(room);
                  const double time = shown<components::TZVRShowTime>("stTimeP1");
                  const double cost = shown<components::TZVRShowCost>("ceCostP1");

                  // The same room through the domain, calculated by the engine.
                  TLevel *same = referenceRoom(*customer, *officeModel);
                  ASSERT_NE(same, nullptr);
                  form->RecalculateLevel(*same);
                  TTimeCostPTList &sums = *same->GetSumList();
                  sums.GetCount();
                  const TPlanType plan = customer->GetActivePlanType();
                  const double expectedTime = sums.GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);
                  const double expectedCost = sums.GetCost(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);
                  EXPECT_GT(expectedTime, 0);
                  EXPECT_GT(expectedCost, 0);
                  EXPECT_NEAR(time, expectedTime, 1e-6);
                  EXPECT_NEAR(cost, expectedCost, 1e-6);
              }),
              0);
}

// The drawing page: the engine started on its own door, and its buffer shows when the tab is clicked.
TEST_F(MainRoad, TheDrawingPageShowsTheEnginesBackBuffer)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NE(DM_CAD(), nullptr);
                  EXPECT_EQ(DM_CAD()->Timer_CAD_Drawing()->interval(), 50);
                  EXPECT_FALSE(DM_CAD()->Timer_CAD_Drawing()->isActive());
                  EXPECT_EQ(CAD_Engine().Host != nullptr, true);
                  EXPECT_GE(CAD_Engine().Bitmap.width(), 2500);
                  QTabBar *tabs = Form.PageControl_Data()->tabBar();
                  const int drawing = Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")));
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing).center());
                  ASSERT_TRUE(Form.IsDrawingActive());
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->isVisible() && viewport->width() > 100; }, 5000));
                  Form.Doors().Drawing->RepaintDrawing();
                  const QImage shown = viewport->grab().toImage();
                  // A new user sees the empty page: white, with no status text of the drawing.
                  EXPECT_EQ(shown.pixel(viewport->width() / 2, viewport->height() / 4), qRgb(255, 255, 255));
                  EXPECT_EQ(CAD_Engine().RepaintFlags, 0u);
              }),
              0);
}

} // namespace
} // namespace kv::test
