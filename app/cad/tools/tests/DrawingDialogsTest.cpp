// The external-drawing and level-graphics windows over the floor of the pattern customer: a DXF
// file written by the test (WALLS with two closed polylines, the frozen STORE with one, NOTES with a
// line only), pictures written by the test, and a user with every right or with read rights only.
// The windows are shown and driven by clicks on their rows and tool buttons.

#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/FrmExternalDrawing.h"
#include "app/cad/tools/FrmLevelGraphics.h"
#include "app/components/values/NumEdit.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Exception.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// One closed light-weight polyline (a square of Size at X, Y) on Layer.
QByteArray square(const char *Layer, int X, int Y, int Size)
{
    // The replace calls bind to the corner template alone, so Layer is added untouched. %1 and %3
    // become the left and right X, %2 and %4 the lower and upper Y: square("WALLS", 400, 0, 300)
    // gives (400,0), (700,0), (700,300), (400,300). Group 90 announces these four vertices and 70
    // with value 1 closes the outline; a fifth corner would need 90 changed too.
    return QByteArray("0\nLWPOLYLINE\n8\n") + Layer + "\n90\n4\n70\n1\n" + QByteArray("10\n%1\n20\n%2\n10\n%3\n20\n%2\n10\n%3\n20\n%4\n10\n%1\n20\n%4\n")
        .replace("%1", QByteArray::number(X)).replace("%2", QByteArray::number(Y))
        .replace("%3", QByteArray::number(X + Size)).replace("%4", QByteArray::number(Y + Size));
}

// One entry of the LAYER table. In group 70 bit 1 means frozen, which is how STORE comes to be
// frozen in the plan; group 62 holds the colour number.
QByteArray layer(const char *Name, int Flags, int Colour)
{
    return QByteArray("0\nLAYER\n2\n") + Name + "\n70\n" + QByteArray::number(Flags) + "\n62\n" + QByteArray::number(Colour) + "\n6\nCONTINUOUS\n";
}

// The plan that most tests load. The table order WALLS, STORE, NOTES is also the row order in the
// layer list, so the tests address these layers as rows 0, 1 and 2, and moving a layer here shifts
// those rows.
QByteArray planDxf()
{
    // $INSUNITS 5 is the DXF code for centimetres; the import test expects the unit box to take it
    // over. The two WALLS squares, the one STORE square and the single NOTES line decide the
    // counts shown beside the layer names and which layers can give rooms.
    return QByteArray("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n")
           + layer("WALLS", 0, 5) + layer("STORE", 1, 1) + layer("NOTES", 0, 3) + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
           + square("WALLS", 0, 0, 400) + square("WALLS", 400, 0, 300) + square("STORE", 0, 400, 200)
           + "0\nLINE\n8\nNOTES\n10\n0\n20\n0\n11\n100\n21\n100\n" + "0\nENDSEC\n0\nEOF\n";
}

// Fixture for both kinds of window. A test puts files in dir, drives a window with real mouse and
// key events, then reads the result back from the objects under floor, so a check covers the
// stored data as well as the display. GoogleTest builds a new fixture for each test, so the
// counters, the recorded rooms and the folder start fresh.
class DrawingDialogs : public TPatternFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since floor is looked up through customer below.
        TPatternFixture::SetUp();
        // A fatal failure here keeps GoogleTest from running the test body, so no test goes on
        // without a folder to write to.
        ASSERT_TRUE(dir.isValid());
        floor = customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0);
        floor->GetExternalDrawings()->SetLoaded(true);
        floor->GetLevelGraphicsList()->SetLoaded(true);
    }
    void TearDown() override
    {
        // The random engine is a single shared instance, and a test may have given it a source
        // that captures the test's own local variables by reference. Clearing it here, which
        // happens even when an ASSERT ends the body early, keeps later draws from reaching
        // variables that are gone.
        TRandomEngine::Instance().SetSource({});
        TPatternFixture::TearDown();
    }
    // Writes Content under Name in the temporary folder and returns the full path. A file of that
    // name is overwritten. The local QFile closes on return, so the bytes are flushed before a
    // window reads the path.
    QString write(const QString &Name, const QByteArray &Content)
    {
        QFile file(dir.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
        return file.fileName();
    }
    // Makes a real 40 by 30 image file and returns its path. QImage picks the format from the
    // suffix, so Name needs one that Qt can write, such as .png.
    QString picture(const QString &Name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.filePath(Name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static void show(QWidget &Window)
    {
        Window.show();
        QApplication::setActiveWindow(&Window);
        // ASSERT leaves only this helper, not the test that called it: if the window never becomes
        // active the failure is recorded, but the caller's next lines still run. Key events and
        // focus changes depend on the window being active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    static void clickRow(QTreeWidget &List, int Row, Qt::KeyboardModifiers Modifiers = {})
    {
        // An item view takes its mouse events on the viewport, and visualItemRect is given in the
        // same coordinates. The row must be scrolled into view for the click to land on it.
        // Without modifiers the click selects this row alone; with Ctrl it adds the row to the
        // selection.
        QTest::mouseClick(List.viewport(), Qt::LeftButton, Modifiers, List.visualItemRect(List.topLevelItem(Row)).center());
    }
    static void clickTick(QTreeWidget &List, int Row)
    {
        // The click point is worked out from the row's left edge: with an indentation of 20 it
        // lies 20 / 2 + 2 = 12 pixels in, at half the row's height. A style that draws its check
        // box elsewhere would need another offset.
        const QRect rect = List.visualItemRect(List.topLevelItem(Row));
        // The check box sits at the start of the first column.
        QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + List.indentation() / 2 + 2, rect.center().y()));
    }
    // A tool button when the action has one, else the action's own trigger (a menu item).
    static void click(QToolBar *Bar, QAction *Action)
    {
        // widgetForAction gives null for an action that is not on the bar, and a button that
        // exists but is hidden cannot be clicked, so both cases go on to the trigger below.
        if (QWidget *button = Bar->widgetForAction(Action); button && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        // A disabled action is left alone, just as a click on a disabled button does nothing, so
        // both ways of this helper behave alike.
        if (Action->isEnabled())
            Action->trigger();
    }
    static QStringList texts(QTreeWidget &List, int Column)
    {
        QStringList result;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            result << List.topLevelItem(i)->text(Column);
        return result;
    }
    // The check states from top to bottom as words, so that one comparison covers the whole list
    // and a failure prints readably. A partly checked row would count as "off".
    static QStringList ticks(QTreeWidget &List)
    {
        QStringList result;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            result << (List.topLevelItem(i)->checkState(0) == Qt::Checked ? "on" : "off");
        return result;
    }
    int rowOf(QTreeWidget &List, const QString &Start)
    {
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            if (List.topLevelItem(i)->text(1).startsWith(Start))
                return i;
        ADD_FAILURE() << "no row " << Start.toStdString();
        return 0;
    }
    // The window on the floor, with its repaints counted.
    std::unique_ptr<TFormExternalDrawing> externalWindow()
    {
        // Both callbacks capture the fixture, so the window must not outlive it; the tests hold it
        // in a local pointer, which is released before the fixture goes. MakeRooms only stands in
        // for the real work: it notes the layer with its polyline count, as in "WALLS x2", and
        // reports all of them as made.
        auto form = std::make_unique<TFormExternalDrawing>();
        form->SetLevel(floor);
        form->OnChanged = [this](bool) { ++repaints; };
        form->MakeRooms = [this](const QString &Layer, int Count) {
            made << QStringLiteral("%1 x%2").arg(Layer).arg(Count);
            // The size is tested after the append, so the failing layer is itself in the list.
            // With made empty at the start, the first layer passes and the second throws.
            if (FailRooms && made.size() == 2)
                throw Exception(QStringLiteral("no parent for new rooms"));
            return Count;
        };
        return form;
    }

    // Deletes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
    // Points into the customer's level tree; the fixture does not own it.
    TLevel *floor = nullptr;
    // Counts the calls of OnChanged, whether they come from a refresh or from the closing of the
    // window.
    int repaints = 0;
    QStringList made;
    // Makes the second recorded layer fail. Since the count runs over made, clear that list before
    // setting this.
    bool FailRooms = false;
};

TEST(DrawingDialogsUnits, TheBoxOffersElevenUnitsWithDecimetersAsTheDxfCode14)
{
    using U = TCAD_DxfUnitsType;
    // Box positions and DXF codes are separate numberings: decimeters stand at position 10 but
    // have code 14. The table checks six of the units, each in both directions.
    const std::pair<int, U> table[] = {{0, U::DxfInches}, {3, U::DxfMilimeters}, {4, U::DxfCentimeters}, {5, U::DxfMeters},
                                       {9, U::DxfYards},  {10, U::DxfDecimeters}};
    for (const auto &[index, unit] : table) {
        EXPECT_EQ(MeasureUnitIndex(unit), index) << int(unit);
        EXPECT_EQ(MeasureUnitOfIndex(index), unit) << index;
    }
    // Units that the box does not offer give -1, the value Qt uses for no current entry. The two
    // functions are therefore no full inverses: position 11, just past the last entry, gives
    // unitless, while unitless gives -1.
    for (U unlisted : {U::DxfUnitless, U::DxfAngstroms, U::DxfMicrons, U::DxfParsec})
        EXPECT_EQ(MeasureUnitIndex(unlisted), -1) << int(unlisted);
    EXPECT_EQ(MeasureUnitOfIndex(11), U::DxfUnitless);
}

TEST_F(DrawingDialogs, ALevelWithoutDrawingsOpensEmptyWithTheEditingActionsOff)
{
    auto form = externalWindow();
    show(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("External Drawings"));
    EXPECT_EQ(form->lvDrawings->topLevelItemCount(), 0);
    EXPECT_EQ(form->lvLayers->topLevelItemCount(), 0);
    // Every action that needs a drawing or a layer is off; import, checked below, has to stay on
    // because it is the way to get the first drawing.
    for (QAction *a : {form->EditDelete1, form->acLayerColor, form->acAutoChangeColor, form->acCheckSelected, form->acMakeRoomsFromDXF,
                       form->acReload, form->acRefresh})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(form->edtX->isEnabled());
    EXPECT_FALSE(form->edtY->isEnabled());
    EXPECT_TRUE(form->acImport->isEnabled());
    EXPECT_EQ(form->cbMeasureUnit->currentText(), QStringLiteral("Millimeters"));
    // The window is destroyed before the count is read, because a pending change is reported at
    // that moment; checking earlier would miss a false report.
    form.reset();
    EXPECT_EQ(repaints, 0) << "nothing changed, nothing repainted";
}

TEST_F(DrawingDialogs, LayersShowTheirCountsAndFreezeMarkAndSwitchTogether)
{
    const QString dxf = write(QStringLiteral("plan.dxf"), planDxf());
    auto form = externalWindow();
    // Takes the place of the file dialog, which would wait for a user.
    form->ChooseFile = [&] { return dxf; };
    show(*form);
    click(form->ToolBar1, form->acImport);
    // Fatal on purpose, as the next lines read row 0 and would work on a null item if the import
    // had failed.
    ASSERT_EQ(form->lvDrawings->topLevelItemCount(), 1);
    EXPECT_EQ(form->lvDrawings->topLevelItem(0)->text(1), QStringLiteral("plan.dxf  [") + dir.path() + QLatin1Char(']'));
    EXPECT_EQ(ticks(*form->lvDrawings), QStringList{"on"});
    EXPECT_EQ(form->cbMeasureUnit->currentText(), QStringLiteral("Centimeters"));
    QTreeWidget &layers = *form->lvLayers;
    // The number is that of closed polylines, so NOTES, which holds only a line, shows none. (F)
    // marks the frozen layer.
    EXPECT_EQ(texts(layers, 1), QStringList({"WALLS - (2)", "STORE - (1) - (F)", "NOTES"}));
    EXPECT_EQ(ticks(layers), QStringList({"on", "off", "on"})) << "the frozen layer comes in off";

    // WALLS (on) and STORE (off) together: a = b, both go off.
    TExternalDrawing *drawing = floor->GetExternalDrawings()->GetItems(0);
    clickRow(layers, 0);
    clickRow(layers, 1, Qt::ControlModifier);
    ASSERT_TRUE(form->acCheckSelected->isEnabled());
    // With one selected layer on and one off there is no majority, and the tie switches both off.
    // NOTES is on but not selected, so it keeps its tick.
    form->acCheckSelected->trigger();
    EXPECT_EQ(ticks(layers), QStringList({"off", "off", "on"}));
    EXPECT_FALSE(form->acMakeRoomsFromDXF->isEnabled()) << "no selected layer is on";

    // A layer without closed polylines offers no rooms; WALLS switched on again does.
    clickRow(layers, 2);
    EXPECT_TRUE(form->acCheckSelected->isEnabled());
    EXPECT_FALSE(form->acMakeRoomsFromDXF->isEnabled());
    // Ticking switches the layer, while the room action looks at the selected rows. The click on
    // the row afterwards leaves WALLS as the only selected row, whatever selection the tick left
    // behind.
    clickTick(layers, 0);
    clickRow(layers, 0);
    EXPECT_TRUE(form->acMakeRoomsFromDXF->isEnabled());

    // The placement goes to the drawing.
    form->edtX->setValue(120);
    // Position 10 is the decimeters entry, so the drawing must end up with that unit and no longer
    // with the centimetres from its file.
    form->cbMeasureUnit->setCurrentIndex(10);
    EXPECT_EQ(drawing->GetXcm(), 120);
    EXPECT_EQ(drawing->GetDxfMeasureUnit(), TCAD_DxfUnitsType::DxfDecimeters);

    // A file not ending in ".DXF" is listed but not read (the drawing takes no name from it).
    const QString text = write(QStringLiteral("plan.txt"), planDxf());
    // The text file has the same content as plan.dxf, so only the ending can be the reason that it
    // is not read.
    form->ChooseFile = [&] { return text; };
    click(form->ToolBar1, form->acImport);
    ASSERT_EQ(floor->GetExternalDrawings()->GetCount(), 2);
    ASSERT_EQ(form->lvDrawings->topLevelItemCount(), 2);
    // The place of the new drawing in the list is not taken for granted: the one that is not the
    // first import is the unread one.
    TExternalDrawing *unread = floor->GetExternalDrawings()->GetItems(0) == drawing ? floor->GetExternalDrawings()->GetItems(1)
                                                                                   : floor->GetExternalDrawings()->GetItems(0);
    EXPECT_EQ(unread->GetLayersTable().GetCount(), 0);
    EXPECT_EQ(unread->GetEntitiesTable().GetCount(), 0);
}

TEST_F(DrawingDialogs, RoomsComeFromTheConfirmedLayersAndAFailureNamesTheLayersDone)
{
    // WALLS and STORE (switched on by its tick) offer rooms; only confirmed layers make them.
    const QString dxf = write(QStringLiteral("plan.dxf"), planDxf());
    auto form = externalWindow();
    form->ChooseFile = [&] { return dxf; };
    show(*form);
    click(form->ToolBar1, form->acImport);
    QTreeWidget &layers = *form->lvLayers;
    // STORE came in off because it is frozen. Without this tick it would offer no rooms and there
    // would be only one question.
    clickTick(layers, 1);
    ASSERT_EQ(ticks(layers), QStringList({"on", "on", "on"}));
    clickRow(layers, 0);
    clickRow(layers, 1, Qt::ControlModifier);
    clickRow(layers, 2, Qt::ControlModifier);
    ASSERT_TRUE(form->acMakeRoomsFromDXF->isEnabled());
    // Drops whatever was shown during the import, so the sizes and positions checked below count
    // from the room command on.
    prompt.Shown.clear();
    // The answers are used in the order of the questions: No for WALLS, Yes for STORE. NOTES
    // raises no question although it is selected and on, which the size of two confirms.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    click(form->ToolBar1, form->acMakeRoomsFromDXF);
    EXPECT_EQ(made, QStringList{"STORE x1"}) << "WALLS was refused, NOTES has no polylines";
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Creating Rooms from DXF"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Are you sure you want to create room drawings \r\nfrom DXF layer: WALLS?"));
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);
    // The engine state is shared beyond this window, so the mode must be off again once the
    // command ends; the same is checked after the failing run.
    EXPECT_FALSE(CAD_Engine().MakeRoomsMode);

    // The second layer fails: the error is shown with the layer done, the rest is skipped.
    made.clear();
    // Works only together with the clearing of made just above: with the earlier "STORE x1" still
    // listed, WALLS would become the second entry and fail in place of STORE.
    FailRooms = true;
    prompt.Shown.clear();
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    form->acMakeRoomsFromDXF->trigger();
    EXPECT_EQ(made, QStringList({"WALLS x2", "STORE x1"}));
    // Two questions and then the error. The message has to name the failing layer, carry the text
    // of the exception and end with the layers finished before it, here WALLS alone.
    ASSERT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(prompt.Shown[2].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(prompt.Shown[2].Text.contains(QStringLiteral("DXF layer: STORE"))) << prompt.Shown[2].Text.toStdString();
    EXPECT_TRUE(prompt.Shown[2].Text.contains(QStringLiteral("no parent for new rooms")));
    EXPECT_TRUE(prompt.Shown[2].Text.endsWith(QStringLiteral("the layers: WALLS"))) << prompt.Shown[2].Text.toStdString();
    EXPECT_FALSE(CAD_Engine().MakeRoomsMode);
}

TEST_F(DrawingDialogs, AutomaticColoursAre24BitAndAChangeRepaintsOnce)
{
    const QString dxf = write(QStringLiteral("plan.dxf"), planDxf());
    // Added straight to the list and not through the window, so the import cannot add to the
    // repaint count.
    floor->GetExternalDrawings()->AddFile(dxf);
    // Collects the range of each draw; the source set below writes to it by reference.
    std::vector<int> asked;
    // The largest draw the engine can give for the range the window asks for.
    TRandomEngine::Instance().SetSource([&](int N) {
        // For a range of 0x1000000 the answer is 0xFFFFFF, the highest 24-bit colour. A smaller
        // range would show both in asked and in the colours checked below.
        asked.push_back(N);
        return N - 1;
    });
    {
        auto form = externalWindow();
        show(*form);
        ASSERT_EQ(form->lvLayers->topLevelItemCount(), 3);
        clickRow(*form->lvLayers, 0);
        clickRow(*form->lvLayers, 2, Qt::ControlModifier);
        ASSERT_TRUE(form->acAutoChangeColor->isEnabled());
        form->acAutoChangeColor->trigger();
        // One draw for each of the two selected layers. A single draw for all three colour parts
        // is expected, not one per part.
        EXPECT_EQ(asked, std::vector<int>({0x1000000, 0x1000000}));
        const TLayerList &table = floor->GetExternalDrawings()->GetItems(0)->GetHolder().LayersTable;
        EXPECT_EQ(table.GetItems(0)->Color, TColor(0xFFFFFF));
        EXPECT_EQ(table.GetItems(2)->Color, TColor(0xFFFFFF));
        // Two layers changed but the drawing is refreshed once, after both.
        EXPECT_EQ(repaints, 1) << "the colour change refreshed the drawing";
    }
    EXPECT_EQ(repaints, 1) << "closing had nothing left to report";

    // A colour change left unrefreshed (a tick while the refresh did not run) is reported at close.
    repaints = 0;
    {
        // The pending change is made through the Y box here: it makes the refresh action available
        // but repaints nothing by itself. The count stays 0 while the window lives and becomes 1
        // when the block ends and destroys it.
        auto form = externalWindow();
        show(*form);
        form->edtY->setValue(40);
        EXPECT_TRUE(form->acRefresh->isEnabled());
        EXPECT_EQ(repaints, 0);
    }
    EXPECT_EQ(repaints, 1);
}

TEST_F(DrawingDialogs, WithReadRightsOnlyTheLayersAndPlacementStayAsTheyWere)
{
    const QString dxf = write(QStringLiteral("plan.dxf"), planDxf());
    TExternalDrawing *drawing = floor->GetExternalDrawings()->AddFile(dxf);
    // Set before the window is created, so the window meets the reduced rights from its start.
    rights->Levels()->GetLevelData()->SetReadWrite(10);
    auto form = externalWindow();
    show(*form);
    clickTick(*form->lvLayers, 0);
    // The tick must be back as well as the stored status, otherwise the list would show a state
    // that the drawing does not have.
    EXPECT_EQ(ticks(*form->lvLayers), QStringList({"on", "off", "on"}));
    EXPECT_TRUE(drawing->GetHolder().LayersTable.GetItems(0)->Status);
    clickRow(*form->lvLayers, 0);
    form->acCheckSelected->trigger();
    EXPECT_TRUE(drawing->GetHolder().LayersTable.GetItems(0)->Status);
    form->edtX->setValue(77);
    EXPECT_EQ(drawing->GetXcm(), 0);
    // The refused value is also taken out of the box: 77 goes back to the drawing's 0.
    EXPECT_EQ(form->edtX->value(), 0);
}

// ---- level graphics ---------------------------------------------------------------------------

TLevelGraphics *addGraphic(TLevel *Level, TLevelGraphicsType Type, const QString &File, bool Locked, TDisplayOrderType Order)
{
    TLevelGraphicsList *list = Level->GetLevelGraphicsList();
    auto *g = static_cast<TLevelGraphics *>(list->Add());
    g->SetGraphicsType(Type);
    g->SetFileName(File);
    g->SetLocked(Locked);
    g->SetDisplayOrderType(Order);
    // Add has already counted the new entry, so the first graphic gets order 0 and the third gets
    // 2; each one goes last. The order is written after Add, which is why the list is marked and
    // sorted again afterwards.
    g->SetSortOrder(std::int16_t(list->GetCount() - 1));
    list->SetNeedSort(true);
    list->SortList();
    return g;
}

TEST_F(DrawingDialogs, TenGraphicsAreNumberedAndShowWhetherTheirFilesExistOrAreLocked)
{
    const QString existing = picture(QStringLiteral("a.png"));
    const QString missing = dir.filePath(QStringLiteral("gone.png"));
    using T = TLevelGraphicsType;
    using D = TDisplayOrderType;
    addGraphic(floor, T::lgtPicture, missing, true, D::dotBackground);
    addGraphic(floor, T::lgtSymbol, existing, true, D::dotForeground);
    addGraphic(floor, T::lgtPicture, existing, false, D::dotNone);
    // Seven more make ten rows, enough to show that the numbers keep two digits after the leading
    // space from " 01" to " 10".
    for (int i = 3; i < 10; ++i)
        addGraphic(floor, T::lgtPicture, existing, false, D::dotBackground);
    db.List->Update(nullptr);
    TFormLevelGraphics form(nullptr, {floor}, floor);
    show(form);
    QTreeWidget &rows = *form.lvDrawings;
    ASSERT_EQ(rows.topLevelItemCount(), 10);
    EXPECT_EQ(texts(rows, 0), QStringList({" 01", " 02", " 03", " 04", " 05", " 06", " 07", " 08", " 09", " 10"}));
    EXPECT_EQ(texts(rows, 1).mid(0, 3), QStringList({"Behind", "In front", "Unknown"}));
    // The number stored under this role depends on type and state: the picture without a file
    // gives 17 although it is also locked, the locked symbol 21 and the plain picture 15.
    EXPECT_EQ(rows.topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 17) << "missing wins over locked";
    EXPECT_EQ(rows.topLevelItem(1)->data(0, Qt::UserRole + 1).toInt(), 21);
    EXPECT_EQ(rows.topLevelItem(2)->data(0, Qt::UserRole + 1).toInt(), 15);
    EXPECT_EQ(LevelGraphicsImage(T::lgtSymbolUserDefined, false, false), 18);

    // The first row is selected: a missing file disables the view and the preview.
    EXPECT_FALSE(form.sbViewPicture->isEnabled());
    EXPECT_FALSE(form.cbPreview->isEnabled());
    // The first graphic is already behind the drawing, so only the way to the front is open.
    EXPECT_TRUE(form.acToBack->isEnabled() == false && form.acInFront->isEnabled());
    clickRow(rows, 1);
    EXPECT_FALSE(form.acInFront->isEnabled()) << "already in front";
    EXPECT_TRUE(form.acToBack->isEnabled());
    EXPECT_TRUE(form.sbViewPicture->isEnabled());
    clickRow(rows, 2);
    EXPECT_FALSE(form.acInFront->isEnabled()) << "display order not set";
    EXPECT_FALSE(form.acToBack->isEnabled());

    // Moving the third one up swaps it with the second.
    TLevelGraphics *third = floor->GetLevelGraphicsList()->GetItems(2);
    click(form.ToolBar, form.acMoveUp);
    // Its order goes from 2 to 1. The pointer was taken before the move, so the check follows the
    // same graphic and not whatever now stands at position 2.
    EXPECT_EQ(third->GetSortOrder(), 1);
    EXPECT_EQ(rows.topLevelItem(1)->text(1), QStringLiteral("Unknown"));
    EXPECT_EQ(floor->GetLevelGraphicsList()->GetItems(1), third);
}

TEST_F(DrawingDialogs, ANewPictureGoesBehindTheDrawingLastAtTheOriginUnscaledUnframed)
{
    // An existing graphic with order 0 that lies in front, so that the new one's order 1 and its
    // place behind the drawing cannot be mistaken for values of an empty list or copied from its
    // neighbour.
    addGraphic(floor, TLevelGraphicsType::lgtPicture, picture(QStringLiteral("a.png")), false, TDisplayOrderType::dotForeground);
    const QString added = picture(QStringLiteral("b.png"));
    TFormLevelGraphics form(nullptr, {floor}, floor);
    form.ChoosePicture = [&] { return added; };
    int transparent = 0;
    // Counts how often the window asks for transparent rooms; adding one picture behind the
    // drawing must do it exactly once.
    form.OnTransparentRooms = [&] { ++transparent; };
    show(form);
    click(form.ToolBar, form.acAddGraphicsExternal);
    ASSERT_EQ(floor->GetLevelGraphicsList()->GetCount(), 2);
    TLevelGraphics *g = floor->GetLevelGraphicsList()->GetItems(1);
    EXPECT_EQ(g->GetFileName(), added);
    EXPECT_EQ(g->GetGraphicsType(), TLevelGraphicsType::lgtPicture);
    EXPECT_EQ(g->GetDisplayOrderType(), TDisplayOrderType::dotBackground);
    EXPECT_EQ(g->GetSortOrder(), 1);
    EXPECT_EQ(g->GetOffsetX(), 0);
    EXPECT_EQ(g->GetOffsetY(), 0);
    EXPECT_EQ(g->GetScaleX(), 1.0);
    EXPECT_EQ(g->GetScaleY(), 1.0);
    EXPECT_EQ(g->GetFrameWidth(), 0);
    EXPECT_EQ(g->GetFrameColor(), TColor(0));
    EXPECT_EQ(g->GetLayer(), 0);
    EXPECT_TRUE(g->GetVisible());
    EXPECT_FALSE(g->GetLocked());
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(texts(*form.lvDrawings, 2), QStringList({dir.filePath(QStringLiteral("a.png")), added}));

    // The new row is selected: it can go in front, and lock toggles.
    EXPECT_EQ(form.SelectedGraphic(), g);
    click(form.ToolBar, form.acInFront);
    EXPECT_EQ(g->GetDisplayOrderType(), TDisplayOrderType::dotForeground);
    click(form.ToolBar, form.acLockUnlock);
    EXPECT_TRUE(g->GetLocked());
    // Locking changes the row's number as well: an unlocked picture with its file has 15, a locked
    // one 20.
    EXPECT_EQ(form.lvDrawings->currentItem()->data(0, Qt::UserRole + 1).toInt(), 20);
}

TEST_F(DrawingDialogs, ThePropertiesWindowWritesASymbolsLayerOnlyAndNeedsTheSystemSettingsRight)
{
    const QString file = picture(QStringLiteral("a.png"));
    TLevelGraphics *pic = addGraphic(floor, TLevelGraphicsType::lgtPicture, file, false, TDisplayOrderType::dotBackground);
    TLevelGraphics *sym = addGraphic(floor, TLevelGraphicsType::lgtSymbol, file, false, TDisplayOrderType::dotBackground);
    sym->SetLayer(3);
    pic->SetLayer(0);
    {
        TFormLevelGraphicsProps form;
        form.SetLevelGraphics(pic);
        show(form);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Level Names"));
        EXPECT_FALSE(form.fnumLayerNo->isEnabled());
        // Qt lets code set a value in a disabled box, so 7 really stands there when saving. The
        // layer staying 0 shows that the save looks at the type and does not rely on the box being
        // disabled.
        form.fnumLayerNo->setValue(7);
        // Aims at the check mark near the left edge; the middle of a wide check box may lie
        // outside the area that reacts to a click.
        QTest::mouseClick(form.cbLockedGraphics, Qt::LeftButton, {}, QPoint(6, form.cbLockedGraphics->height() / 2));
        form.edtFrameWidth->setText(QStringLiteral("2"));
        QTest::mouseClick(form.btSave, Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(pic->GetLayer(), 0) << "a picture's layer is not written";
        EXPECT_TRUE(pic->GetLocked());
        EXPECT_EQ(pic->GetFrameWidth(), 2);
    }
    {
        TFormLevelGraphicsProps form;
        form.SetLevelGraphics(sym);
        show(form);
        EXPECT_TRUE(form.fnumLayerNo->isEnabled());
        EXPECT_EQ(form.fnumLayerNo->value(), 3);
        // Typed together with the bad frame width. The symbol still having layer 3 after the first
        // try shows that the width is checked before anything is written.
        form.fnumLayerNo->setValue(5);
        form.edtFrameWidth->setText(QStringLiteral("x"));
        prompt.Shown.clear();
        QTest::mouseClick(form.btSave, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible()) << "a frame width that is no number saves nothing";
        EXPECT_EQ(prompt.Shown.size(), 1);
        EXPECT_EQ(sym->GetLayer(), 3);
        // Only the width is corrected. The 5 is still in the layer box and is written by the
        // second save.
        form.edtFrameWidth->setText(QStringLiteral("1"));
        QTest::mouseClick(form.btSave, Qt::LeftButton);
        EXPECT_EQ(sym->GetLayer(), 5);
    }
    // Without the right the button is off and the save itself refuses too.
    rights->Levels()->GetSystemSettings()->SetReadWrite(10);
    TFormLevelGraphicsProps form;
    form.SetLevelGraphics(sym);
    show(form);
    EXPECT_FALSE(form.btSave->isEnabled());
    form.fnumLayerNo->setValue(8);
    // Called directly, since a click on the disabled button would never reach it. False and the
    // unchanged layer 5 show that the method checks the right by itself.
    EXPECT_FALSE(form.Save());
    EXPECT_EQ(sym->GetLayer(), 5);
}

TEST_F(DrawingDialogs, TheScaleLengthIsTakenInCentimetresTruncated)
{
    TDrawingToolsDoor door(&domain);
    struct TCase {
        const char *Typed;
        int Hundredths;
    };
    // The typed length is in metres: 0.005 m is 0.5 cm and gives 0 where rounding could give 1,
    // and 2.5 m gives 250. 500.01 has no exact binary form, so times 100 it can land a hair under
    // 50001 and lose a whole centimetre if cut off plainly.
    for (const TCase &c : {TCase{"0.005", 0}, TCase{"500.01", 50001}, TCase{"2.5", 250}}) {
        double metres = 0;
        // A value that no case expects, so a runner that was never called cannot pass for the 0 of
        // the first case.
        int hundredths = -1;
        // Takes the place of running the dialog modally, which would block the test. It captures
        // the loop's variables by reference and is set anew for each case.
        door.DialogRunner = [&](QDialog &Dialog) {
            auto &form = static_cast<TFormScaleLevelGraphics &>(Dialog);
            show(form);
            EXPECT_EQ(form.cbUnitSystem->count(), 2);
            // Selected first, so that the typed text replaces the present value and is not added
            // to it.
            form.neLength->selectAll();
            QTest::keyClicks(form.neLength, QLatin1String(c.Typed));
            // Leaving the box makes it take over the typed text before the length is read on the
            // next line.
            QTest::keyClick(form.neLength, Qt::Key_Tab);
            hundredths = form.GetLengthHundredths();
            QTest::mouseClick(form.btnOK, Qt::LeftButton);
            // Hands the dialog's result back to the door, which reports success only after the
            // click on OK has accepted it.
            return form.result();
        };
        ASSERT_TRUE(door.AskLevelGraphicsLength(nullptr, metres)) << c.Typed;
        EXPECT_EQ(hundredths, c.Hundredths) << c.Typed;
        // The small addition lifts a product such as 50000.99999999999 over the whole number
        // before the cut, yet is far too small to turn 0.5 into 1.
        EXPECT_EQ(int(std::trunc(metres * 100 + 1e-7)), c.Hundredths) << c.Typed;
    }
}

} // namespace
} // namespace kv::test
