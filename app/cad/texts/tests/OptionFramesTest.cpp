// The drawing option frames hosted in a bare dialog, driven by clicks and typed names.

#include "app/cad/patterns/FraGrid.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "app/cad/texts/FraDefaultRoomText.h"
#include "app/cad/texts/FraPatterns.h"
#include "app/cad/texts/FraSectionLayout.h"

#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/Sections.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace kv::test {
namespace {

// Places the pattern, section layout and room text set frames one at a time in a plain dialog and
// checks which edits they accept, refuse or correct. Tests fill the domain lists first, store them
// with db.List->Update, and then build a frame that reads them. Names are typed through the tree
// view's real in-place editor by the rename helper. Messages do not open a window: prompt records
// them in Shown and answers with DefaultResult or with the queued Answers. Several checks look at
// the domain object and the row together, since a refused edit must leave both as they were.
class OptionFrames : public TPatternFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines below use the db and prompt it prepares.
        TPatternFixture::SetUp();
        db.VerifyUserDatabase();
        RegisterDrawingLists();
        // Messages that a test does not script are answered with OK.
        prompt.DefaultResult = TModalResult::mrOk;
        host.resize(760, 560);
        layout = new QVBoxLayout(&host);
    }
    void TearDown() override
    {
        // The picture is taken before the base class takes down what the frames show.
        if (const char *folder = std::getenv("KALVORA_PATTERN_SHOTS"))
            host.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/option-frames-%1.png")
                                                                 .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
        TPatternFixture::TearDown();
    }
    // Adding the frame to the layout makes it a child of host, which then owns it.
    template <typename F> F *host_(F *Frame)
    {
        layout->addWidget(Frame);
        host.show();
        // Without an active window QApplication has no focus widget, and rename looks for its
        // editor there.
        QApplication::setActiveWindow(&host);
        return Frame;
    }
    static QStringList rows(QTreeWidget *View, int Column = 0)
    {
        QStringList texts;
        for (int i = 0; i < View->topLevelItemCount(); ++i)
            texts << View->topLevelItem(i)->text(Column);
        return texts;
    }
    // Compares the first column with letter case counting, and returns null when no row matches.
    static QTreeWidgetItem *row(QTreeWidget *View, const QString &Text)
    {
        for (int i = 0; i < View->topLevelItemCount(); ++i)
            if (View->topLevelItem(i)->text(0) == Text)
                return View->topLevelItem(i);
        return nullptr;
    }
    // Types Text as the new caption of Item, as the in-place editor does.
    static void rename(QTreeWidget *View, QTreeWidgetItem *Item, const QString &Text)
    {
        View->setCurrentItem(Item);
        View->editItem(Item, 0);
        // Lets the view finish opening the editor before it is looked for.
        QCoreApplication::processEvents();
        QLineEdit *editor = nullptr;
        // An editor from an earlier rename may still be among the children, so hidden ones are
        // passed over. The line edit that has the focus takes precedence over any found here.
        for (QLineEdit *candidate : View->viewport()->findChildren<QLineEdit *>())
            if (candidate->isVisible() && candidate->parentWidget() == View->viewport())
                editor = candidate;
        if (auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            editor = focused;
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->selectAll();
        // Typing an empty string sends no keys, so the selected text is deleted with Backspace to
        // get an empty name.
        if (Text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the closing of the editor finish, so that the caller sees the final caption.
        QCoreApplication::processEvents();
    }
    void chooseType(TFramePatterns &Frame, TGridType Type)
    {
        // Looks the type up by its data and not by position, because the customer options leave
        // out an entry and the positions shift.
        Frame.ComboBoxType->setCurrentIndex(Frame.ComboBoxType->findData(int(Type)));
    }
    // The new pattern is in the list at once, but reaches the database with the next Update.
    TGrid *addGrid(TGridList &List, TGridType Kind, const QString &Key)
    {
        auto *grid = static_cast<TGrid *>(List.Add());
        grid->SetGridType(Kind);
        grid->SetUserID(Key);
        return grid;
    }

    QDialog host;
    QVBoxLayout *layout = nullptr;
};

TEST_F(OptionFrames, ACustomerPatternOverASystemOneShowsOnceAsC)
{
    addGrid(systemList(), TGridType::gtFloorType, QStringLiteral("WOOD"));
    addGrid(systemList(), TGridType::gtFloorType, QStringLiteral("STONE"));
    // Differs from the system's "WOOD" in letter case alone and must still count as the same ID.
    addGrid(*customer->GetGridList(), TGridType::gtFloorType, QStringLiteral("wood"));
    db.List->Update(nullptr);
    auto *frame = host_(new TFramePatterns(&domain));
    frame->SetSystemGridList(domain.GetSystemGridList());
    // Giving the frame a customer list beside the system list is what turns it into the customer
    // options.
    frame->SetGridList(customer->GetGridList());
    EXPECT_EQ(frame->ComboBoxType->findData(int(TGridType::gtDefault)), -1) << "the customer options lack Default";
    chooseType(*frame, TGridType::gtFloorType);
    const QStringList ids = rows(frame->ListViewGrids), marks = rows(frame->ListViewGrids, 1);
    // Three patterns were added, but "WOOD" and "wood" share one row, so two are left.
    ASSERT_EQ(ids.size(), 2) << ids.join(QStringLiteral(",")).toStdString();
    EXPECT_EQ(ids[ids.indexOf(QStringLiteral("wood"))], QStringLiteral("wood"));
    // The customer's own pattern hides the system one, so the row carries its spelling and the
    // mark C.
    EXPECT_EQ(marks[ids.indexOf(QStringLiteral("wood"))], QStringLiteral("C"));
    EXPECT_EQ(marks[ids.indexOf(QStringLiteral("STONE"))], QStringLiteral("S"));
    // A system pattern cannot be deleted from the customer options.
    frame->ListViewGrids->setCurrentItem(row(frame->ListViewGrids, QStringLiteral("STONE")));
    EXPECT_FALSE(frame->ButtonDelete->isEnabled());
    frame->ListViewGrids->setCurrentItem(row(frame->ListViewGrids, QStringLiteral("wood")));
    EXPECT_TRUE(frame->ButtonDelete->isEnabled());
}

TEST_F(OptionFrames, OneDefaultAndTwoInspectionPatternsAtMost)
{
    auto *frame = host_(new TFramePatterns(&domain));
    frame->SetSystemGridList(domain.GetSystemGridList());
    systemList().GetDefaultGrid();
    chooseType(*frame, TGridType::gtDefault);
    // The combo sends no signal when the type is already the chosen one, so the handler is called
    // directly to fill the rows.
    frame->ComboBoxTypeChange();
    ASSERT_GE(frame->ListViewGrids->topLevelItemCount(), 1);
    EXPECT_FALSE(frame->ButtonAdd->isEnabled());
    EXPECT_FALSE(frame->ButtonDelete->isEnabled());

    chooseType(*frame, TGridType::gtInspection);
    // The loop runs as often as there were rows at the start, so it ends even if a delete is
    // refused; the ASSERT after it then reports the rows left over.
    for (int i = frame->ListViewGrids->topLevelItemCount(); i > 0; --i) {
        frame->ListViewGrids->setCurrentItem(frame->ListViewGrids->topLevelItem(0));
        QTest::mouseClick(frame->ButtonDelete, Qt::LeftButton);
    }
    ASSERT_EQ(frame->ListViewGrids->topLevelItemCount(), 0);
    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    // The first ID is taken by now, so this pattern gets the second one, and the list is full.
    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(rows(frame->ListViewGrids), QStringList({ResourceString("Inspect"), ResourceString("No inspection")}));
    EXPECT_FALSE(frame->ButtonAdd->isEnabled());
    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(frame->ListViewGrids->topLevelItemCount(), 2);
    // Two rows could still hide a doubled ID, so the stored patterns named "Inspect" are counted
    // as well.
    EXPECT_EQ(systemCount(TGridType::gtInspection, ResourceString("Inspect")), 1);
}

TEST_F(OptionFrames, RenamingToAnotherIdIsRefusedButTheSameIdInOtherCasePasses)
{
    TGrid *oak = addGrid(systemList(), TGridType::gtFloorType, QStringLiteral("OAK"));
    addGrid(systemList(), TGridType::gtFloorType, QStringLiteral("ELM"));
    db.List->Update(nullptr);
    auto *frame = host_(new TFramePatterns(&domain));
    frame->SetSystemGridList(domain.GetSystemGridList());
    chooseType(*frame, TGridType::gtFloorType);
    // "elm" clashes with "ELM", since IDs are compared without regard to case.
    rename(frame->ListViewGrids, row(frame->ListViewGrids, QStringLiteral("OAK")), QStringLiteral("elm"));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, ResourceString("ID exists!"));
    EXPECT_EQ(prompt.Shown[0].Caption, ResourceString("Error!"));
    // After the refusal the pattern keeps its ID, and the row goes back to it.
    EXPECT_EQ(oak->GetUserID(), QStringLiteral("OAK"));
    EXPECT_NE(row(frame->ListViewGrids, QStringLiteral("OAK")), nullptr);

    // A pattern must not clash with itself, so its own ID typed again passes without a message.
    rename(frame->ListViewGrids, row(frame->ListViewGrids, QStringLiteral("OAK")), QStringLiteral("OAK"));
    rename(frame->ListViewGrids, row(frame->ListViewGrids, QStringLiteral("OAK")), QStringLiteral("Oak"));
    EXPECT_EQ(prompt.Shown.size(), 1) << "neither its own ID nor a change of case is refused";
    // A change of letter case alone is no change of a user ID in the domain.
    EXPECT_EQ(oak->GetUserID(), QStringLiteral("OAK"));
    // Sorted because the order of the rows is not what is tested. The row shows "OAK" again and
    // not the typed "Oak".
    QStringList ids = rows(frame->ListViewGrids);
    ids.sort();
    EXPECT_EQ(ids, QStringList({QStringLiteral("ELM"), QStringLiteral("OAK")}));
    // A free ID goes through, so the checks above did not simply block all renaming.
    rename(frame->ListViewGrids, row(frame->ListViewGrids, QStringLiteral("OAK")), QStringLiteral("ASH"));
    EXPECT_EQ(oak->GetUserID(), QStringLiteral("ASH"));
}

TEST_F(OptionFrames, AnEmptiedLayoutNameBecomesLayoutOneOrStandardWhenAlone)
{
    auto *frame = host_(new TFrameSectionLayout(&domain));
    TBaseList *layouts = domain.GetSectionLayoutList();
    // The tests start with one layout in the list, which makes it the lone one whose empty name
    // becomes "[Standard]".
    ASSERT_EQ(layouts->GetCount(), 1);
    auto *standard = static_cast<TSectionLayout *>(layouts->GetItem(0));
    rename(frame->ListView, frame->ListView->topLevelItem(0), QString());
    // No other row can be chosen here to make the frame store the name, so it is told to.
    frame->StoreSelected();
    EXPECT_EQ(standard->GetText(), ResourceString("[Standard]"));

    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    ASSERT_EQ(layouts->GetCount(), 2);
    auto *added = static_cast<TSectionLayout *>(layouts->GetItem(1));
    QTreeWidgetItem *item = frame->ListView->currentItem();
    ASSERT_EQ(TFrameSectionLayout::LayoutOf(item), added);
    rename(frame->ListView, item, QString());
    // Moving to another row stores the one being left, and that is when the empty name is
    // replaced.
    frame->ListView->setCurrentItem(row(frame->ListView, ResourceString("[Standard]")));
    EXPECT_EQ(added->GetText(), ResourceString("Layout") + QStringLiteral(" 1"));
    // The replacement name has to come back into the row and not just into the layout.
    EXPECT_EQ(item->text(0), added->GetText());
}

TEST_F(OptionFrames, LayoutControlsKeepTheirRulesAndClosingStoresTheLayout)
{
    auto *standard = static_cast<TSectionLayout *>(domain.GetSectionLayoutList()->GetItem(0));
    // Held by a unique_ptr and not passed to host_, because freeing the frame is the step that
    // stores the layout.
    auto frame = std::make_unique<TFrameSectionLayout>(&domain);
    layout->addWidget(frame.get());
    host.show();
    // The choosers answer at once and ignore the current value they are given.
    frame->ChooseColor = [](QColor) { return std::optional<QColor>(QColor(200, 0, 0)); };
    frame->ChooseFont = [](QFont) { return std::optional<QFont>(QFont(QStringLiteral("Courier"), 14)); };
    // Starts from "No frame", so that the colour button has something to change.
    frame->cbDFrameStyle->setCurrentIndex(0);
    QTest::mouseClick(frame->btnDFrameColor, Qt::LeftButton);
    EXPECT_EQ(frame->cbDFrameStyle->currentIndex(), 1) << "a frame colour turns No frame into Single line";
    QTest::mouseClick(frame->btnDBackColor, Qt::LeftButton);
    EXPECT_TRUE(frame->cbDColorOnOff->isChecked());
    frame->PageControl->setCurrentIndex(1);
    // The placement boxes act as a group in which one is checked: checking 5 unchecks 0, and
    // unchecking 5 falls back to 0.
    QTest::mouseClick(frame->cbPlacements[5], Qt::LeftButton);
    EXPECT_FALSE(frame->cbPlacements[0]->isChecked());
    QTest::mouseClick(frame->cbPlacements[5], Qt::LeftButton);
    EXPECT_TRUE(frame->cbPlacements[0]->isChecked()) << "unchecking the only box checks left-top";
    // Box 4 is the right middle, which is read back from the legend as plRightMiddle below.
    QTest::mouseClick(frame->cbPlacements[4], Qt::LeftButton);
    frame->cbShowID->setChecked(true);
    frame->cbShowText->setChecked(false);
    // ID is the last one shown, so a click that would turn it off has to leave it on.
    QTest::mouseClick(frame->cbShowID, Qt::LeftButton);
    EXPECT_TRUE(frame->cbShowID->isChecked()) << "one of ID and name stays shown";
    QTest::mouseClick(frame->btnHeadFont, Qt::LeftButton);
    EXPECT_EQ(frame->edtHeadFontName->text(), QStringLiteral("Courier"));
    // Writes the controls into the layout; what follows reads the layout without the frame.
    frame.reset();
    TLegendLayout *legend = standard->GetLegendLayout();
    EXPECT_EQ(standard->GetFrameLayout()->GetFrameStyle(), TSectionFrameStyle::sfsSingle);
    EXPECT_TRUE(standard->GetBackgroundLayout()->GetEnabled());
    EXPECT_EQ(legend->GetPlacement(), TPlacement::plRightMiddle);
    EXPECT_TRUE(legend->GetShowID());
    EXPECT_EQ(legend->GetHeaderFont().Name, QStringLiteral("Courier"));
    EXPECT_EQ(legend->GetHeaderFont().Size, 14);
}

TEST_F(OptionFrames, ALayoutOrSetInUseIsNotDeletedAndTheMessageNamesTheUser)
{
    TBaseList *layouts = domain.GetSectionLayoutList();
    auto *used = static_cast<TSectionLayout *>(layouts->Add());
    used->SetText(QStringLiteral("Print A3"));
    // The layout is stored before the section that refers to it is added.
    db.List->Update(nullptr);
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    section->SetText(QStringLiteral("Ground floor"));
    section->SetSectionLayout(used);
    db.List->Update(nullptr);

    auto *layoutFrame = host_(new TFrameSectionLayout(&domain));
    layoutFrame->ListView->setCurrentItem(row(layoutFrame->ListView, QStringLiteral("Print A3")));
    QTest::mouseClick(layoutFrame->ButtonDelete, Qt::LeftButton);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("Ground floor"))) << prompt.Shown[0].Text.toStdString();
    EXPECT_EQ(layouts->GetCount(), 2);
    // Giving up the layout is what makes the second delete succeed, with the same row still
    // chosen.
    section->SetSectionLayout(nullptr);
    db.List->Update(nullptr);
    QTest::mouseClick(layoutFrame->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(layouts->GetCount(), 1);

    TDefaultRoomTextsList *sets = domain.GetDefaultRoomTextsList();
    auto *set = static_cast<TDefaultRoomTexts *>(sets->Add());
    set->SetText(QStringLiteral("Offices"));
    db.List->Update(nullptr);
    customer->SetDefaultRoomTexts(set);
    db.List->Update(nullptr);
    auto *textFrame = host_(new TFrameDefaultRoomText(&domain));
    textFrame->ListView->setCurrentItem(row(textFrame->ListView, QStringLiteral("Offices")));
    // Drops the message about the layout, so that the count below is for the set alone.
    prompt.Shown.clear();
    QTest::mouseClick(textFrame->ButtonDelete, Qt::LeftButton);
    ASSERT_EQ(prompt.Shown.size(), 1);
    // A set is used by a customer and not by a section, so the message must give the customer's
    // name.
    EXPECT_TRUE(prompt.Shown[0].Text.contains(customer->GetText())) << prompt.Shown[0].Text.toStdString();
    EXPECT_NE(row(textFrame->ListView, QStringLiteral("Offices")), nullptr);
    customer->SetDefaultRoomTexts(nullptr);
    // Deleting a free set asks first. The default answer is OK, so the Yes has to be queued.
    prompt.Answers = {TModalResult::mrYes};
    QTest::mouseClick(textFrame->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(row(textFrame->ListView, QStringLiteral("Offices")), nullptr);
}

TEST_F(OptionFrames, AddingASetWithoutFontsOrCancelledAddsNothing)
{
    auto *frame = host_(new TFrameDefaultRoomText(&domain));
    TDefaultRoomTextsList *sets = domain.GetDefaultRoomTextsList();
    const int before = sets->GetCount();
    TSystemFontList *fonts = domain.GetSystemFontList();
    // The refusal can be tried when the domain has no font yet. The branch then adds one, so the
    // steps below are not stopped by the same message.
    if (fonts->GetCount() == 0) {
        QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_EQ(prompt.Shown[0].Text, ResourceString("There are no default font defined!"));
        fonts->Add();
        db.List->Update(nullptr);
        prompt.Shown.clear();
    }
    // Stands in for the set's dialog; false means that it was cancelled, and the set must not stay
    // in the list.
    frame->EditSet = [](TDefaultRoomTexts *) { return false; };
    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(sets->GetCount(), before);
    frame->EditSet = [](TDefaultRoomTexts *Set) {
        Set->SetText(QStringLiteral("Wards"));
        return true;
    };
    QTest::mouseClick(frame->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(sets->GetCount(), before + 1);
    // The name given while editing must show in the new row.
    EXPECT_NE(row(frame->ListView, QStringLiteral("Wards")), nullptr);
}

} // namespace
} // namespace kv::test
