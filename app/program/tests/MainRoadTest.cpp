// The first steps as a person walks them on a new database: after the log-on only mouse clicks and
// key strokes reach the program, on visible widgets found by their captions (a button's text, the
// label beside or above an edit, a tab's title), and the result is read from the boxes of the
// room's "Details" page. The figures must equal the calculation written out below for the inputs
// of the first steps: a room of 25 m², a floor type with 30 cmin per m² and a cost of 2, and two
// desks of 10 cmin and a cost of 1 each, all once a day on weekdays.
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/engine/FrmEditSection.h"
#include "app/cad/engine/tests/PaintedMarks.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/FraCategoryButtons.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FraSectionList.h"
#include "app/cad/tools/FraSymbolList.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "persistence/libraries/RpInterface.h"
#include "app/cad/tools/ToolPageFrames.h"
#include "domain/drawings/Sections.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/program/tests/ProgramMenus.h"
#include "app/program/RoomInfoInstall.h"
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"
#include "domain/tests/support/DrawingSamples.h"
#include "domain/core/PDInterface.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "platform/tests/support/TestPaths.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/levels/Customers.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMap>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QSplitter>
#include <QWheelEvent>
#include <QTreeView>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <limits>

namespace kv::test {
namespace {

// What the first steps give the room, per day, worked out by hand.
struct TExpected {
    // Floor: the line's amount 1 is area-based, so it counts the room's 25 m²; 30 cmin and a cost of
    // 2 per m², once a day.
    static constexpr double FloorTime = 1 * 25 * 30.0; // 750 cmin
    static constexpr double FloorCost = 1 * 25 * 2.0;  // 50
    // Furniture: two desks of 10 cmin and a cost of 1, once a day.
    static constexpr double DeskTime = 2 * 10.0; // 20 cmin
    static constexpr double DeskCost = 2 * 1.0;  // 2
    // The lines belong to the weekday period: the weekend has nothing.
};

template <typename W> QList<W *> visible(QWidget *Root)
{
    QList<W *> out;
    for (W *w : Root->findChildren<W *>())
        if (w->isVisible())
            out.push_back(w);
    return out;
}

// Every caption a person can read in Root, for failure messages.
QString captions(QWidget *Root)
{
    QStringList all;
    for (QLabel *l : visible<QLabel>(Root))
        all << plain(l->text());
    for (QAbstractButton *b : visible<QAbstractButton>(Root))
        all << QLatin1Char('[') + plain(b->text()) + (b->isEnabled() ? QString() : QStringLiteral(" (off)")) + QLatin1Char(']');
    return all.join(QStringLiteral(" | "));
}

QRect onWindow(QWidget *W) { return QRect(W->mapTo(W->window(), QPoint(0, 0)), W->size()); }

// The button of Root captioned Caption.
template <typename B = QAbstractButton> B *button(QWidget *Root, const QString &Caption)
{
    // An enabled one first: a window may show the same caption twice (a list and its details).
    B *off = nullptr;
    for (B *b : visible<B>(Root))
        if (plain(b->text()) == Caption) {
            if (b->isEnabled())
                return b;
            off = off ? off : b;
        }
    if (off) {
        ADD_FAILURE() << "\"" << Caption.toStdString() << "\" is off among " << captions(Root).toStdString();
        return off;
    }
    ADD_FAILURE() << "no button \"" << Caption.toStdString() << "\" among " << captions(Root).toStdString();
    return nullptr;
}

QLabel *label(QWidget *Root, const QString &Caption, int Which = 0)
{
    for (QLabel *l : visible<QLabel>(Root))
        if (plain(l->text()) == Caption && Which-- == 0)
            return l;
    ADD_FAILURE() << "no caption \"" << Caption.toStdString() << "\" among " << captions(Root).toStdString();
    return nullptr;
}

// The input of Root a person finds by its caption: the one right of the caption on its line, else
// the nearest one under it. Shown: a box that only shows a value counts too.
template <typename W> W *field(QWidget *Root, const QString &Caption, int Which = 0, bool Shown = false)
{
    QLabel *caption = label(Root, Caption, Which);
    if (!caption)
        return nullptr;
    if (auto *buddy = qobject_cast<W *>(caption->buddy()); buddy && buddy->isVisible())
        return buddy;
    const QRect at = onWindow(caption);
    W *best = nullptr;
    int bestDistance = 0;
    for (W *w : visible<W>(caption->window())) {
        if (!w->isEnabled())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->isReadOnly() && !Shown)
            continue;
        const QRect r = onWindow(w);
        int distance = std::numeric_limits<int>::min(); // not beside nor under the caption
        if (std::abs(r.center().y() - at.center().y()) <= std::max(at.height(), r.height()) / 2 && r.left() >= at.left())
            distance = r.left() - at.right();
        else if (r.top() >= at.bottom() - 2 && r.left() < at.right() && r.right() > at.left())
            distance = 1000 + r.top() - at.bottom();
        if (distance >= -4 && (!best || distance < bestDistance)) { // a little overlap counts as beside
            best = w;
            bestDistance = distance;
        }
    }
    EXPECT_NE(best, nullptr) << "nothing to type into at \"" << Caption.toStdString() << "\"";
    return best;
}

void click(QWidget *Widget)
{
    ASSERT_NE(Widget, nullptr);
    ASSERT_TRUE(Widget->isEnabled()) << "disabled: "
                                     << plain(qobject_cast<QAbstractButton *>(Widget) ? static_cast<QAbstractButton *>(Widget)->text()
                                                                                     : Widget->objectName())
                                            .toStdString();
    // A check box takes the click on its box, at the left.
    const bool box = qobject_cast<QCheckBox *>(Widget);
    QTest::mouseClick(Widget, Qt::LeftButton, {}, box ? QPoint(6, Widget->height() / 2) : Widget->rect().center());
}

// Text typed into an edit over what it held, after a click into it.
void type(QWidget *Edit, const QString &Text)
{
    ASSERT_NE(Edit, nullptr);
    if (!Edit->window()->isActiveWindow()) {
        Edit->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Edit->window(), 2000));
    }
    QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(4, Edit->height() / 2));
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

// A spin box stepped with the arrow keys to Value (Text: how the box shows it).
void stepTo(QAbstractSpinBox *Spin, int Value)
{
    ASSERT_NE(Spin, nullptr);
    QTest::mouseClick(Spin, Qt::LeftButton, {}, QPoint(4, Spin->height() / 2));
    for (int i = 0; i < 3000 && Spin->text().toInt() != Value; ++i)
        QTest::keyClick(Spin, Spin->text().toInt() < Value ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(Spin->text().toInt(), Value);
}

// An entry of a drop-down list: a click opens it, the arrow keys walk its list, Enter takes it.
void pick(QComboBox *Box, const QString &Entry)
{
    ASSERT_NE(Box, nullptr);
    click(Box);
    QAbstractItemView *list = Box->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
    const int wanted = Box->findText(Entry);
    ASSERT_GE(wanted, 0) << Entry.toStdString();
    for (int i = 0; i < Box->count() && list->currentIndex().row() != wanted; ++i)
        QTest::keyClick(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Box->currentText(), Entry);
}

void chooseTab(QWidget *Root, const QString &Title)
{
    for (QTabBar *bar : visible<QTabBar>(Root))
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && plain(bar->tabText(i)) == Title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
    ADD_FAILURE() << "no tab " << Title.toStdString();
}

// A click on the item of a page list (a tree of pages) captioned Caption.
void chooseItem(QWidget *Root, const QString &Caption)
{
    for (QTreeWidget *tree : visible<QTreeWidget>(Root)) {
        const QList<QTreeWidgetItem *> items = tree->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        if (!items.isEmpty()) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.front()).center());
            return;
        }
    }
    ADD_FAILURE() << "no page " << Caption.toStdString();
}

// A figure as a box shows it ("1,250.00").
double figure(const QLineEdit *Box)
{
    QString text = Box->text();
    text.remove(QLocale().groupSeparator());
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    text.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
    return text.toDouble();
}

// With KALVORA_FIRST_STEPS_SHOTS set (tools/first-steps-shots.sh), the window as it stands is saved
// there as Name.png, for the README's first steps: their pictures come from this walk.
void shot(const char *Name, QWidget *Window)
{
    const QString folder = qEnvironmentVariable("KALVORA_FIRST_STEPS_SHOTS");
    if (folder.isEmpty() || !Window)
        return;
    QTest::qWait(50);
    QImage image = Window->window()->grab().toImage();
    // Small pictures: at most 760 pixels wide, in a palette of 256 colours.
    if (image.width() > 760)
        image = image.scaledToWidth(760, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QLatin1String(Name) + QStringLiteral(".png")), "PNG", 9)) << Name;
}

class MainRoad : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        RegisterProgramWindows();
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
        makeDrawingModule = [] { return MakeDrawingModule(); };
        makeRoomInformation = [this](TMainForm &Form) {
            infoBeforeMainWindow = infoBeforeMainWindow || Form.findChild<QWidget *>(QStringLiteral("CAD_InfoForm"));
            InstallRoomInformation(Form);
        };
    }
    void TearDown() override
    {
        EXPECT_FALSE(infoBeforeMainWindow) << "the room information is made once, after the main window";
        EXPECT_EQ(pending, 0) << "a window the road waited for never came";
        TProgramFixture::TearDown();
    }

    // A drawing of one rectangular room with its bounds and net area.
    static std::unique_ptr<TCAD_CADObjectsRec> roomAt(double X0, double Y0, double X1, double Y1)
    {
        auto d = InitializeCADPtr();
        TCAD_CADObjectRec o;
        for (TCAD_XYRec c : {TCAD_XYRec{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}) {
            TCAD_PtInfoRec p;
            p.PointType = o.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
            p.Pt = c;
            o.Walls.Points.push_back(p);
        }
        o.Walls.Count = 4;
        o.MinX = d->MinX = X0, o.MinY = d->MinY = Y0, o.MaxX = d->MaxX = X1, o.MaxY = d->MaxY = Y1;
        o.AreaNetto = (X1 - X0) * (Y1 - Y0) / 10000;
        d->Objects.push_back(o);
        d->Count = 1;
        return d;
    }
    // The customer CUST with its building BUIL and floor FLOO; the floor.
    static TLevel *addFloor(TMainForm &Form)
    {
        TLevel *customer = addLevel(Form.PD().GetLevelList(), TLevelType::ltCustomer, QStringLiteral("CUST"));
        TLevel *building = addLevel(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BUIL"));
        return addLevel(building->GetLevelList(), TLevelType::ltFloor, QStringLiteral("FLOO"));
    }
    static TLevel *addLevel(TLevelList *List, TLevelType Type, const QString &ID)
    {
        TLevel *l = List->Add(Type);
        l->SetUserID(ID);
        return l;
    }

    // Runs Script on the next modal window whose title or first caption reads Title, once its
    // own exec shows it; the script closes it. A window left open is a failure and is closed.
    void whenShown(const QString &Title, std::function<void(QWidget &)> Script)
    {
        ++pending;
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, Title, Script] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || !window->isVisible() || shownWindows.contains(window))
                return;
            poll->stop();
            poll->deleteLater();
            --pending;
            shownWindows.insert(window);
            QPointer<QWidget> guard(window);
            QTest::qWait(20);
            EXPECT_TRUE(plain(window->windowTitle()).contains(Title) || captions(window).contains(Title))
                << "expected \"" << Title.toStdString() << "\", came " << window->windowTitle().toStdString() << ": "
                << captions(window).toStdString();
            Script(*window);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                ADD_FAILURE() << "left open: " << Title.toStdString();
                if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                    dialog->reject();
            }
            shownWindows.remove(window);
        });
        poll->start();
    }
    // A key of the main window, as the README names it.
    void keys(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {})
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        QTest::keyClick(form->windowHandle(), Key, Modifiers);
        settle();
    }
    // A menu path of the main window's menu bar, clicked item by item.
    void menu(const QStringList &Path)
    {
        ClickMenuPath(form->menuBar(), Path);
        settle();
    }
    // The delayed refreshes of the main window done.
    void settle()
    {
        QTest::qWait(50);
        static_cast<void>(QTest::qWaitFor(
            [this] { return !form->LoadNodeDataTimer()->isActive() && !form->AccumulatedSumsTimer()->isActive(); }, 5000));
        QTest::qWait(50);
    }
    // A click on the tree's node whose text starts with Text (the database root: its path).
    void clickNode(const QString &Text)
    {
        QTreeView *tree = form->MainTree();
        QModelIndex hit;
        const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &Parent) {
            for (int r = 0; r < tree->model()->rowCount(Parent) && !hit.isValid(); ++r) {
                const QModelIndex index = tree->model()->index(r, 0, Parent);
                if (tree->model()->data(index).toString().contains(Text))
                    hit = index;
                else if (tree->isExpanded(index))
                    walk(index);
            }
        };
        walk(QModelIndex());
        if (!hit.isValid()) {
            QStringList shown;
            const std::function<void(const QModelIndex &)> list = [&](const QModelIndex &Parent) {
                for (int r = 0; r < tree->model()->rowCount(Parent); ++r) {
                    const QModelIndex index = tree->model()->index(r, 0, Parent);
                    shown << tree->model()->data(index).toString();
                    if (tree->isExpanded(index))
                        list(index);
                }
            };
            list(QModelIndex());
            FAIL() << "no node " << Text.toStdString() << " among " << shown.join(QStringLiteral(" | ")).toStdString();
        }
        tree->scrollTo(hit);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(hit).center());
        settle();
    }
    // Opens the node whose text starts with Text by a double click, as a person unfolds it.
    void openNode(const QString &Text)
    {
        clickNode(Text);
        QTreeView *tree = form->MainTree();
        if (!tree->isExpanded(tree->currentIndex()))
            QTest::keyClick(tree, Qt::Key_Plus);
        settle();
    }

    // The window active on its drawing page, with the customer, building and floor of addFloor open.
    void openFloorOnDrawingPage(TMainForm &Form)
    {
        form = &Form;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
        QTabBar *tabs = Form.PageControl_Data()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")))).center());
        ASSERT_TRUE(Form.IsDrawingActive());
        // The offscreen platform activates every window it shows; on a desktop the room information
        // shown beside the drawing leaves the main window active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
        openNode(QStringLiteral("CUST"));
        openNode(QStringLiteral("BUIL"));
        openNode(QStringLiteral("FLOO"));
    }

    // One wheel notch (Delta 120 forward) over a widget, the screen cursor there.
    static void wheelNotch(QWidget *Over, QPoint At, int Delta = 120)
    {
        QCursor::setPos(Over->mapToGlobal(At));
        QWheelEvent notch(QPointF(At), QPointF(Over->mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Over, &notch);
    }

    // "Add" in a profile window: its number dialog answered with Name.
    // Answers the number the dialog gives the new profile.
    int addProfile(QWidget &Window, const QString &Name)
    {
        int number = 0;
        whenShown(QStringLiteral("Name"), [Name, &number](QWidget &Dialog) {
            if (auto *id = field<QLineEdit>(&Dialog, QStringLiteral("ID"), 0, true))
                number = id->text().toInt();
            type(field<QLineEdit>(&Dialog, QStringLiteral("Name")), Name);
            click(button(&Dialog, QStringLiteral("OK")));
        });
        click(button(&Window, QStringLiteral("Add")));
        EXPECT_GT(number, 0);
        return number;
    }

    // Steps 1 to 5 on the active window: the calendar, the periods, the object sets, the basis set
    // and the customer CU connected to it.
    void libraryAndCustomer(TMainForm &Form)
    {
        form = &Form;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
        calendar();
        periods();
        objectSets();
        basisSet();
        customer();
    }

    // 1. Ctrl+Shift+C: a calendar "Office" working Monday to Friday, 52 weeks and 12 months.
    void calendar()
    {
        whenShown(QStringLiteral("Calendars"), [this](QWidget &Window) {
            calendarNumber = addProfile(Window, QStringLiteral("Office"));
            for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
                const bool weekend = QByteArray(day).startsWith('S');
                type(field<QAbstractSpinBox>(&Window, QLatin1String(day)), weekend ? QStringLiteral("0") : QStringLiteral("52"));
            }
            type(field<QAbstractSpinBox>(&Window, QStringLiteral("Working weeks per year")), QStringLiteral("52"));
            type(field<QAbstractSpinBox>(&Window, QStringLiteral("Working months per year")), QStringLiteral("12"));
            shot("01-calendar", &Window);
            click(button(&Window, QStringLiteral("Close")));
        });
        keys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // 2. Ctrl+Shift+D: a period profile "Weekdays".
    void periods()
    {
        whenShown(QStringLiteral("Period"), [this](QWidget &Window) {
            periodsNumber = addProfile(Window, QStringLiteral("Weekdays"));
            shot("02-periods", &Window);
            click(button(&Window, QStringLiteral("Close")));
        });
        keys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // 3. Ctrl+Shift+O (off on the property pages): a floor set "FLO" and a furniture set "INV".
    void objectSets()
    {
        chooseTab(form, QStringLiteral("Key Figures"));
        whenShown(QStringLiteral("Object"), [this](QWidget &Window) {
            for (const auto &[kind, id] : {std::pair{"Floor", "FLO"}, std::pair{"Inventory", "INV"}}) {
                click(button(&Window, QLatin1String(kind)));
                const QString setID = QLatin1String(id);
                whenShown(QStringLiteral("ID"), [setID](QWidget &Set) {
                    type(field<QLineEdit>(&Set, QStringLiteral("ID")), setID);
                    type(field<QLineEdit>(&Set, QStringLiteral("Name")), QStringLiteral("Set ") + setID);
                    if (setID == QStringLiteral("FLO"))
                        shot("03-object-set", &Set);
                    click(button(&Set, QStringLiteral("OK")));
                });
                click(button(&Window, QStringLiteral("Add")));
            }
            QTest::keyClick(&Window, Qt::Key_Escape);
        });
        keys(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // 4. Ctrl+Shift+B: a basis set "BS" over the new calendar in this year, the new period profile and
    // both sets.
    void basisSet()
    {
        whenShown(QStringLiteral("Basis Sets"), [this](QWidget &Window) {
            whenShown(QStringLiteral("Basis Set"), [this](QWidget &Editor) {
                type(field<QLineEdit>(&Editor, QStringLiteral("ID")), QStringLiteral("BS"));
                type(field<QLineEdit>(&Editor, QStringLiteral("Name")), QStringLiteral("Office cleaning"));
                stepTo(field<QAbstractSpinBox>(&Editor, QStringLiteral("Calendar")), calendarNumber);
                stepTo(field<QAbstractSpinBox>(&Editor, QStringLiteral("Year")), QDate::currentDate().year());
                stepTo(field<QAbstractSpinBox>(&Editor, QStringLiteral("Period definition")), periodsNumber);
                const QLineEdit *information = field<QLineEdit>(&Editor, QStringLiteral("Information"), 0, true);
                EXPECT_EQ(information ? information->text() : QString(), QStringLiteral("Office"));
                type(field<QLineEdit>(&Editor, QStringLiteral("Inventory")), QStringLiteral("INV"));
                type(field<QLineEdit>(&Editor, QStringLiteral("Floor")), QStringLiteral("FLO"));
                shot("04-basis-set", &Editor);
                click(button(&Editor, QStringLiteral("OK")));
            });
            click(button(&Window, QStringLiteral("New")));
            QTest::keyClick(&Window, Qt::Key_Escape);
        });
        keys(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        chooseTab(form, QStringLiteral("Properties"));
    }
    // "Add" (or "Add Child") on the focused node: "Index/Number" and "Name" typed, then "OK".
    void addLevel(const char *Button, const QString &ID, const QString &Name)
    {
        click(button(form, QLatin1String(Button)));
        type(field<QLineEdit>(form, QStringLiteral("Index/Number")), ID);
        type(field<QLineEdit>(form, QStringLiteral("Name")), Name);
        if (ID == QStringLiteral("R1"))
            shot("08-add-space", form);
        click(button(form, QStringLiteral("OK")));
        settle();
    }
    // 5. The customer, then F10: "Basis Set conn." BS, which brings its calendar and periods.
    void customer()
    {
        clickNode(QString());
        // The question after a new customer: the connections are set now.
        prompt.DefaultResult = TModalResult::mrNo;
        addLevel("Add customer", QStringLiteral("CU"), QStringLiteral("Clean Corp"));
        prompt.DefaultResult = TModalResult::mrOk;
        whenShown(QStringLiteral("Customer Options"), [](QWidget &Options) {
            chooseItem(&Options, QStringLiteral("Connections"));
            type(field<QLineEdit>(&Options, QStringLiteral("Basis Set conn.")), QStringLiteral("BS"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            shot("05-customer-options", &Options);
            click(button(&Options, QStringLiteral("Save")));
        });
        keys(Qt::Key_F10);
    }
    // 6. Data > Objects > the kind: a new object with Time 1 and its cost.
    void newObject(const char *Kind, const QString &ID, const QString &Time, const QString &Cost)
    {
        menu({QStringLiteral("Data"), QStringLiteral("Objects"), QLatin1String(Kind)});
        whenShown(QStringLiteral("ID"), [&](QWidget &Editor) {
            type(field<QLineEdit>(&Editor, QStringLiteral("ID")), ID);
            type(field<QLineEdit>(&Editor, QStringLiteral("Name")), ID.toLower());
            type(field<QLineEdit>(&Editor, QStringLiteral("Time 1")), Time);
            type(field<QLineEdit>(&Editor, QStringLiteral("Cost")), Cost);
            if (QByteArray(Kind) == "Floor")
                shot("06-floor-type", &Editor);
            click(button(&Editor, QStringLiteral("OK")));
        });
        click(button(form, QStringLiteral("Add")));
        settle();
    }
    // 6. Ctrl+Shift+M: a basis model "OFFICE" of the level type "Room".
    void basisModel()
    {
        keys(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        whenShown(QStringLiteral("ID"), [](QWidget &Editor) {
            type(field<QLineEdit>(&Editor, QStringLiteral("ID")), QStringLiteral("OFFICE"));
            type(field<QLineEdit>(&Editor, QStringLiteral("Name/Short")), QStringLiteral("Office room"));
            auto *kind = field<QComboBox>(&Editor, QStringLiteral("Level Type"));
            ASSERT_NE(kind, nullptr);
            pick(kind, QStringLiteral("Room"));
            shot("07-basis-model", &Editor);
            click(button(&Editor, QStringLiteral("OK")));
        });
        click(button(form, QStringLiteral("Add")));
        settle();
        chooseTab(form, QStringLiteral("Properties"));
    }
    // 8. The room's pages: the basis model, then the name again, the net area and "Task based
    // cost data", and OK.
    void roomPages()
    {
        clickNode(QStringLiteral("R1"));
        type(field<QLineEdit>(form, QStringLiteral("Basis model")), QStringLiteral("OFFICE"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type(field<QLineEdit>(form, QStringLiteral("Name")), QStringLiteral("Office"));
        type(field<QLineEdit>(form, QStringLiteral("Area (m²)")), QStringLiteral("25"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        shot("09-room-key-info", form);
        chooseTab(form, QStringLiteral("Other"));
        auto *costs = button<QCheckBox>(form, QStringLiteral("Task based cost data"));
        ASSERT_NE(costs, nullptr);
        if (!costs->isChecked())
            click(costs);
        click(button(form, QStringLiteral("OK")));
        settle();
        chooseTab(form, QStringLiteral("Key info"));
    }
    // 9. One line in Object Details: on the heading row of the kind (Ctrl+Home, then Down, as the
    // rows stand), Insert, the object's ID, the amount, the local frequency once a day on weekdays, OK.
    void detailLine(QWidget *Grid, int Downs, const char *Heading, const QString &ID, const QString &Amount)
    {
        ASSERT_NE(Grid, nullptr);
        QTest::keyClick(Grid, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < Downs; ++i)
            QTest::keyClick(Grid, Qt::Key_Down);
        whenShown(QLatin1String(Heading), [&](QWidget &Line) {
            type(field<QLineEdit>(&Line, QStringLiteral("ID")), ID);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            type(field<QAbstractSpinBox>(&Line, QStringLiteral("Amount")), Amount);
            auto *local = button<QCheckBox>(&Line, QStringLiteral("Use local"));
            ASSERT_NE(local, nullptr);
            if (!local->isChecked())
                click(local);
            type(field<QLineEdit>(&Line, QStringLiteral("Local Frequency")), QStringLiteral("1D"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto *period = field<QComboBox>(&Line, QStringLiteral("Local Frequency"));
            ASSERT_NE(period, nullptr);
            pick(period, QStringLiteral("Weekdays"));
            if (ID == QStringLiteral("VINYL"))
                shot("10-floor-line", &Line);
            click(button(&Line, QStringLiteral("OK")));
        });
        QTest::keyClick(Grid, Qt::Key_Insert);
        QTest::qWait(20);
    }
    void objectDetails()
    {
        clickNode(QStringLiteral("R1"));
        whenShown(QStringLiteral("Close"), [this](QWidget &Window) {
            QPointer<QWidget> grid = QApplication::focusWidget();
            // The rows: the floor heading, the floor's own spare row, then the furniture heading;
            // after the floor line it stands one row lower.
            detailLine(grid, 0, "FLOOR", QStringLiteral("VINYL"), QStringLiteral("1"));
            detailLine(grid, 3, "INVENTORY", QStringLiteral("DESK"), QStringLiteral("2"));
            shot("11-object-details", &Window);
            click(button(&Window, QStringLiteral("OK")));
        });
        keys(Qt::Key_F12);
    }
    // 10. Ctrl+G over the customer: Start, then Close.
    void recalculate()
    {
        clickNode(QStringLiteral("CU"));
        whenShown(QStringLiteral("Start"), [](QWidget &Window) {
            // The customer's plan type is offered and ticked: without it the run skips the customer.
            QStringList ticked;
            for (QCheckBox *box : visible<QCheckBox>(&Window))
                if (box->isChecked())
                    ticked << plain(box->text());
            EXPECT_TRUE(ticked.contains(QStringLiteral("0: Plantype 0"))) << ticked.join(QStringLiteral(", ")).toStdString();
            QAbstractButton *start = button(&Window, QStringLiteral("Start"));
            ASSERT_NE(start, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return start->isEnabled(); }, 10000));
            click(start);
            QAbstractButton *close = button(&Window, QStringLiteral("Close"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return close->isEnabled() && !start->isEnabled(); }, 60000));
            shot("12-recalculate", &Window);
            click(close);
        });
        keys(Qt::Key_G, Qt::ControlModifier);
    }

    // 11. The room's "Details" page, "Own": the box of the column captioned Column in the first
    // line of the period captioned Period.
    QLineEdit *detailsBox(const QString &Period, const QString &Column)
    {
        QLabel *column = label(form, Column);
        QLabel *period = label(form, Period);
        if (!column || !period)
            return nullptr;
        const QRect c = onWindow(column), p = onWindow(period);
        for (QLineEdit *box : visible<QLineEdit>(form)) {
            const QRect r = onWindow(box);
            if (r.center().x() >= c.left() && r.center().x() <= c.right() && r.center().y() >= p.top() &&
                r.center().y() < p.top() + p.height() / 3)
                return box;
        }
        ADD_FAILURE() << "no box at " << Period.toStdString() << " / " << Column.toStdString();
        return nullptr;
    }
    struct TShown {
        double Floor, Furniture, Sum;
    };
    // The three figures of the page in front (time or cost) for the period.
    TShown shownFigures(const QString &Period)
    {
        TShown shown{};
        double *into[] = {&shown.Floor, &shown.Furniture, &shown.Sum};
        int k = 0;
        for (const char *column : {"Flo", "Inv", "SUM"}) {
            QLineEdit *box = detailsBox(Period, QLatin1String(column));
            *into[k++] = box ? figure(box) : -1;
        }
        return shown;
    }

    TMainForm *form = nullptr;
    int pending = 0;
    bool infoBeforeMainWindow = false;
    int calendarNumber = 0, periodsNumber = 0;
    QSet<QWidget *> shownWindows;
};

TEST_F(MainRoad, TheFirstStepsGiveTheRoomTheHandCalculatedTimeAndCost)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  libraryAndCustomer(Form);
                  ASSERT_FALSE(HasFatalFailure());
                  clickNode(QStringLiteral("CU"));
                  newObject("Floor", QStringLiteral("VINYL"), QStringLiteral("30"), QStringLiteral("2"));
                  newObject("Inventory", QStringLiteral("DESK"), QStringLiteral("10"), QStringLiteral("1"));
                  basisModel();
                  // 7. Under the customer a building, under it a floor, under that the room.
                  clickNode(QStringLiteral("CU"));
                  addLevel("Add building", QStringLiteral("BU"), QStringLiteral("Head office"));
                  addLevel("Add floor", QStringLiteral("FL"), QStringLiteral("Ground floor"));
                  addLevel("Add space", QStringLiteral("R1"), QStringLiteral("Office"));
                  roomPages();
                  objectDetails();
                  recalculate();

                  clickNode(QStringLiteral("R1"));
                  chooseTab(form, QStringLiteral("Details"));
                  click(button(form, QStringLiteral("Own")));
                  settle();
                  const TShown weekdayTime = shownFigures(QStringLiteral("Weekdays"));
                  const TShown weekendTime = shownFigures(QStringLiteral("Weekend"));
                  shot("13-details-time", form);
                  // " »" turns the page to the costs.
                  click(button(form, QStringLiteral("»")));
                  settle();
                  const TShown weekdayCost = shownFigures(QStringLiteral("Weekdays"));
                  const TShown weekendCost = shownFigures(QStringLiteral("Weekend"));
                  shot("14-details-cost", form);

                  EXPECT_DOUBLE_EQ(weekdayTime.Floor, TExpected::FloorTime);
                  EXPECT_DOUBLE_EQ(weekdayTime.Furniture, TExpected::DeskTime);
                  EXPECT_DOUBLE_EQ(weekdayTime.Sum, TExpected::FloorTime + TExpected::DeskTime);
                  EXPECT_DOUBLE_EQ(weekdayCost.Floor, TExpected::FloorCost);
                  EXPECT_DOUBLE_EQ(weekdayCost.Furniture, TExpected::DeskCost);
                  EXPECT_DOUBLE_EQ(weekdayCost.Sum, TExpected::FloorCost + TExpected::DeskCost);
                  for (const TShown &weekend : {weekendTime, weekendCost}) {
                      EXPECT_EQ(weekend.Floor, 0);
                      EXPECT_EQ(weekend.Furniture, 0);
                      EXPECT_EQ(weekend.Sum, 0);
                  }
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
                  Form.RepaintDrawing(false);
                  const QImage shown = viewport->grab().toImage();
                  // A new user sees the empty page: white, with no status text of the drawing.
                  EXPECT_EQ(shown.pixel(viewport->width() / 2, viewport->height() / 4), qRgb(255, 255, 255));
                  EXPECT_EQ(CAD_Engine().RepaintFlags, 0u);
              }),
              0);
}

// The pattern legend is reached through the drawing tools' door, on the window's domain door.
TEST_F(MainRoad, TheDrawingToolsDoorHoldsTheGridManager)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TGridManager *manager = Form.Doors().DrawingTools->GridManager();
                  ASSERT_NE(manager, nullptr);
                  EXPECT_EQ(manager->ProblemDomain(), &Form.PD());
                  EXPECT_EQ(manager->GetGridType(), TGridType::gtNone);
                  Form.Doors().DrawingTools->BindLevel(nullptr, true);
                  EXPECT_EQ(manager->GetCustomer(), nullptr);
              }),
              0);
}

// The drawing-tool window through the door: the tree's level reaches its manager, the Drawing
// menu makes its three pages, Files > Print on the drawing page prints its sections, and
// emptying the tree frees the window.
TEST_F(MainRoad, TheDrawingToolWindowFollowsTheTreeAndPrintsThroughTheDoor)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  addLevel(addFloor(Form)->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    struct TPrintingFrame : TFrameSectionList {
        using TFrameSectionList::TFrameSectionList;
        void PrintMarked(bool ToFile) override { Printed << ToFile; }
        std::vector<TSection *> SelectedSections() const override { return {Section.get()}; }
        QList<bool> Printed;
        TOwned<TSection> Section = MakeOwned<TSection>();
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto *door = dynamic_cast<TDrawingToolsDoor *>(Form.Doors().DrawingTools.get());
                  ASSERT_NE(door, nullptr);
                  TDrawingToolManager &tools = door->Tools();
                  TPrintingFrame *printing = nullptr;
                  tools.MakeSectionFrame = [&](QWidget *Parent) { return printing = new TPrintingFrame(Parent); };
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  ASSERT_NE(Form.GetCurrentLevel(), nullptr);
                  EXPECT_EQ(tools.CurrentLevel(), Form.GetCurrentLevel());
                  Form.acPrintUpdate();
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acPrint"))->isEnabled()) << "no Sections page yet";

                  Form.MenuAction(QStringLiteral("acDefineGraphicSymbols"))->trigger();
                  settle();
                  auto *tabs = Form.findChild<QTabWidget *>(QStringLiteral("pcFrames"));
                  ASSERT_NE(tabs, nullptr);
                  ASSERT_EQ(tabs->count(), 3);
                  EXPECT_EQ(tabs->tabBar()->tabText(0), "Grid");
                  EXPECT_EQ(tabs->tabBar()->tabText(1), "Sections");
                  EXPECT_EQ(tabs->tabBar()->tabText(2), "Symbols");
                  EXPECT_EQ(tabs->currentIndex(), 2);
                  EXPECT_TRUE(tabs->isVisible());
                  ASSERT_NE(printing, nullptr);
                  Form.acPrintUpdate();
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acPrint"))->isEnabled()) << "the Sections page is not in front";
                  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
                  Form.acPrintUpdate();
                  ASSERT_TRUE(Form.MenuAction(QStringLiteral("acPrint"))->isEnabled());
                  Form.MenuAction(QStringLiteral("acPrint"))->trigger();
                  EXPECT_EQ(printing->Printed, QList<bool>({false}));

                  openNode(QStringLiteral("ROOM1"));
                  EXPECT_EQ(tools.CurrentLevel(), Form.GetCurrentLevel());
                  EXPECT_EQ(tools.CurrentLevel()->GetUserID(), "ROOM1");
                  Form.ClearViews();
                  EXPECT_EQ(tools.ToolWindow(), nullptr);
                  EXPECT_EQ(tools.CurrentLevel(), nullptr);
              }),
              0);
}

// A new section on a database without report drawings: the report generator offers its built-in
// papers, stores the chosen one, and the section is saved with it; at the next log-on the stored
// paper is offered once, not again as a built-in one.
TEST_F(MainRoad, ANewSectionTakesTheGeneratorsBuiltInPaperOnANewDatabase)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  addLevel(addFloor(Form)->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"));
                  static_cast<TSectionLayout *>(Form.PD().GetSectionLayoutList()->Add())->SetText(QStringLiteral("Plain"));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  EXPECT_EQ(Form.PD().GetReportDrawingList()->GetCount(), 0);
              }),
              0);
    const auto offered = [](QWidget &Window) {
        QStringList rows;
        if (auto *list = Window.findChild<QListWidget *>(QStringLiteral("lbReportDrawings")))
            for (int i = 0; i < list->count(); ++i)
                rows << list->item(i)->text();
        return rows;
    };
    const auto choose = [](QWidget &Window, const QString &Paper) {
        auto *list = Window.findChild<QListWidget *>(QStringLiteral("lbReportDrawings"));
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem *> hits = list->findItems(Paper, Qt::MatchStartsWith);
        ASSERT_EQ(hits.size(), 1);
        list->scrollToItem(hits.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(hits.front()).center());
        auto *buttons = Window.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  Form.MenuAction(QStringLiteral("acDefinePrintSections"))->trigger();
                  settle();
                  auto *frame = Form.findChild<TFrameSectionList *>();
                  ASSERT_NE(frame, nullptr);
                  whenShown(QStringLiteral("Sections"), [&](QWidget &Window) {
                      auto *name = Window.findChild<QLineEdit *>(QStringLiteral("edtName"));
                      auto *report = Window.findChild<QPushButton *>(QStringLiteral("btnReport"));
                      auto *layout = Window.findChild<QComboBox *>(QStringLiteral("cbLayout"));
                      ASSERT_TRUE(name && report && layout);
                      name->selectAll();
                      QTest::keyClicks(name, QStringLiteral("North"));
                      whenShown(QStringLiteral("Report Drawings"), [&](QWidget &Papers) {
                          EXPECT_EQ(offered(Papers), QStringList({QStringLiteral("A4  (210 x 297 mm)"), QStringLiteral("A3  (297 x 420 mm)")}));
                          choose(Papers, QStringLiteral("A4"));
                      });
                      QTest::mouseClick(report, Qt::LeftButton);
                      EXPECT_EQ(Window.findChild<QLineEdit *>(QStringLiteral("edtReport"))->text(), "A4");
                      layout->setCurrentIndex(layout->findText(QStringLiteral("Plain")));
                      QTest::mouseClick(Window.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
                  });
                  QTest::mouseClick(frame->findChild<QToolBar *>(QStringLiteral("tbSections"))->widgetForAction(frame->acNew), Qt::LeftButton);
                  settle();
                  ASSERT_EQ(frame->ListView->topLevelItemCount(), 1) << "the section was saved";
                  EXPECT_EQ(frame->ListView->topLevelItem(0)->text(1), "North");

                  // A second one, deleted again through the main window's Delete.
                  whenShown(QStringLiteral("Sections"), [&](QWidget &Window) {
                      auto *name = Window.findChild<QLineEdit *>(QStringLiteral("edtName"));
                      ASSERT_NE(name, nullptr);
                      name->selectAll();
                      QTest::keyClicks(name, QStringLiteral("South"));
                      EXPECT_EQ(Window.findChild<QLineEdit *>(QStringLiteral("edtReport"))->text(), "A4") << "the last one used";
                      QTest::mouseClick(Window.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
                  });
                  QTest::mouseClick(frame->findChild<QToolBar *>(QStringLiteral("tbSections"))->widgetForAction(frame->acNew), Qt::LeftButton);
                  settle();
                  QTreeWidget *rows = frame->ListView;
                  ASSERT_EQ(rows->topLevelItemCount(), 2);
                  QTreeWidgetItem *south = rows->findItems(QStringLiteral("South"), Qt::MatchExactly, 1).value(0);
                  ASSERT_NE(south, nullptr);
                  rows->clearSelection();
                  Form.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, 5000));
                  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(south).center());
                  QWidget *deleteButton = frame->findChild<QToolBar *>(QStringLiteral("tbSections"))->widgetForAction(frame->acDelete);
                  ASSERT_TRUE(deleteButton && deleteButton->isEnabled());
                  prompt.DefaultResult = TModalResult::mrYes;
                  QObject *focusedAtDelete = nullptr;
                  std::vector<TObject *> reported;
                  const auto deleteSelected = frame->Host.DeleteSelected;
                  frame->Host.DeleteSelected = [&, deleteSelected] {
                      focusedAtDelete = QApplication::focusWidget();
                      Form.PD().GetCollector()->ObserverGetSelected(QApplication::focusWidget(), &reported);
                      deleteSelected();
                  };
                  QTest::mouseClick(deleteButton, Qt::LeftButton);
                  settle();
                  EXPECT_EQ(focusedAtDelete, rows);
                  EXPECT_EQ(reported.size(), 1u);
                  ASSERT_EQ(rows->topLevelItemCount(), 1);
                  EXPECT_EQ(rows->topLevelItem(0)->text(1), "North");
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TBaseList *papers = Form.PD().GetReportDrawingList();
                  ASSERT_EQ(papers->GetCount(), 1);
                  auto *a4 = static_cast<TReportDrawing *>(papers->GetItem(0));
                  EXPECT_EQ(a4->GetText(), "A4");
                  EXPECT_NEAR(a4->GetWidth() * 25.4 / CAD_PrinterInfo().ScreenPixelsPerInch(), 210, 0.5);
                  EXPECT_NEAR(a4->GetHeight() * 25.4 / CAD_PrinterInfo().ScreenPixelsPerInch(), 297, 0.5);
                  auto *customer = dynamic_cast<TCustomer *>(Form.PD().GetLevelList()->GetItems(0));
                  ASSERT_NE(customer, nullptr);
                  ASSERT_EQ(customer->GetSectionList()->GetCount(), 1);
                  TSection *section = customer->GetSectionList()->GetItems(0);
                  EXPECT_EQ(section->GetReportDrawing(), a4);
                  whenShown(QStringLiteral("Report Drawings"), [&](QWidget &Papers) {
                      EXPECT_EQ(offered(Papers), QStringList({QStringLiteral("A4  (210 x 297 mm)"), QStringLiteral("A3  (297 x 420 mm)")}));
                      choose(Papers, QStringLiteral("A4"));
                  });
                  EXPECT_EQ(TRpInterface::GetReference().GetReportDrawing(), a4) << "the stored paper, not a second one";
                  EXPECT_EQ(papers->GetCount(), 1);

              }),
              0);
}

// The drawing tools' dock commands, as a person gives them from the Sections page's "Dock" menu:
// the tool window stands right of the drawing, left of it, or right of the tree; the place is kept
// for the next log-on; "Dock again" is offered only while the window floats, and brings it back.
// "Print Sections" of the Drawing menu opens the window on its Sections page.
TEST_F(MainRoad, TheDockCommandsPlaceTheDrawingToolsAndTheNextLogOnKeepsThePlace)
{
    ASSERT_EQ(start([&](TMainForm &Form) { addLevel(addFloor(Form)->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1")); }), 0);
    const auto onScreen = [](QWidget *W) { return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()); };
    // Opens the Sections page's dock menu and clicks Item in it.
    const auto dockMenu = [](TFrameSectionList *Frame, const QString &Item) {
        auto *dock = Frame->findChild<QMenu *>();
        ASSERT_NE(dock, nullptr);
        QWidget *button = Frame->findChild<QToolBar *>(QStringLiteral("tbSections"))->widgetForAction(dock->menuAction());
        ASSERT_NE(button, nullptr);
        dock->popup(button->mapToGlobal(QPoint(0, button->height())));
        ASSERT_TRUE(QTest::qWaitFor([dock] { return dock->isVisible(); }, 2000));
        QAction *hit = nullptr;
        for (QAction *a : dock->actions())
            if (plain(a->text()) == Item)
                hit = a;
        ASSERT_NE(hit, nullptr) << Item.toStdString();
        ASSERT_TRUE(hit->isEnabled()) << Item.toStdString();
        QTest::mouseClick(dock, Qt::LeftButton, {}, dock->actionGeometry(hit).center());
        QTest::qWait(50);
    };
    const auto dockItem = [](TFrameSectionList *Frame, const QString &Item) {
        auto *dock = Frame->findChild<QMenu *>();
        emit dock->aboutToShow();
        for (QAction *a : dock->actions())
            if (plain(a->text()) == Item)
                return a;
        return static_cast<QAction *>(nullptr);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  ASSERT_NO_FATAL_FAILURE(menu({QStringLiteral("Drawing"), QStringLiteral("Print Sections")}));
                  auto *tools = Form.findChild<TFrameDrawingTools *>();
                  ASSERT_NE(tools, nullptr);
                  ASSERT_TRUE(tools->isVisible());
                  EXPECT_EQ(tools->pcFrames->tabText(tools->pcFrames->currentIndex()), "Sections");
                  auto *frame = Form.findChild<TFrameSectionList *>();
                  ASSERT_NE(frame, nullptr);
                  QWidget *drawing = Form.findChild<QWidget *>(QStringLiteral("pnCAD"));
                  QWidget *tree = Form.MainTree();
                  ASSERT_TRUE(drawing && tree);
                  // At first right of the drawing.
                  EXPECT_EQ(Form.DrawingToolsDock(), 0);
                  EXPECT_GE(onScreen(tools).left(), onScreen(drawing).right()) << "right of the drawing";

                  ASSERT_NO_FATAL_FAILURE(dockMenu(frame, QStringLiteral("Dock Left Of Drawing")));
                  settle();
                  EXPECT_EQ(Form.DrawingToolsDock(), 1);
                  EXPECT_LE(onScreen(tools).right(), onScreen(drawing).left()) << "left of the drawing";
                  EXPECT_GT(onScreen(tools).left(), onScreen(tree).right()) << "on the drawing page, not the tree's";
                  EXPECT_TRUE(dockItem(frame, QStringLiteral("Dock Left Of Drawing"))->isChecked());
                  EXPECT_FALSE(dockItem(frame, QStringLiteral("Dock again"))->isEnabled()) << "docked";

                  // The splitter far enough from the left: beside the tree.
                  Form.resize(1400, Form.height());
                  settle();
                  Form.SetTreePanelWidth(500);
                  settle();
                  ASSERT_GE(onScreen(tree).right() - onScreen(&Form).left(), 400);
                  ASSERT_NO_FATAL_FAILURE(dockMenu(frame, QStringLiteral("Dock Beside Main Tree")));
                  settle();
                  EXPECT_EQ(Form.DrawingToolsDock(), 2);
                  EXPECT_GE(onScreen(tools).left(), onScreen(tree).right()) << "right of the tree";
                  EXPECT_LE(onScreen(tools).right(), onScreen(drawing).left()) << "in the tree's panel";
                  EXPECT_TRUE(tools->isVisible());

                  ASSERT_NO_FATAL_FAILURE(dockMenu(frame, QStringLiteral("Dock Right Of Drawing")));
                  settle();
                  EXPECT_EQ(Form.DrawingToolsDock(), 0);
                  EXPECT_GE(onScreen(tools).left(), onScreen(drawing).right());
                  EXPECT_GT(onScreen(drawing).width(), onScreen(tree).width()) << "the drawing gives room, not overlaps";

                  // Floated by a click on its title bar; "Dock again" docks it back where it stood.
                  QTest::mouseClick(tools->paTop, Qt::LeftButton, {}, QPoint(tools->paTop->width() / 2, 8));
                  settle();
                  ASSERT_TRUE(tools->isFloating());
                  EXPECT_NE(tools->window(), &Form);
                  EXPECT_FALSE(dockItem(frame, QStringLiteral("Dock Right Of Drawing"))->isChecked());
                  ASSERT_NO_FATAL_FAILURE(dockMenu(frame, QStringLiteral("Dock again")));
                  settle();
                  EXPECT_FALSE(tools->isFloating());
                  EXPECT_EQ(tools->window(), &Form);
                  EXPECT_GE(onScreen(tools).left(), onScreen(drawing).right());

                  ASSERT_NO_FATAL_FAILURE(dockMenu(frame, QStringLiteral("Dock Left Of Drawing")));
                  settle();
              }),
              0);
    // The next log-on puts the tools where they were left.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  EXPECT_EQ(Form.DrawingToolsDock(), 1);
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  ASSERT_NO_FATAL_FAILURE(menu({QStringLiteral("Drawing"), QStringLiteral("Patterns")}));
                  auto *tools = Form.findChild<TFrameDrawingTools *>();
                  ASSERT_TRUE(tools && tools->isVisible());
                  EXPECT_EQ(tools->pcFrames->tabText(tools->pcFrames->currentIndex()), "Grid");
                  EXPECT_LE(onScreen(tools).right(), onScreen(Form.findChild<QWidget *>(QStringLiteral("pnCAD"))).left());
              }),
              0);
}

// Two rooms of a floor marked by a rectangle on the drawing page, read through the installed
// door: whether level graphics are marked, Unmark of a room's level as the Delete path calls it,
// and the undo snapshot on the problem domain's command list. The object painters are stand-ins
// that index the rooms, keep their marks and draw their outlines (marked ones red).
class DrawingMarks : public MainRoad {
protected:
    // The floor painted, then the mouse-up of a rectangle from left of the first room to right of
    // the second, and the marks painted.
    static void markFirstTwoRooms(TMainForm &Form)
    {
        Form.Doors().Drawing->SetRepaintFlags(CAD_StartRepaintFlags | POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo)
                                              | POP_Bit(TCAD_POPSItem::POP_DrawClosedObjects));
        Form.Doors().Drawing->Repaint(false, QStringLiteral("RepaintCAD"));
        EngineState &e = CAD_Engine();
        e.Selection.MarkedMin = {-100, 1100};
        e.Selection.MarkedMax = {2600, -100};
        e.MouseShift = 0;
        CAD_MarkByRectangle(false);
        Form.Doors().Drawing->SetRepaintFlags(CAD_StartRepaintFlags | POP_Bit(TCAD_POPSItem::POP_DrawClosedObjects));
        Form.Doors().Drawing->Repaint(false, QStringLiteral("RepaintCAD"));
    }
    static void standInPainters()
    {
        CAD_Painters().ChangeDrawingInfo = [](TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t) {
            CAD_IndexLevelDrawing(Level);
            CAD_KeepValidMarks(Level);
        };
        CAD_Painters().DrawClosedObject = [](TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t) {
            const TCAD_CADObjectsRec *d = Level->GetDrawing();
            for (int i = 0; d && i < d->Count; ++i) {
                const TCAD_BasePtInfoTblRec &w = d->Objects[std::size_t(i)].Walls;
                const TColor colour = CAD_IsMarked(TCAD_ObjType::otWalls, Level, i) ? 0x0000FF : 0;
                for (int k = 0; k < w.Count; ++k)
                    CAD_DrawWorldLine(w.Points[std::size_t(k)].Pt, w.Points[std::size_t((k + 1) % w.Count)].Pt, colour,
                                      TPenStyle::psSolid, TCAD_PenMode::pmCopy, 3);
            }
        };
    }
};

TEST_F(DrawingMarks, TheDoorAnswersForRoomsMarkedByARectangle)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"))->SetDrawing(roomAt(1000, 0, 2500, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM3"))->SetDrawing(roomAt(3000, 0, 4000, 800));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  standInPainters();
                  const auto finally = OnScopeExit([] { CAD_Painters() = {}; });
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *floor = Form.GetCurrentLevel();
                  ASSERT_NE(floor, nullptr);
                  ASSERT_EQ(floor->GetLevelList()->GetCount(), 3);
                  TLevel *room1 = floor->GetLevelList()->GetItems(0);
                  TLevel *room2 = floor->GetLevelList()->GetItems(1);
                  markFirstTwoRooms(Form);
                  EngineState &e = CAD_Engine();
                  EXPECT_TRUE(Form.StatusPanelText(4).endsWith(QStringLiteral(" 2 marked object(s)"))) << Form.StatusPanelText(4).toStdString();
                  QTest::qWait(100);
                  Form.grab().save(QStringLiteral("cad_marked_rooms.png"));
                  EXPECT_FALSE(Form.Doors().Drawing->HasMarkedGraphics());

                  // The undo snapshot with graphics holds the marked rooms and the first one's picture.
                  auto *picture = static_cast<TLevelGraphics *>(room1->GetLevelGraphicsList()->Add());
                  picture->SetGraphicsType(TLevelGraphicsType::lgtPicture);
                  const int commands = Form.PD().GetCommandList().Count();
                  CAD_PushUndoForMarked(nullptr, true, true);
                  ASSERT_EQ(Form.PD().GetCommandList().Count(), commands + 1);
                  EXPECT_EQ(Form.PD().GetCommandList().Peek()->GetEditedObjects(), (std::vector<TObject *>{room1, picture, room2}));

                  CAD_Mark({room1, TCAD_ObjType::otLevelGraphics, 0, 0, 0});
                  EXPECT_TRUE(Form.Doors().Drawing->HasMarkedGraphics());
                  // Delete on the first room's node unmarks that level first.
                  clickNode(QStringLiteral("ROOM1"));
                  ASSERT_EQ(Form.GetSelectedLevels(), std::vector<TLevel *>{room1});
                  Form.Doors().Drawing->Unmark(Form.GetSelectedLevels());
                  EXPECT_FALSE(Form.Doors().Drawing->HasMarkedGraphics());
                  EXPECT_FALSE(CAD_IsMarked(TCAD_ObjType::otWalls, room1, 0));
                  EXPECT_TRUE(CAD_IsMarked(TCAD_ObjType::otWalls, room2, 0));
                  ASSERT_EQ(e.MarkedList.size(), 1u);
              }),
              0);
}

// The ruler's measuring line follows a drag over the drawing page; Escape in the tree ends it and
// the page shows the select state's white again. The user's cursor setting 2 is the drawing's
// third cursor on the page.
TEST_F(MainRoad, EscapeInTheTreeEndsTheRulerAndThePageShowsTheUsersCursor)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  const QPoint empty(viewport->width() - 20, 20);
                  const auto shown = [&] {
                      QTest::qWait(50);
                      return viewport->grab().toImage().pixel(empty);
                  };
                  EXPECT_EQ(shown(), qRgb(255, 255, 255));
                  IDrawingEngine &drawing = *Form.Doors().Drawing;
                  EXPECT_EQ(drawing.GeneralState(), TCAD_GeneralStates::gsSelect);
                  drawing.SetGeneralState(TCAD_GeneralStates::gsUseRuler);
                  const QPoint from = viewport->rect().center();
                  QTest::mouseMove(viewport, from);
                  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
                  QTest::mouseMove(viewport, from + QPoint(60, 20));
                  EXPECT_NE(shown(), qRgb(255, 255, 255)) << "the ruler's background";
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  EXPECT_EQ(drawing.GeneralState(), TCAD_GeneralStates::gsSelect);
                  QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(60, 20));
                  EXPECT_EQ(shown(), qRgb(255, 255, 255));
                  Form.grab().save(QStringLiteral("cad_escape_ruler.png"));

                  TUserList::GetActiveUser()->GetSettings()->GetCAD()->SetDrawingCursor(2);
                  Form.ApplyDrawingCursor();
                  EXPECT_EQ(viewport->cursor().pixmap().toImage(), CAD_CursorOf(crCADDrawCursor3).pixmap().toImage());
                  EXPECT_NE(viewport->cursor().pixmap().toImage(), CAD_CursorOf(crCADDrawCursor1).pixmap().toImage());
              }),
              0);
}

// A room far from the world's origin shows when its floor opens on the drawing page (the view fits
// the drawing); a wheel notch up over the drawing zooms one step in, over the tree nothing; Alt held
// pans the drawing with the mouse and its release returns to the state before.
TEST_F(MainRoad, TheOpenedFloorFitsTheViewTheWheelZoomsAndAltPans)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))
                      ->SetDrawing(roomAt(20000, 20000, 21000, 21000));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  auto *zoom = Form.findChild<QComboBox *>(QStringLiteral("CAD_ZoomPercentage"));
                  auto *horiz = Form.findChild<QScrollBar *>(QStringLiteral("CAD_HorizScrollBar"));
                  ASSERT_TRUE(viewport && zoom && horiz);
                  settle();
                  const auto darkPixels = [&] {
                      QTest::qWait(50);
                      const QImage shown = viewport->grab().toImage();
                      int n = 0;
                      for (int y = 0; y < shown.height(); ++y)
                          for (int x = 0; x < shown.width(); ++x)
                              n += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
                      return n;
                  };
                  EXPECT_GT(darkPixels(), 100) << "the room's outline is in view";
                  Form.grab().save(QStringLiteral("cad_floor_fitted.png"));
                  const int fitted = zoom->currentText().chopped(1).toInt();
                  ASSERT_GT(fitted, 0) << zoom->currentText().toStdString();

                  const QPoint centre = viewport->rect().center();
                  QTest::mouseMove(viewport, centre);
                  wheelNotch(viewport, centre);
                  EXPECT_EQ(zoom->currentText(), QString::number(CAD_ZoomStepIn(fitted)) + QLatin1Char('%'));
                  wheelNotch(Form.MainTree()->viewport(), QPoint(10, 10));
                  EXPECT_EQ(zoom->currentText(), QString::number(CAD_ZoomStepIn(fitted)) + QLatin1Char('%'))
                      << "the wheel over the tree zooms nothing";

                  IDrawingEngine &drawing = *Form.Doors().Drawing;
                  ASSERT_EQ(drawing.GeneralState(), TCAD_GeneralStates::gsSelect);
                  const int position = horiz->value();
                  QTest::keyPress(Form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
                  EXPECT_EQ(drawing.GeneralState(), TCAD_GeneralStates::gsPan);
                  QTest::mouseMove(viewport, centre - QPoint(150, 0));
                  QTest::mouseMove(viewport, centre - QPoint(300, 0));
                  EXPECT_GT(horiz->value(), position) << "the drawing moved left: the view went right";
                  QTest::keyRelease(Form.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
                  EXPECT_EQ(drawing.GeneralState(), TCAD_GeneralStates::gsSelect);
              }),
              0);
}

// Two rooms with their ID and name texts on a yellow background: the drawing page shows the boxes
// and the letters inside them (the picture is kept beside the test for a look).
TEST_F(MainRoad, TheDrawingPageShowsTheRoomTexts)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  for (int n = 0; n < 2; ++n) {
                      TLevel *room = addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM%1").arg(n + 1));
                      room->SetText(n == 0 ? QStringLiteral("Office") : QStringLiteral("Kitchen"));
                      auto drawing = roomAt(20000 + n * 1200, 20000, 21000 + n * 1200, 21000);
                      TCAD_CADObjectRec &o = drawing->Objects.front();
                      o.Texts.Anchor.PointType = TCAD_PointType::ptTextAnchor;
                      o.Texts.Anchor.Pt = {20050.0 + n * 1200, 20950};
                      for (TCAD_TextRefType ref : {TCAD_TextRefType::trIndex, TCAD_TextRefType::trName}) {
                          TCAD_TxtRec t;
                          t.Pos.PointType = TCAD_PointType::ptText;
                          t.Pos.Pt = {0, o.Texts.Texts.empty() ? 0.0 : 120.0};
                          t.TextRef = ref;
                          t.FontName = QStringLiteral("Arial");
                          t.FontSize = 10;
                          t.Frame.BrushStyle = TBrushStyle::bsSolid;
                          t.Frame.BrushColor = 0x00FFFF;
                          t.Frame.FrameStyle = TCAD_FrameStyle::fsSolidFrame;
                          t.Frame.FrameWidth = 1;
                          o.Texts.Texts.push_back(t);
                      }
                      o.Texts.Count = 2;
                      room->SetDrawing(std::move(drawing));
                  }
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  settle();
                  QTest::qWait(50);
                  const QImage shown = viewport->grab().toImage();
                  Form.grab().save(QStringLiteral("cad_room_texts.png"));
                  int yellow = 0, dark = 0;
                  for (int y = 0; y < shown.height(); ++y)
                      for (int x = 0; x < shown.width(); ++x) {
                          const QRgb c = shown.pixel(x, y);
                          yellow += c == qRgb(255, 255, 0) ? 1 : 0;
                          // Letters: dark pixels with a yellow pixel beside them.
                          dark += qGray(c) < 100 && x > 0 && shown.pixel(x - 1, y) == qRgb(255, 255, 0) ? 1 : 0;
                      }
                  EXPECT_GT(yellow, 200) << "the text boxes are filled";
                  EXPECT_GT(dark, 20) << "letters are written in the boxes";
              }),
              0);
}

// A room drawn on the drawing page of the main window: corner by corner and closed by Escape, a hole
// cut into it, a corner dragged, the zoom box set by typing, one wheel notch in. The page shows each
// step (the pictures are kept beside the test for a look); the room's drawing holds what was drawn.
TEST_F(MainRoad, ARoomIsDrawnCutAndEditedOnTheDrawingPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  auto *zoom = Form.findChild<QComboBox *>(QStringLiteral("CAD_ZoomPercentage"));
                  ASSERT_TRUE(viewport && zoom);
                  ASSERT_NO_FATAL_FAILURE(clickNode(QStringLiteral("ROOM2")));
                  zoom->lineEdit()->selectAll();
                  QTest::keyClicks(zoom->lineEdit(), QStringLiteral("50"));
                  QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
                  EXPECT_EQ(zoom->currentText(), QStringLiteral("50%"));
                  const auto at = [](double X, double Y) { return CAD_WorldToScreen({X, Y}) + CAD_Engine().BitmapPos; };
                  const auto click = [&](double X, double Y) {
                      QTest::mouseMove(viewport, at(X, Y));
                      QTest::mouseClick(viewport, Qt::LeftButton, {}, at(X, Y));
                  };
                  IDrawingEngine &drawing = *Form.Doors().Drawing;
                  drawing.SetCADStateVars(int(TCAD_GeneralStates::gsDraw), int(TCAD_DrawStates::dsDrawAdd));
                  for (const TCAD_XYRec &p : {TCAD_XYRec{1200, 0}, {2000, 0}, {2000, 800}, {1200, 800}})
                      click(p.X, p.Y);
                  Form.grab().save(QStringLiteral("cad_walk_1_corners.png"));
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  TLevel *room2 = Form.GetCurrentLevel();
                  ASSERT_TRUE(room2 && room2->GetDrawing());
                  ASSERT_EQ(room2->GetDrawing()->Count, 1);
                  EXPECT_DOUBLE_EQ(room2->GetDrawing()->Objects[0].AreaNetto, 64.0);
                  Form.grab().save(QStringLiteral("cad_walk_2_closed.png"));

                  drawing.SetCADStateVars(-1, int(TCAD_DrawStates::dsNone));
                  QTest::mouseMove(viewport, at(2000, 400));
                  drawing.SetCADStateVars(-1, int(TCAD_DrawStates::dsDrawSubtract));
                  click(1400, 200);
                  click(1600, 400);
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  EXPECT_EQ(room2->GetDrawing()->Objects[0].MinusWalls.size(), 1u);
                  EXPECT_DOUBLE_EQ(room2->GetDrawing()->Objects[0].AreaNetto, 60.0);
                  Form.grab().save(QStringLiteral("cad_walk_3_hole.png"));

                  drawing.SetCADStateVars(-1, int(TCAD_DrawStates::dsNone));
                  QTest::mouseMove(viewport, at(2000, 800));
                  QTest::mousePress(viewport, Qt::LeftButton, {}, at(2000, 800));
                  QTest::mouseMove(viewport, at(2400, 1200));
                  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(2400, 1200));
                  EXPECT_GT(room2->GetDrawing()->Objects[0].AreaNetto, 60.0) << "the corner went outwards";
                  Form.grab().save(QStringLiteral("cad_walk_4_corner.png"));

                  const QPoint mouse = at(1600, 600);
                  QTest::mouseMove(viewport, mouse);
                  wheelNotch(viewport, mouse);
                  EXPECT_EQ(zoom->currentText(), QStringLiteral("75%"));
                  Form.grab().save(QStringLiteral("cad_walk_5_wheel.png"));
              }),
              0);
}

// The first room of an empty floor, drawn as a person does: drawing mode from the menu, Return
// in the tree for walls, four clicks and Escape. The room is seen on the canvas afterwards.
TEST_F(MainRoad, TheFirstRoomOfAnEmptyFloorIsSeenOnTheCanvasAfterEscape)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  addLevel(addFloor(Form)->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prompt.DefaultResult = TModalResult::mrNo;
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  ASSERT_NO_FATAL_FAILURE(clickNode(QStringLiteral("ROOM1")));
                  const QImage before = viewport->grab().toImage();
                  Form.MenuAction(QStringLiteral("acDrawMode"))->trigger();
                  // As a new user finds it: the next room is chosen after drawing.
                  if (!CAD_Engine().ContinueDrawing)
                      Form.MenuAction(QStringLiteral("acContinueDrawing"))->trigger();
                  settle();
                  QTest::keyClick(Form.MainTree(), Qt::Key_Return);
                  settle();
                  const QSize size = viewport->size();
                  const QPoint corners[] = {{size.width() / 4, size.height() / 4},
                                            {size.width() * 3 / 4, size.height() / 4},
                                            {size.width() * 3 / 4, size.height() * 3 / 4},
                                            {size.width() / 4, size.height() * 3 / 4}};
                  const auto changedPixels = [&](const QImage &After) {
                      int changed = 0;
                      for (int y = 0; y < After.height(); y += 2)
                          for (int x = 0; x < After.width(); x += 2)
                              changed += before.pixel(x, y) != After.pixel(x, y);
                      return changed;
                  };
                  for (const QPoint &c : corners) {
                      QTest::mouseMove(viewport, c);
                      QTest::mouseClick(viewport, Qt::LeftButton, {}, c);
                  }
                  // The page shows the engine's buffer as it was last painted; no mouse move
                  // follows the Escape that would paint it again.
                  settle();
                  const QImage drawn = CAD_Engine().Bitmap.copy();
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  const QImage closed = CAD_Engine().Bitmap.copy();
                  settle();
                  int differing = 0;
                  for (int y = 0; y < closed.height() && closed.size() == drawn.size(); y += 2)
                      for (int x = 0; x < closed.width(); x += 2)
                          differing += closed.pixel(x, y) != drawn.pixel(x, y);
                  EXPECT_GT(differing, 50) << "Escape repainted the page with the closed room";
                  TLevel *room = Form.GetCurrentLevel();
                  ASSERT_TRUE(room && room->GetDrawing());
                  ASSERT_EQ(room->GetDrawing()->Count, 1);
                  EXPECT_GT(room->GetDrawing()->Objects[0].AreaNetto, 0.0);
                  const QImage after = viewport->grab().toImage();
                  Form.grab().save(QStringLiteral("cad_first_room.png"));
                  EXPECT_GT(changedPixels(after), 50) << "the room's walls are on the canvas";
              }),
              0);
}

// The room information window beside the drawing page: made with the main window, shown with the
// Drawing page, its period headers named by the current customer, the rooms marked on the drawing
// listed and the first shown; closed by the user it stays away from the page.
TEST_F(DrawingMarks, TheRoomInformationShowsTheMarkedRoomsBesideTheDrawingPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"))->SetDrawing(roomAt(1000, 0, 2500, 1000));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  form = &Form;
                  auto *info = Form.findChild<QWidget *>(QStringLiteral("CAD_InfoForm"));
                  ASSERT_NE(info, nullptr);
                  EXPECT_EQ(info->parentWidget(), &Form);
                  EXPECT_FALSE(info->isVisible());
                  standInPainters();
                  const auto finally = OnScopeExit([] { CAD_Painters() = {}; });
                  QTabBar *tabs = Form.PageControl_Data()->tabBar();
                  const int drawing = Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")));
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing).center());
                  ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, 5000));
                  const auto label = [info](const char *Name) {
                      auto *l = info->findChild<QLabel *>(QLatin1String(Name));
                      return l ? l->text() : QStringLiteral("<none>");
                  };

                  // The customer's period names reach the headers once the tree selection moves to it.
                  openNode(QStringLiteral("CUST"));
                  TCustomer *customer = Form.GetCurrentCustomer();
                  ASSERT_NE(customer, nullptr);
                  auto *profile = static_cast<TPeriodProfile *>(Form.PD().GetPeriodProfileList()->Add());
                  profile->SetPeriodName1(QStringLiteral("Summer"));
                  profile->SetPeriodName3(QStringLiteral("Autumn"));
                  customer->SetPeriodProfile(profile);
                  openNode(QStringLiteral("BUIL"));
                  openNode(QStringLiteral("FLOO"));
                  EXPECT_EQ(label("pnPeriod1_2"), QStringLiteral("Summer"));
                  EXPECT_EQ(label("pnPeriod3_3"), QStringLiteral("Autumn"));

                  // Both rooms marked by a rectangle: listed, the first one shown.
                  markFirstTwoRooms(Form);
                  auto *rooms = info->findChild<QListWidget *>(QStringLiteral("lbLevels"));
                  ASSERT_NE(rooms, nullptr);
                  EXPECT_EQ(rooms->count(), 2);
                  EXPECT_TRUE(rooms->isVisible());
                  EXPECT_EQ(label("ObjectIndex2"), QStringLiteral("ROOM1"));
                  EXPECT_EQ(label("ObjectQuality2"), QStringLiteral("Professional"));

                  // Another page hides it; closed by the user it stays hidden on the Drawing page.
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing == 0 ? 1 : 0).center());
                  EXPECT_FALSE(info->isVisible());
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing).center());
                  ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, 5000));
                  // Minimized by the user, it comes back in its normal state with the Drawing page.
                  info->showMinimized();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing == 0 ? 1 : 0).center());
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing).center());
                  ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, 5000));
                  EXPECT_FALSE(info->windowState() & Qt::WindowMinimized);
                  info->close();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing == 0 ? 1 : 0).center());
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(drawing).center());
                  EXPECT_FALSE(info->isVisible());
              }),
              0);
}

class BadInput : public MainRoad {
protected:
    struct TStored {
        QStringList Levels;
        QByteArray Drawing;
    };
    // The customer database in Folder, read beside the program: its levels and Level's drawing.
    static TStored stored(const QString &Folder, std::int32_t Level)
    {
        TSqliteConnection tables(QStringLiteral("BadInputCheck"));
        tables.Open(Folder);
        TStored s;
        TSqliteStatement ids(tables, QStringLiteral("SELECT \"UserIndex\" FROM \"Levels\" ORDER BY \"UserIndex\""));
        while (ids.Step())
            s.Levels << ids.ColumnText(0);
        TSqliteStatement cad(tables, QStringLiteral("SELECT \"CAD\" FROM \"Levels\" WHERE \"IDX\" = %1").arg(Level));
        if (cad.Step())
            s.Drawing = cad.Column(0, TFieldType::ftBlob).toByteArray();
        return s;
    }
};

// A level's floor-plan drawing cut short in the database. Opening the level on the drawing page says
// that the drawing cannot be read; neither the cut bytes nor any other row change, so the next log-on
// reads the same levels and the same bytes back.
TEST_F(BadInput, ADrawingCutShortInTheDatabaseIsRefusedOnTheDrawingPageAndKeptAsStored)
{
    QString folder;
    std::int32_t floorOID = 0;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM"));
                  floor->SetDrawing(roomAt(0, 0, 1000, 500));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  floorOID = floor->GetOID();
                  folder = TCollectorFactory::Existing()->GetDataPath();
              }),
              0);
    const QStringList levels{QStringLiteral("BUIL"), QStringLiteral("CUST"), QStringLiteral("FLOO"), QStringLiteral("ROOM")};
    ASSERT_EQ(stored(folder, floorOID).Levels, levels);
    const QByteArray whole = stored(folder, floorOID).Drawing;
    ASSERT_GT(whole.size(), 40);
    const QByteArray cut = whole.left(20);
    {
        TSqliteConnection tables(QStringLiteral("BadInputCut"));
        tables.Open(folder);
        tables.Execute(QStringLiteral("UPDATE \"Levels\" SET \"CAD\" = ? WHERE \"IDX\" = %1").arg(floorOID), {QVariant(cut)});
    }
    ASSERT_EQ(stored(folder, floorOID).Drawing, cut);

    ASSERT_EQ(start([&](TMainForm &Form) {
                  form = &Form;
                  form->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
                  QTabBar *tabs = Form.PageControl_Data()->tabBar();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")))).center());
                  ASSERT_TRUE(Form.IsDrawingActive());
                  openNode(QStringLiteral("CUST"));
                  // The drawing shows the floor as soon as its building is opened, and says so then.
                  prompt.Shown.clear();
                  openNode(QStringLiteral("BUIL"));
                  clickNode(QStringLiteral("FLOO"));
                  EXPECT_TRUE(shown(QStringLiteral("Error reading Drawing"))) << boxes().toStdString();
                  // The program goes on: the room under the floor opens as before.
                  prompt.Shown.clear();
                  openNode(QStringLiteral("FLOO"));
                  clickNode(QStringLiteral("ROOM"));
                  EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
              }),
              0);
    EXPECT_EQ(stored(folder, floorOID).Levels, levels);
    EXPECT_EQ(stored(folder, floorOID).Drawing, cut);

    prompt.Shown.clear();
    ASSERT_EQ(start([&](TMainForm &Form) {
                  EXPECT_EQ(TCollectorFactory::Existing()->GetDataPath(), folder);
                  EXPECT_EQ(Form.TreeModel()->Root()->Children.size(), 1u);
              }),
              0);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
    EXPECT_EQ(stored(folder, floorOID).Levels, levels);
    EXPECT_EQ(stored(folder, floorOID).Drawing, cut);
}


// A floor with a room over a DXF plan (walls, doors in plain, mirrored and turned inserts, desks with
// chairs two inserts deep, a MINSERT grid, an ellipse and texts), stored and read back: the opened
// floor shows the room and the plan under it in its layers' colours.
TEST_F(MainRoad, TheOpenedFloorShowsItsDxfPlanUnderTheRooms)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(100, 100, 700, 1000));
                  ASSERT_TRUE(floor->GetExternalDrawings()->AddFile(SourcePath(QStringLiteral("app/cad/engine/tests/data/underlay.dxf"))));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  Form.RepaintDrawing(true);
                  Form.Doors().Drawing->ZoomToFitAll();
                  Form.RepaintDrawing(true);
                  QTest::qWait(50);
                  const QImage shown = viewport->grab().toImage();
                  Form.grab().save(QStringLiteral("cad_dxf_underlay.png"));
                  int walls = 0, doors = 0, texts = 0;
                  for (int y = 0; y < shown.height(); ++y)
                      for (int x = 0; x < shown.width(); ++x) {
                          const QRgb c = shown.pixel(x, y) & 0xFFFFFF;
                          walls += c == 0x0000FF;
                          doors += c == 0xFF0000;
                          texts += c == 0x00FF00;
                      }
                  EXPECT_GT(walls, 100) << "the walls layer in blue";
                  EXPECT_GT(doors, 20) << "the doors layer-0 leaves in the inserts' red";
                  EXPECT_GT(texts, 10) << "the texts in green";
              }),
              0);
}

// Delete on the Drawing page through the main window's Delete key: a symbol marked on the drawing
// goes after its question; then, with nothing marked and two rooms with drawings selected in the
// tree, one question leaves both without drawing, as the next log-on reads them.
TEST_F(DrawingMarks, DeleteOnTheDrawingPageTakesTheMarkedGraphicOrTheSelectedRoomsDrawings)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  TLevel *room1 = addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"));
                  room1->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"))->SetDrawing(roomAt(1000, 0, 2500, 1000));
                  auto *symbol = static_cast<TLevelGraphics *>(room1->GetLevelGraphicsList()->Add());
                  symbol->SetGraphicsType(TLevelGraphicsType::lgtSymbol);
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  standInPainters();
                  const auto finally = OnScopeExit([] { CAD_Painters() = {}; });
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *floor = Form.GetCurrentLevel();
                  ASSERT_NE(floor, nullptr);
                  TLevel *room1 = floor->GetLevelList()->GetItems(0);
                  TLevel *room2 = floor->GetLevelList()->GetItems(1);
                  ASSERT_EQ(room1->GetLevelGraphicsList()->GetCount(), 1);
                  Form.Doors().Drawing->SetCADStateVars(int(TCAD_GeneralStates::gsDraw), int(TCAD_DrawStates::dsNone));
                  CAD_Mark({room1, TCAD_ObjType::otSymbols, 0, 0, 0});
                  CAD_RecalcMarkedBounds();
                  Form.UpdateEditActions();
                  prompt.Shown.clear();
                  prompt.Answers = {TModalResult::mrYes};
                  keys(Qt::Key_Delete);
                  ASSERT_EQ(prompt.Shown.size(), 1) << boxes().toStdString();
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Deleting Marked Graphics"));
                  EXPECT_EQ(room1->GetLevelGraphicsList()->GetCount(), 0);
                  EXPECT_TRUE(room1->HasDrawing()) << "only the marked symbol went";
                  EXPECT_TRUE(CAD_Engine().MarkedList.empty());

                  clickNode(QStringLiteral("ROOM1"));
                  QTreeView *tree = Form.MainTree();
                  const QModelIndex second = tree->indexBelow(tree->currentIndex());
                  ASSERT_TRUE(second.isValid());
                  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualRect(second).center());
                  settle();
                  ASSERT_EQ(Form.GetSelectedLevels().size(), 2u);
                  CAD_ClearMarked();
                  Form.UpdateEditActions();
                  prompt.Shown.clear();
                  prompt.Answers = {TModalResult::mrYes};
                  keys(Qt::Key_Delete);
                  ASSERT_EQ(prompt.Shown.size(), 1) << boxes().toStdString();
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("DELETING MAINTREE MARKED RELATED GRAPHICS"));
                  EXPECT_FALSE(room1->HasDrawing());
                  EXPECT_FALSE(room2->HasDrawing());
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *floor = Form.GetCurrentLevel();
                  ASSERT_EQ(floor->GetLevelList()->GetCount(), 2);
                  for (int i = 0; i < 2; ++i) {
                      EXPECT_FALSE(floor->GetLevelList()->GetItems(i)->HasDrawing()) << i;
                      EXPECT_EQ(floor->GetLevelList()->GetItems(i)->GetLevelGraphicsList()->GetCount(), 0) << i;
                  }
              }),
              0);
}

// A room-text layout chosen in the Drawing menu's "Text Layout" is stored on the customer and laid
// out on the rooms selected in the tree; both are read back at the next log-on.
TEST_F(DrawingMarks, ATextLayoutChosenInTheMenuIsStoredOnTheCustomerAndApplied)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"))->SetDrawing(roomAt(1000, 0, 2500, 1000));
                  auto *set = static_cast<TDefaultRoomTexts *>(Form.PD().GetDefaultRoomTextsList()->Add());
                  set->SetText(QStringLiteral("Plan"));
                  for (TCAD_TextRefType type : {TCAD_TextRefType::trName, TCAD_TextRefType::trAreaNetto}) {
                      auto *text = static_cast<TRoomText *>(set->GetRoomTextList()->Add());
                      text->SetOwner(set);
                      text->SetTextType(type);
                  }
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    const auto texts = [](TLevel *Room) {
        std::vector<TCAD_TextRefType> out;
        const TCAD_CADObjectsRec *d = Room->GetDrawing();
        for (int i = 0; d && d->Count > 0 && i < d->Objects[0].Texts.Count; ++i)
            out.push_back(d->Objects[0].Texts.Texts[std::size_t(i)].TextRef);
        return out;
    };
    const std::vector<TCAD_TextRefType> plan{TCAD_TextRefType::trName, TCAD_TextRefType::trAreaNetto};
    ASSERT_EQ(start([&](TMainForm &Form) {
                  standInPainters();
                  const auto finally = OnScopeExit([] { CAD_Painters() = {}; });
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *floor = Form.GetCurrentLevel();
                  clickNode(QStringLiteral("ROOM1"));
                  QTreeView *tree = Form.MainTree();
                  const QModelIndex second = tree->indexBelow(tree->currentIndex());
                  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualRect(second).center());
                  settle();
                  ASSERT_EQ(Form.GetSelectedLevels().size(), 2u);
                  ASSERT_NO_FATAL_FAILURE(menu({QStringLiteral("Drawing"), QStringLiteral("Text Layout"), QStringLiteral("Plan")}));
                  ASSERT_NE(Form.GetCurrentCustomer()->GetDefaultRoomTexts(), nullptr);
                  EXPECT_EQ(Form.GetCurrentCustomer()->GetDefaultRoomTexts()->GetText(), QStringLiteral("Plan"));
                  EXPECT_EQ(texts(floor->GetLevelList()->GetItems(0)), plan);
                  EXPECT_EQ(texts(floor->GetLevelList()->GetItems(1)), plan);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TCustomer *customer = Form.GetCurrentCustomer();
                  ASSERT_NE(customer, nullptr);
                  ASSERT_NE(customer->GetDefaultRoomTexts(), nullptr);
                  EXPECT_EQ(customer->GetDefaultRoomTexts()->GetText(), QStringLiteral("Plan"));
                  TLevel *floor = Form.GetCurrentLevel();
                  EXPECT_EQ(texts(floor->GetLevelList()->GetItems(0)), plan);
                  EXPECT_EQ(texts(floor->GetLevelList()->GetItems(1)), plan);
              }),
              0);
}

// A room moved and then stretched on the Drawing page by mouse drags: the move keeps its area,
// the stretch by its frame's top-right handle enlarges it and writes the area to the room; both are
// read back at the next log-on. The page after both is saved as cad_move_stretch.png.
TEST_F(MainRoad, ARoomIsMovedAndStretchedByDragsOnTheDrawingPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM2"))->SetDrawing(roomAt(1500, 0, 2500, 1000));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    double stretched = 0;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  auto *zoom = Form.findChild<QComboBox *>(QStringLiteral("CAD_ZoomPercentage"));
                  ASSERT_TRUE(viewport && zoom);
                  TLevel *room1 = Form.GetCurrentLevel()->GetLevelList()->GetItems(0);
                  zoom->lineEdit()->selectAll();
                  QTest::keyClicks(zoom->lineEdit(), QStringLiteral("50"));
                  QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
                  const auto at = [](double X, double Y) { return CAD_WorldToScreen({X, Y}) + CAD_Engine().BitmapPos; };
                  const auto drag = [&](QPoint From, QPoint To) {
                      QTest::mouseMove(viewport, From);
                      QTest::mousePress(viewport, Qt::LeftButton, {}, From);
                      for (int step = 1; step <= 4; ++step)
                          QTest::mouseMove(viewport, From + (To - From) * step / 4);
                      QTest::mouseRelease(viewport, Qt::LeftButton, {}, To);
                      settle();
                  };
                  Form.Doors().Drawing->SetCADStateVars(int(TCAD_GeneralStates::gsDraw), int(TCAD_DrawStates::dsNone));
                  QTest::mouseMove(viewport, at(500, 500));
                  QTest::mouseClick(viewport, Qt::LeftButton, {}, at(500, 500));
                  ASSERT_TRUE(CAD_IsMarked(TCAD_ObjType::otWalls, room1, 0));
                  ASSERT_EQ(CAD_Engine().Selection.MarkPoints, TCAD_MarkPtsType::mpStretch);

                  drag(at(500, 500), at(500, 500) + QPoint(40, 0));
                  const TCAD_BasePtInfoTblRec &walls = room1->GetDrawing()->Objects[0].Walls;
                  const double dx = walls.Points[0].Pt.X;
                  EXPECT_GT(dx, 0) << "the room moved right";
                  EXPECT_DOUBLE_EQ(walls.Points[0].Pt.Y, 0);
                  EXPECT_DOUBLE_EQ(room1->GetDrawing()->Objects[0].AreaNetto, 100.0) << "a move keeps the area";

                  // With both rooms marked, the square painted beside the frame's top-right corner.
                  QTest::mouseMove(viewport, at(2000, 500));
                  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, at(2000, 500));
                  ASSERT_EQ(CAD_Engine().MarkedList.size(), 2u);
                  settle();
                  const TCAD_SelectionRec &s = CAD_Engine().Selection;
                  const QPoint corner = at(std::max(s.MarkedMin.X, s.MarkedMax.X), std::max(s.MarkedMin.Y, s.MarkedMax.Y));
                  const QPoint handle = PaintedMarkBeside(viewport, corner, {1, -1});
                  ASSERT_FALSE(handle.isNull()) << "the stretch mark is painted";
                  drag(handle, handle + QPoint(50, -50));
                  stretched = room1->GetDrawing()->Objects[0].AreaNetto;
                  EXPECT_GT(stretched, 100.0) << "the stretch enlarged the room";
                  EXPECT_DOUBLE_EQ(walls.Points[1].Pt.Y, 0) << "the frame's bottom stays";
                  EXPECT_DOUBLE_EQ(walls.Points[2].Pt.X, walls.Points[1].Pt.X) << "still a rectangle";
                  EXPECT_DOUBLE_EQ(room1->GetAreaNetto(), stretched) << "and wrote its area to the room";
                  QTest::qWait(100);
                  Form.grab().save(QStringLiteral("cad_move_stretch.png"));
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *room1 = Form.GetCurrentLevel()->GetLevelList()->GetItems(0);
                  EXPECT_DOUBLE_EQ(room1->GetAreaNetto(), stretched);
                  EXPECT_DOUBLE_EQ(room1->GetDrawing()->Objects[0].AreaNetto, stretched);
                  EXPECT_GT(room1->GetDrawing()->Objects[0].Walls.Points[0].Pt.X, 0);
              }),
              0);
}


// A symbol chosen on the tool window's Symbols page and placed by a click on a room of the Drawing
// page: it stands in the room's bottom-right corner, the page's positioning, at the page's size,
// and is there again at the next log-on.
TEST_F(MainRoad, ASymbolChosenOnTheToolWindowIsPlacedInTheClickedRoom)
{
    QTemporaryDir library;
    ASSERT_TRUE(library.isValid());
    ASSERT_TRUE(QDir(library.path()).mkpath(QStringLiteral("Symbols")));
    const auto write = [&](const QString &Name, const QByteArray &Data) {
        QFile file(library.filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Data);
    };
    write(QStringLiteral("Symbols/ZVR Standard Symbols 2010 - English.ini"),
          "[Symbol Categories]\r\n01=Floors\r\n[Symbol Groups]\r\n01-01=Cleaning\r\n"
          "[Symbol Names 01]\r\n01-01-0001_Broom.png=Broom\r\n");
    // A picture of 240 pixels, the symbol's nominal size, so that the placed symbol shows.
    QImage picture(240, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(library.filePath(QStringLiteral("Symbols/01-01-0001_Broom.png"))));
    const QString file = QFileInfo(library.filePath(QStringLiteral("Symbols/01-01-0001_Broom.png"))).absoluteFilePath();

    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevel *floor = addFloor(Form);
                  addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("ROOM1"))->SetDrawing(roomAt(0, 0, 1000, 1000));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
              }),
              0);
    // 240 x 240 at the page's 15 % and 4 world units a point: 144, half of it and 12 in from the
    // bottom-right corner.
    const TCAD_XYRec corner = CAD_GetTextOrigin(roomAt(0, 0, 1000, 1000)->Objects[0].Walls, TCAD_Placement::plBottomRight, 84, 84);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto *door = dynamic_cast<TDrawingToolsDoor *>(Form.Doors().DrawingTools.get());
                  ASSERT_NE(door, nullptr);
                  door->Tools().MakeSymbolFrame = [&](QWidget *Parent) {
                      return new TFrameSymbolList(Parent, TLanguageIDType::ltEnglish, library.path());
                  };
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *room1 = Form.GetCurrentLevel()->GetLevelList()->GetItems(0);
                  ASSERT_NO_FATAL_FAILURE(menu({QStringLiteral("Drawing"), QStringLiteral("Drawing Mode")}));
                  ASSERT_NO_FATAL_FAILURE(menu({QStringLiteral("Drawing"), QStringLiteral("Graphic Symbols")}));
                  TFrameSymbolList *symbols = door->Tools().GetSymbolListFrame();
                  ASSERT_NE(symbols, nullptr);
                  ASSERT_TRUE(QTest::qWaitFor([symbols] { return symbols->isVisible(); }, 2000));
                  TFrameCategoryButtons *floors = symbols->FindPanel(1);
                  ASSERT_NE(floors, nullptr);
                  QTest::mouseClick(floors->Header(), Qt::LeftButton);
                  const components::TButtonPlace broom = floors->Buttons()->FindCaption(QStringLiteral("Broom"));
                  ASSERT_TRUE(broom.IsValid());
                  floors->Buttons()->ScrollIntoView(broom);
                  QTest::mouseClick(floors->Buttons()->viewport(), Qt::LeftButton, {}, floors->Buttons()->ButtonRect(broom).center());
                  ASSERT_NE(symbols->tbAssignSymbol, nullptr);
                  ASSERT_TRUE(symbols->tbAssignSymbol->isEnabled());
                  QTest::mouseClick(symbols->tbAssignSymbol, Qt::LeftButton);
                  ASSERT_TRUE(symbols->IsPlacingSymbol());

                  auto *viewport = Form.findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  const QPoint middle = CAD_WorldToScreen({500, 500}) + CAD_Engine().BitmapPos;
                  QTest::mouseMove(viewport, middle);
                  QTest::mouseClick(viewport, Qt::LeftButton, {}, middle);
                  settle();
                  ASSERT_EQ(room1->GetLevelGraphicsList()->GetCount(), 1);
                  TLevelGraphics *placed = room1->GetLevelGraphicsList()->GetItems(0);
                  EXPECT_TRUE(placed->IsSymbol());
                  EXPECT_EQ(placed->GetFileName(), file);
                  QTest::qWait(100);
                  Form.grab().save(QStringLiteral("cad_symbol_placed.png"));
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  ASSERT_NO_FATAL_FAILURE(openFloorOnDrawingPage(Form));
                  TLevel *room1 = Form.GetCurrentLevel()->GetLevelList()->GetItems(0);
                  ASSERT_EQ(room1->GetLevelGraphicsList()->GetCount(), 1);
                  TLevelGraphics *placed = room1->GetLevelGraphicsList()->GetItems(0);
                  EXPECT_TRUE(placed->IsSymbol());
                  EXPECT_EQ(placed->GetFileName(), file);
                  EXPECT_EQ(placed->GetOffsetX(), NormRound(corner.X));
                  EXPECT_EQ(placed->GetOffsetY(), NormRound(corner.Y));
                  EXPECT_DOUBLE_EQ(placed->GetScaleX(), 0.15);
                  EXPECT_EQ(placed->GetAlignment(), TCAD_Placement::plBottomRight);
                  EXPECT_EQ(placed->GetLayer(), 1);
              }),
              0);
}
} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Source to text of one catalogue of the program's sources.
QHash<QString, QString> catalogueTexts(const QString &Name)
{
    QHash<QString, QString> texts;
    QFile file(SourcePath(QStringLiteral("app/shell/translations/") + Name));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            texts.insert(source, xml.readElementText());
    }
    return texts;
}

// The texts a person reads on the main window: menu titles and items, page tabs, labels of the
// visible pages and the headers of the visible lists.
QStringList shownTexts(TMainForm &Form)
{
    QStringList texts;
    const std::function<void(QMenu *)> walk = [&](QMenu *Menu) {
        texts << Menu->title();
        for (QAction *a : Menu->actions())
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator())
                texts << a->text();
    };
    for (QAction *a : Form.menuBar()->actions())
        if (a->menu())
            walk(a->menu());
    for (QTabBar *bar : visible<QTabBar>(&Form))
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    for (QLabel *label : visible<QLabel>(&Form))
        texts << label->text();
    for (QHeaderView *header : visible<QHeaderView>(&Form))
        for (int s = 0; s < header->count(); ++s)
            texts << header->model()->headerData(s, header->orientation()).toString();
    texts.removeAll(QString());
    return texts;
}

// The accelerator letters a menu's items share, e.g. "f: &File, &Filter".
QStringList sharedAccelerators(const QList<QAction *> &Items)
{
    QMap<QChar, QStringList> byLetter;
    for (QAction *a : Items) {
        const QString text = QString(a->text()).replace(QStringLiteral("&&"), QString());
        const int at = text.indexOf(QLatin1Char('&'));
        if (a->isVisible() && !a->isSeparator() && at >= 0 && at + 1 < text.size())
            byLetter[text.at(at + 1).toLower()] << a->text();
    }
    QStringList shared;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            shared << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return shared;
}

// How many items of a menu share their letter with another (the "x: A, B" lines of sharedAccelerators).
int clashingItems(const QStringList &Shared)
{
    int items = 0;
    for (const QString &line : Shared)
        if (!line.startsWith(QStringLiteral("(items: ")))
            items += int(line.count(QStringLiteral(", "))) + 1;
    return items;
}

// The bar and every menu under it, by the path of object names, with the letters its items share.
QMap<QString, QStringList> sharedAcceleratorsOf(QMenuBar *Bar)
{
    QMap<QString, QStringList> out;
    const auto note = [&](const QString &Path, const QList<QAction *> &Items) {
        if (QStringList shared = sharedAccelerators(Items); !shared.isEmpty()) {
            // The menu's other items too, for the message: the letters still free.
            QStringList all;
            for (QAction *a : Items)
                if (a->isVisible() && !a->isSeparator())
                    all << a->text();
            out.insert(Path, shared << QStringLiteral("(items: ") + all.join(QStringLiteral("; ")) + QLatin1Char(')'));
        }
    };
    const std::function<void(QMenu *, const QString &)> walk = [&](QMenu *Menu, const QString &Path) {
        const QString path = Path + QStringLiteral(" > ") + Menu->objectName();
        note(path, Menu->actions());
        for (QAction *a : Menu->actions())
            if (a->menu())
                walk(a->menu(), path);
    };
    note(QStringLiteral("bar"), Bar->actions());
    for (QAction *a : Bar->actions())
        if (a->menu())
            walk(a->menu(), QStringLiteral("bar"));
    return out;
}

} // namespace

// The main window open on a customer follows a language installed meanwhile, a dialog open at that
// moment too, and comes back to English; no language gives two items of a menu one accelerator
// letter that the English items do not share.
TEST_F(MainRoad, TheOpenMainWindowSpeaksTheInstalledLanguageAndComesBack)
{
    const QHash<QString, QString> english = catalogueTexts(QStringLiteral("Kalvora_9.ts"));
    const QHash<QString, QString> danish = catalogueTexts(QStringLiteral("Kalvora_6.ts"));
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(danish.isEmpty());
    QHash<QString, QString> danishOfEnglish;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        danishOfEnglish.insert(it.value(), danish.value(it.key()));

    ASSERT_EQ(start([&](TMainForm &Form) {
                  libraryAndCustomer(Form);
                  ASSERT_FALSE(HasFatalFailure());
                  clickNode(QStringLiteral("CU"));
                  addLevel("Add building", QStringLiteral("BU"), QStringLiteral("Head office"));
                  clickNode(QStringLiteral("CU"));
                  const QStringList before = shownTexts(Form);

                  ASSERT_TRUE(InstallTranslation(6, BinFolder()));
                  settle();
                  const QStringList after = shownTexts(Form);
                  shot("language-danish", form);
                  ASSERT_EQ(after.size(), before.size());
                  QStringList notTurned;
                  int turned = 0;
                  for (int i = 0; i < before.size(); ++i) {
                      if (!danishOfEnglish.contains(before[i]))
                          continue; // a value, not a catalogue text
                      const QString wanted = danishOfEnglish.value(before[i]);
                      if (after[i] != wanted)
                          notTurned << before[i] + QStringLiteral(" -> ") + after[i] + QStringLiteral(" (not ") + wanted + QLatin1Char(')');
                      turned += after[i] != before[i];
                  }
                  EXPECT_TRUE(notTurned.isEmpty()) << notTurned.join(QStringLiteral("\n")).toStdString();
                  EXPECT_GT(turned, before.size() / 2) << "of " << before.size();
                  // The domain's texts go the same way.
                  EXPECT_EQ(TPDList::GetInstance()->TranslateText(QStringLiteral("Name")), danishOfEnglish.value(QStringLiteral("Name")));

                  ASSERT_TRUE(InstallTranslation(9, BinFolder()));
                  settle();
                  // Every catalogue text is English again (values such as the memory in the status bar
                  // change by themselves meanwhile).
                  const QStringList back = shownTexts(Form);
                  ASSERT_EQ(back.size(), before.size());
                  QStringList notBack;
                  for (int i = 0; i < before.size(); ++i)
                      if (danishOfEnglish.contains(before[i]) && back[i] != before[i])
                          notBack << before[i] + QStringLiteral(" -> ") + back[i];
                  EXPECT_TRUE(notBack.isEmpty()) << notBack.join(QStringLiteral("\n")).toStdString();

                  // A dialog open while the language changes follows it.
                  menu({QStringLiteral("Data"), QStringLiteral("Objects"), QStringLiteral("Floor")});
                  whenShown(QStringLiteral("ID"), [&](QWidget &Editor) {
                      const QString name = danishOfEnglish.value(QStringLiteral("Name"));
                      ASSERT_FALSE(name.isEmpty());
                      ASSERT_TRUE(InstallTranslation(6, BinFolder()));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                      EXPECT_TRUE(captions(&Editor).contains(name)) << captions(&Editor).toStdString();
                      ASSERT_TRUE(InstallTranslation(9, BinFolder()));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                      EXPECT_TRUE(captions(&Editor).contains(QStringLiteral("Name"))) << captions(&Editor).toStdString();
                      click(button(&Editor, QStringLiteral("Cancel")));
                  });
                  click(button(form, QStringLiteral("Add")));
                  settle();

                  const QMap<QString, QStringList> sharedInEnglish = sharedAcceleratorsOf(Form.menuBar());
                  for (int language : {6, 29, 20, 7, 22, 12, 19, 10}) {
                      ASSERT_TRUE(InstallTranslation(language, BinFolder()));
                      settle();
                      const QMap<QString, QStringList> shared = sharedAcceleratorsOf(Form.menuBar());
                      for (auto it = shared.cbegin(); it != shared.cend(); ++it)
                          EXPECT_LE(clashingItems(it.value()), clashingItems(sharedInEnglish.value(it.key())))
                              << "language " << language << ", menu " << it.key().toStdString() << ": "
                              << it.value().join(QStringLiteral(" | ")).toStdString();
                  }
                  ASSERT_TRUE(InstallTranslation(9, BinFolder()));
              }),
              0);
}

} // namespace kv::test
