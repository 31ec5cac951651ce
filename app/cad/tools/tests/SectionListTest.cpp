// The Sections page and the PDF naming dialog over the pattern customer (one building, one floor,
// three rooms, a work plan W1), with a recording report generator.

#include "app/cad/tools/FraSectionList.h"
#include "app/cad/tools/FrmSectionToPDF.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/Sections.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/RpInterface.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Drives the section page and the PDF dialog through widget events and checks what reaches the
// sections, the print callback and the disk. The page's Print callback is replaced by one that
// writes a line of text for each job into a shared list, so a test compares a whole run as
// strings. A test of the page adds its sections to the customer first, then hands the list to the
// frame and shows it before it clicks rows. The dialog tests build on the same fixture and add a
// temporary folder and naming defaults that are switched off. The last test leaves the callback
// aside and has the report library write a PDF, whose bytes are then inspected.
class SectionList : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        // From here on the list counts as loaded, so it holds just the sections that a test adds
        // itself.
        customer->GetSectionList()->SetLoaded(true);
        frame.resize(400, 500);
        // Names are read while the job runs, so a name that the frame sets only for the duration
        // of the job is recorded too. Two sections printed together give "print B one,C two".
        frame.Print = [this](bool Preview, report::TDrawing *Job) {
            QStringList names;
            for (int i = 0; i < Job->GetSectionList()->GetCount(); ++i)
                names << Job->GetSectionList()->GetItems(i)->GetText();
            calls << QStringLiteral("%1 ").arg(Preview ? "preview" : "print") + names.join(u',');
            // Thrown after the recording, so a failing run still shows which job was asked for.
            if (Fail)
                throw std::runtime_error("generator gone");
            return true;
        };
        frame.MakePicture = {};
    }
    void TearDown() override
    {
        // The frame is still alive here, because the members of the fixture are destroyed only
        // after TearDown. The collector goes before the base fixture takes down what it set up.
        TCollectorFactory::FreeCollector();
        TPatternFixture::TearDown();
    }
    // Adds a section to the customer's own list; tests keep the returned pointer without deleting
    // it. The report drawing is given by number alone, and equal numbers put sections on the same
    // report drawing.
    TSection *section(const QString &Name, std::int32_t ReportDrawing, std::initializer_list<TLevel *> Levels = {})
    {
        auto *s = static_cast<TSection *>(customer->GetSectionList()->Add());
        s->SetText(Name);
        s->LoadReportDrawingOID(ReportDrawing);
        // Marked as loaded before the levels go in, so the levels passed by the test are the whole
        // content.
        s->GetLevelList()->SetLoaded(true);
        for (TLevel *level : Levels)
            s->GetLevelList()->Add(level, false);
        return s;
    }
    // Index is the place on screen, not the order of creation, so after a sort the same index can
    // name another section. Out of range it gives null, which is why the tests assert the row
    // count before they rely on it.
    QTreeWidgetItem *row(int Index) const { return frame.ListView->topLevelItem(Index); }
    void clickRow(int Index, Qt::KeyboardModifiers Modifiers = {})
    {
        QTreeWidget *list = frame.ListView;
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree itself. The row must be laid out and visible, hence the show() before it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Modifiers, list->visualItemRect(row(Index)).center());
    }
    TLevel *floor() const { return customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0); }

    TFrameSectionList frame;
    QStringList calls;
    // Read at the time of each Print call, so a test can switch it on after SetUp.
    bool Fail = false;
};

TEST_F(SectionList, SelectedSectionsPrintOneJobPerReportDrawingInOIDOrder)
{
    // The section on drawing 7 comes first and the two on drawing 5 follow, so row order and
    // number order differ. The expected jobs, 5 with two names and then 7 with one, can only come
    // from grouping by number.
    section(QStringLiteral("A first"), 7);
    section(QStringLiteral("B one"), 5);
    section(QStringLiteral("C two"), 5);
    frame.SetSectionList(customer->GetSectionList());
    frame.show();
    ASSERT_EQ(frame.ListView->topLevelItemCount(), 3);
    EXPECT_EQ(row(0)->text(1), "A first");
    EXPECT_EQ(row(0)->text(2), "1:200");
    // The plain click selects this row alone; the Ctrl clicks add the others to it.
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    frame.acPrint->trigger();
    EXPECT_EQ(calls, QStringList({"print B one,C two", "print A first"}));

    // A header click sorts the rows, a second one the other way.
    QHeaderView *header = frame.ListView->header();
    // Five pixels in from the left edge of the name column, so the click lands inside that header
    // section and not on the border to its neighbour.
    const QPoint nameHeader(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(row(0)->text(1), "A first");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(row(0)->text(1), "C two");

    // Without this the jobs of the first print would still be in the list and the check for
    // emptiness would fail.
    calls.clear();
    frame.ListView->clearSelection();
    frame.PrintMarked(false);
    EXPECT_TRUE(calls.isEmpty()) << "nothing selected, nothing printed";
}

// The preview prints the section under the name passed in, then gives it its own name back. The
// exception must reach the caller, and the restoring has to happen on that path as well: the
// recorded job says "W1 plan" while the section reads "Ground" afterwards.
TEST_F(SectionList, APreviewRestoresTheTemporaryNameAlsoWhenTheGeneratorFails)
{
    section(QStringLiteral("Ground"), 5);
    frame.SetSectionList(customer->GetSectionList());
    frame.show();
    clickRow(0);
    Fail = true;
    EXPECT_THROW(frame.PreviewMarked(QStringLiteral("W1 plan")), std::runtime_error);
    EXPECT_EQ(calls, QStringList({"preview W1 plan"}));
    EXPECT_EQ(customer->GetSectionList()->GetItems(0)->GetText(), "Ground");
}

// A stored report drawing that changes edits again the listed sections that print on it; the Delete
// command asks the main window with the list focused; the dock commands move the tool window.
TEST_F(SectionList, ObserversDeleteAndDockCommands)
{
    TSection *north = section(QStringLiteral("North"), 5);
    section(QStringLiteral("South"), 7);
    section(QStringLiteral("East"), 5);
    frame.SetSectionList(customer->GetSectionList());
    QStringList edited;
    frame.OnSectionEdited = [&](TSection *S) { edited << S->GetText(); };
    frame.show();
    // The focus check further down needs a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // North and East share drawing 5 and are reported; South prints on 7 and stays out.
    TCollectorFactory::GetCollector()->NotifyObservers(north->GetReportDrawing(), TUpdateType::utUpdate);
    // Sorted because the order of the callbacks is not part of what is checked.
    edited.sort();
    EXPECT_EQ(edited, QStringList({"East", "North"}));
    edited.clear();
    TCollectorFactory::GetCollector()->NotifyObservers(north->GetReportDrawing(), TUpdateType::utInsert);
    EXPECT_TRUE(edited.isEmpty()) << "only an update edits the sections again";

    // The observer of the list reports the selected sections, as the main window's Delete asks.
    clickRow(0);
    clickRow(2, Qt::ControlModifier);
    std::vector<TObject *> selected;
    // The observer is looked up by the list widget, not by the frame. It hands back base pointers,
    // and the cast below holds because the rows of this list are sections.
    TCollectorFactory::GetCollector()->ObserverGetSelected(frame.ListView, &selected);
    QStringList selectedNames;
    for (TObject *o : selected)
        selectedNames << static_cast<TSection *>(o)->GetText();
    // Compared with the row texts instead of fixed names, so the check does not depend on how the
    // rows are sorted.
    EXPECT_EQ(selectedNames, QStringList({row(0)->text(1), row(2)->text(1)}));
    EXPECT_FALSE(frame.acDelete->isEnabled()) << "no main window to delete with";
    bool focused = false;
    // Stands in for the main window. The focus is noted inside the callback, since the frame has
    // to focus the list before it asks for the deletion, not after.
    frame.Host.DeleteSelected = [&] {
        focused = QApplication::focusWidget() == frame.ListView;
        for (TSection *s : frame.SelectedSections())
            customer->GetSectionList()->Remove(s);
    };
    // The selection is made anew now that the callback is set, so that the action can be enabled.
    // A disabled QAction ignores trigger(), and the callback would not run.
    frame.ListView->clearSelection();
    clickRow(0);
    frame.acDelete->trigger();
    EXPECT_TRUE(focused);
    // Nothing is called on the frame after the removal: it follows the customer's list by itself,
    // from three rows to two.
    ASSERT_EQ(frame.ListView->topLevelItemCount(), 2);
    EXPECT_TRUE(row(0)->isSelected()) << "the row now at the deleted row's index";

    // Position 2 belongs to the tree command and 1 to the left one, as the checks below show. The
    // callbacks capture these variables by reference, so assigning to them changes what the frame
    // sees.
    int position = 2, redocks = 0;
    bool floating = false;
    frame.Host.DockPosition = [&] { return position; };
    frame.Host.SetDockPosition = [&](int P) { position = P; };
    frame.Host.ToolWindowFloating = [&] { return floating; };
    frame.OnRedock = [&] { ++redocks; };
    auto *dock = frame.findChild<QMenu *>();
    ASSERT_NE(dock, nullptr);
    // Emitted by hand, so the menu renews its check marks and enabled states without being opened.
    emit dock->aboutToShow();
    EXPECT_TRUE(frame.acDockTree->isChecked());
    EXPECT_FALSE(frame.acDockAgain->isEnabled());
    // One command stores the new position and asks for one redock.
    frame.acDockLeft->trigger();
    EXPECT_EQ(position, 1);
    EXPECT_EQ(redocks, 1);
    floating = true;
    emit dock->aboutToShow();
    EXPECT_TRUE(frame.acDockAgain->isEnabled());
    // The stored position is still 1, yet a floating window is docked nowhere and so has no
    // checked command.
    EXPECT_FALSE(frame.acDockLeft->isChecked());
    // Docks at the remembered position: the position stays 1 and only the redock count goes from 1
    // to 2.
    frame.acDockAgain->trigger();
    EXPECT_EQ(position, 1);
    EXPECT_EQ(redocks, 2);
}

TEST_F(SectionList, PositionBoxesColumnsAndTheNameEditWriteTheSelectedSection)
{
    TSection *s = section(QStringLiteral("Ground"), 5);
    // Set before the frame gets the list, so the checked box must come from the section and not
    // from a click.
    s->SetLegendPlacment(TPlacement::plRightUp);
    frame.SetSectionList(customer->GetSectionList());
    frame.show();
    clickRow(0);
    EXPECT_TRUE(frame.cbRightTop->isChecked());

    QTest::mouseClick(frame.cbLeftBottom, Qt::LeftButton);
    EXPECT_EQ(s->GetLegendPlacment(), TPlacement::plLeftDown);
    EXPECT_FALSE(frame.cbRightTop->isChecked()) << "the boxes are exclusive";
    // A click on the box that is already checked clears it, so the group is exclusive but may also
    // be empty. The section then holds the ordinal 9.
    QTest::mouseClick(frame.cbLeftBottom, Qt::LeftButton);
    EXPECT_EQ(Ord(s->GetLegendPlacment()), 9) << "no box checked";

    // The buttons count from zero: index 3 means four columns, and both the spin box and the
    // section follow.
    QTest::mouseClick(frame.ColumnButtons[3], Qt::LeftButton);
    EXPECT_EQ(frame.seColumns->value(), 4);
    EXPECT_EQ(s->GetColumns(), 4);
    QTest::keyClick(frame.cbArea, Qt::Key_Space);
    EXPECT_TRUE(s->GetShowGridAreaOnPrint());

    frame.edtName->setFocus();
    frame.edtName->selectAll();
    // The section takes over the text while it is typed; no Enter and no change of focus is
    // needed.
    QTest::keyClicks(frame.edtName, QStringLiteral("North"));
    EXPECT_EQ(s->GetText(), "North");
    frame.edtName->selectAll();
    // With all the text selected, one Backspace empties the edit. The name that comes back is
    // "Ground", from before the editing, and not the "North" typed last.
    QTest::keyClick(frame.edtName, Qt::Key_Backspace);
    EXPECT_EQ(s->GetText(), "Ground") << "an emptied edit gives the remembered name back";
}

TEST_F(SectionList, TheSpecificTextNamesOneObjectAndViewPrintSectionsNeedsTheDrawingPage)
{
    TGridManager grid;
    grid.SetProblemDomain(&domain);
    TSpecificList plans{plan()};
    // The grid gets the address of the local vector, so the later push_back reaches it without
    // another assignment.
    grid.SpecificList1 = &plans;
    grid.SetSpecificType1(TSpecificListType::sltWorkPlan);
    frame.Host.GridManager = [&grid] { return &grid; };
    frame.Host.DatabaseLocation = [] { return QStringLiteral("C:\\Data\\Kalvora\\"); };
    report::TDrawing job;
    frame.PrepareDrawing(job);
    EXPECT_EQ(job.SpecificText, plan()->GetText() + "  (W1)");
    // The database name is the last folder of the location; the backslash at its end does not make
    // it empty.
    EXPECT_EQ(job.DatabaseName, "Kalvora");
    EXPECT_TRUE(job.PrintedByText.startsWith("Printed using Kalvora, ver. ")) << job.PrintedByText.toStdString();
    // The same plan a second time: the number of entries decides, not whether they differ.
    plans.push_back(plan());
    frame.PrepareDrawing(job);
    EXPECT_EQ(job.SpecificText, "") << "two work plans name nothing";

    // The command needs the drawing page active and the drawing mode off. The flags are asked when
    // the list is set, so SetSectionList is repeated after each change to renew the action.
    bool page = false, drawingMode = false;
    frame.Host.DrawingPageActive = [&] { return page; };
    frame.Host.DrawingModeOn = [&] { return drawingMode; };
    section(QStringLiteral("Ground"), 5);
    frame.SetSectionList(customer->GetSectionList());
    EXPECT_FALSE(frame.acViewPrintSections->isEnabled());
    page = true;
    drawingMode = true;
    frame.SetSectionList(customer->GetSectionList());
    EXPECT_FALSE(frame.acViewPrintSections->isEnabled());
    drawingMode = false;
    frame.SetSectionList(customer->GetSectionList());
    EXPECT_TRUE(frame.acViewPrintSections->isEnabled());
}

TEST_F(SectionList, TheSwatchHasItsFramesAndALightenedCentre)
{
    // A TColor keeps red in its lowest byte, then green, then blue, so 0x0000FF is pure red. The
    // last check takes the bytes apart in the same order for QColor.
    const TColor red = 0x0000FF;
    const QImage swatch = SectionSwatch(red, Qt::white);
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(swatch.pixelColor(0, 5), QColor(255, 0, 0));
    EXPECT_EQ(swatch.pixelColor(15, 15), QColor(Qt::lightGray)) << "the shadow";
    // The expected centre is calculated with the same function, so the test fixes the amount of 90
    // and not the formula behind it.
    const TColor centre = CAD_LightenColor(red, 90);
    EXPECT_EQ(swatch.pixelColor(7, 8), QColor(centre & 0xFF, (centre >> 8) & 0xFF, (centre >> 16) & 0xFF));
}

// --- The PDF dialog ------------------------------------------------------------------------------

class SectionPDF : public SectionList {
protected:
    void SetUp() override
    {
        SectionList::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to an
        // unusable folder.
        ASSERT_TRUE(folder.isValid());
        collector()->SetPDFDestinationPath(folder.path());
        collector()->SetPDFInCustomerDocsFolder(false);
        collector()->SetPDFMakeCopyToDB(false);
        collector()->SetPDFManualFilenameEdit(false);
        // Every naming part listed here starts switched off, which lets the tests toggle boxes
        // with the Space key from a known state. A new naming part has to join the list, or its
        // default could turn up in the expected names.
        for (auto set : {&ICollector::SetPDFDefaultUseDateID, &ICollector::SetPDFDefaultUseUniqueDateID,
                         &ICollector::SetPDFDefaultUseCustomerID, &ICollector::SetPDFDefaultUseCustomerName,
                         &ICollector::SetPDFDefaultUseBuildingID, &ICollector::SetPDFDefaultUseBuildingName,
                         &ICollector::SetPDFDefaultUseFloorID, &ICollector::SetPDFDefaultUseFloorName,
                         &ICollector::SetPDFDefaultUseGridTypeName, &ICollector::SetPDFDefaultUseSectionName,
                         &ICollector::SetPDFDefaultUseSpecificText})
            (collector()->*set)(false);
        collector()->SetPDFDefaultPriorText({});
        collector()->SetPDFDefaultAfterText({});
    }
    ICollector *collector() { return domain.GetCollector(); }
    // All inputs and the clock are set before show(), because the first activation already fills
    // the boxes from them. The dialog gets the job as a plain pointer, so a test declares the
    // drawing before the dialog and it outlives it.
    std::unique_ptr<TFormSectiontoPDF> open(TSection *Section, report::TDrawing *Job)
    {
        auto dialog = std::make_unique<TFormSectiontoPDF>();
        dialog->SetList(customer->GetSectionList());
        dialog->SetNewMode(false);
        dialog->SetObject(Section);
        dialog->SetDrawing(Job);
        // Day 45000 is 2023-03-15, counted from 1899-12-30, and .25 is six in the morning.
        dialog->Clock = [] { return 45000.25; };
        dialog->show();
        return dialog;
    }
    QTemporaryDir folder;
};

TEST_F(SectionPDF, TheNameIsComposedFromTheSwitchedOnParts)
{
    // A second floor with a room of its own. The sections are given rooms, so the dialog has to go
    // up from the room to find the floor name.
    TLevel *second = customer->GetLevelList()->GetItems(0)->GetLevelList()->Add(TLevelType::ltFloor);
    second->SetUserID(QStringLiteral("F2"));
    second->SetText(QStringLiteral("Top"));
    TLevel *upstairs = second->GetLevelList()->Add(TLevelType::ltRoom);
    upstairs->SetUserID(QStringLiteral("R9"));
    const QString floorName = floor()->GetText();
    TSection *ground = section(QStringLiteral("Ground"), 5, {rooms().at(0)});
    TSection *top = section(QStringLiteral("Top part"), 5, {upstairs});
    TSection *empty = section(QStringLiteral("Empty"), 5);
    const QString date = QStringLiteral("2023-03-15");

    // Boxes holds the object names of the check boxes, and Enabled is expected of both the OK and
    // the Show button.
    struct TCase {
        const char *What;
        std::vector<TSection *> Sections;
        std::vector<const char *> Boxes;
        QString Before;
        QString Expected;
        bool Enabled;
    };
    // A customer ID alone gives a name but leaves the buttons disabled. Most parts are joined by a
    // space, the customer name is followed by a comma, and several floors are joined by "+". A
    // part without content leaves no gap: with no floor the name is the customer name, a comma and
    // "Empty".
    const std::vector<TCase> cases = {
        {"customer ID alone", {ground}, {"cbCustomerID"}, {}, customer->GetUserID(), false},
        {"date and floors", {ground}, {"cbDateID", "cbFloorName"}, {}, date + u' ' + floorName, true},
        {"no floors", {empty}, {"cbCustomerName", "cbFloorName", "cbSectionName"}, {}, customer->GetText() + ", Empty", true},
        {"two sections' floors", {ground, top}, {"cbFloorName"}, {}, floorName + "+Top", true},
        {"text before", {ground}, {"cbSectionName"}, QStringLiteral("Plan"), QStringLiteral("Plan Ground"), true},
        {"unique id", {ground}, {"cbUniqueDateID"}, {}, QStringLiteral("450002500000"), true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        report::TDrawing drawing;
        // The job gets a non-persistent list of its own, since the sections already belong to the
        // customer's list.
        TOwned<TSectionList> list = MakeOwned<TSectionList>();
        list->SetPersistent(false);
        for (TSection *s : c.Sections)
            list->Add(s, false);
        drawing.SetSectionList(std::move(list));
        // The dialog edits the last section, but the floors come from the whole job: the case with
        // two sections opens on the upper one and still expects the lower floor first.
        auto dialog = open(c.Sections.back(), &drawing);
        for (const char *name : c.Boxes)
            QTest::keyClick(dialog->findChild<QCheckBox *>(QLatin1String(name)), Qt::Key_Space);
        if (!c.Before.isEmpty())
            QTest::keyClicks(dialog->edtTextBefore, c.Before);
        EXPECT_EQ(dialog->ComposeFileName(), c.Expected);
        EXPECT_EQ(dialog->btnOK->isEnabled(), c.Enabled);
        EXPECT_EQ(dialog->btnShow->isEnabled(), c.Enabled);
    }
    // The unique ID is the clock value times ten million: 45000.25 becomes 450002500000.
    EXPECT_EQ(SectionPDFUniqueID(45000.25), 450002500000LL);
}

TEST_F(SectionPDF, AFloorWithASlashStaysInsideTheFolderAndTheFolderIsNeverEmpty)
{
    // Left as it is, the slash would split the file name into a folder "A" and a file "B". It is
    // replaced by an underscore.
    floor()->SetText(QStringLiteral("A/B"));
    TSection *ground = section(QStringLiteral(".."), 5, {rooms().at(0)});
    report::TDrawing drawing;
    TOwned<TSectionList> list = MakeOwned<TSectionList>();
    list->SetPersistent(false);
    list->Add(ground, false);
    drawing.SetSectionList(std::move(list));
    auto dialog = open(ground, &drawing);
    QTest::keyClick(dialog->cbFloorName, Qt::Key_Space);
    EXPECT_EQ(dialog->ComposeFileName(), "A_B");
    EXPECT_EQ(QFileInfo(dialog->ComposeFilePath()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(SafeFileNamePart(QStringLiteral("..")), "");
    // The null character is built from a QChar, because a string literal would end there. Each
    // control character turns into one underscore, so nothing is dropped.
    EXPECT_EQ(SafeFileNamePart(QString(QChar(0)) + "x\n"), "_x_");

    // Docs box on, the customer without a document folder and no destination: the database folder.
    QTemporaryDir data;
    dialog->DataPath = [&data] { return data.path(); };
    dialog->SetDestinationFolder({});
    // Space toggles, so it is sent only when the box is not yet in the wanted state. The same
    // holds for the copy box below.
    if (!dialog->cbDocsFolder->isChecked())
        QTest::keyClick(dialog->cbDocsFolder, Qt::Key_Space);
    if (dialog->cbCopyToDB->isChecked())
        QTest::keyClick(dialog->cbCopyToDB, Qt::Key_Space);
    EXPECT_EQ(QDir(dialog->GetDestinationFolder()).absolutePath(), QDir(data.path()).absolutePath()) << dialog->GetDestinationFolder().toStdString();
    EXPECT_TRUE(dialog->ComposeFilePath().startsWith(dialog->GetDestinationFolder()));
    EXPECT_TRUE(dialog->btnOK->isEnabled());
}

TEST_F(SectionPDF, TheManualNameIsForcedToPDFAndACancelKeepsTheDialogOpen)
{
    // Another extension is replaced, a missing one is added, and an existing one is kept in its
    // own case.
    EXPECT_EQ(ForcePDFExtension(QStringLiteral("/t/x.txt")), "/t/x.PDF");
    EXPECT_EQ(ForcePDFExtension(QStringLiteral("/t/x")), "/t/x.PDF");
    EXPECT_EQ(ForcePDFExtension(QStringLiteral("/t/x.pdf")), "/t/x.pdf");

    collector()->SetPDFResolution(500);
    collector()->SetPDFManualFilenameEdit(true);
    TSection *ground = section(QStringLiteral("Ground"), 5, {floor()});
    report::TDrawing drawing;
    auto dialog = open(ground, &drawing);
    EXPECT_TRUE(dialog->rb300->isChecked()) << "500 dpi opens at 300";
    QTest::keyClick(dialog->cbSectionName, Qt::Key_Space);
    QString answer;
    // Takes the place of the save dialog. An empty answer counts as a cancel, and since the string
    // is captured by reference, assigning it later changes the next answer.
    dialog->AskFileName = [&answer](const QString &) { return answer; };
    QTest::keyClick(dialog->btnOK, Qt::Key_Space);
    EXPECT_TRUE(dialog->isVisible()) << "cancelled save dialog";
    answer = folder.filePath(QStringLiteral("x.txt"));
    QTest::keyClick(dialog->btnOK, Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ground->GetFileName(), folder.filePath(QStringLiteral("x.PDF")));
    EXPECT_TRUE(ground->GetUseSectionName());
    // The 300 that the dialog showed is stored on OK and replaces the 500.
    EXPECT_EQ(collector()->GetPDFResolution(), 300);
}

TEST_F(SectionPDF, TheDefaultFormatIsSavedAndRecalledAtTheFirstActivation)
{
    TSection *ground = section(QStringLiteral("Ground"), 5);
    report::TDrawing drawing;
    {
        // The inner block destroys this dialog, so the second one opens fresh. The format is saved
        // by its own button, without OK.
        auto dialog = open(ground, &drawing);
        QTest::keyClick(dialog->cbDateID, Qt::Key_Space);
        QTest::keyClicks(dialog->edtTextAfter, QStringLiteral("end"));
        QTest::keyClick(dialog->btnSaveFormat, Qt::Key_Space);
    }
    // Switches the section's own flag off, so the checked box can only come from the saved
    // default.
    ground->SetUseDateID(false);
    auto dialog = open(ground, &drawing);
    EXPECT_TRUE(dialog->cbDateID->isChecked());
    EXPECT_EQ(dialog->edtTextAfter->text(), "end");
}

TEST_F(SectionPDF, TheReportGeneratorWritesOnePagePerSectionOfTheJob)
{
    // A folder without libraries, to see what printing does when no generator can be found.
    QTemporaryDir empty;
    ASSERT_TRUE(SetLibraryFolder(empty.path()));
    // Drops the wrappers already made, so that the next GetReference() looks in the new folder.
    // The same step is needed after the folder is changed back.
    FreeLibraryWrappers();
    RegisterDrawingLists();
    auto *paper = static_cast<TReportDrawing *>(domain.GetReportDrawingList()->Add());
    paper->SetText(QStringLiteral("A4 portrait"));
    // A4 at 96 units to the inch. In PDF points that is 794 / 96 * 72 = 595.5, which the MediaBox
    // check below looks for.
    paper->SetWidth(794);
    paper->SetHeight(1123);
    TSection *ground = section(QStringLiteral("Ground"), 0);
    TSection *top = section(QStringLiteral("Top"), 0);
    ground->SetReportDrawing(paper);
    top->SetReportDrawing(paper);
    // The file name is set on the last section of the job, and both pages go into that one file.
    top->SetFileName(folder.filePath(QStringLiteral("Ground and top.PDF")));
    report::TDrawing job;
    frame.PrepareDrawing(job);
    job.OnDrawPicture = [](TSection *, TPagePicture &Picture) {
        Picture = TPagePicture();
        Picture.setBoundingRect(QRect(0, 0, 2481, 3509));
        // The painter ends with the callback, which completes the recording before the picture is
        // used.
        QPainter p(&Picture);
        p.fillRect(QRect(100, 100, 800, 600), Qt::darkGreen);
    };
    TOwned<TSectionList> list = MakeOwned<TSectionList>();
    list->SetPersistent(false);
    list->Add(ground, false);
    list->Add(top, false);
    job.SetSectionList(std::move(list));
    // Printing without a generator reports false instead of throwing, and leaves no file behind.
    EXPECT_FALSE(TRpInterface::GetReference().PrintToFile(&job)) << "no generator in the folder";
    EXPECT_FALSE(QFileInfo::exists(top->GetFileName()));

    ASSERT_TRUE(SetLibraryFolder({}));
    FreeLibraryWrappers();
    EXPECT_TRUE(TRpInterface::GetReference().PrintToFile(&job));
    FreeLibraryWrappers();
    QFile pdf(top->GetFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "A4 pages";
    // The character after "/Page" is part of the search so that the "/Pages" node is not counted.
    // Two sections must give two pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2)
        << bytes.left(2000).toStdString();
}

} // namespace
} // namespace kv::test
