// The main window's layout commands and shortcuts on the stored tree of TTreeFixture: the three
// tree widths and the header's double click, the search box's places and its placeholder, the
// calculation-kind marks that lead to the basis models, the customer options opened on a page
// and the bulk print.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/properties/PropertyPages.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/mainwindow/DMNewMain.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>

namespace kv::test {
namespace {

// A basis-model list that records what was asked of it and which data page showed then.
class TFakeModelFrame : public TFrameStdList {
public:
    TFakeModelFrame(QWidget *Parent, std::vector<QString> &Log, std::function<QString()> Page)
        : TFrameStdList(QStringLiteral("FakeModels"), Parent), m_log(Log), m_page(std::move(Page))
    {
    }
    void EditItem() override { m_log.push_back(QStringLiteral("edit on ") + m_page()); }
    void NewItem() override {}

private:
    std::vector<QString> &m_log;
    std::function<QString()> m_page;
};

struct TFakeMasterData : IMasterDataEditors {
    std::vector<QString> Log;
    std::function<QString()> Page;
    TFrameStdList *CreateListFrame(const QString &ClassName, QWidget *Parent) override
    {
        Log.push_back(QStringLiteral("frame ") + ClassName);
        return new TFakeModelFrame(Parent, Log, Page);
    }
    void FillListFrame(TFrameStdList &, const QString &, TBasisSet *, TCustomer *) override {}
    void EditSelectedAreaSimpleCalc(TFrameStdList &) override { Log.push_back(QStringLiteral("area and simple on ") + Page()); }
};

struct TFakeOptions : ISettingsDialogs {
    std::vector<int> Opened;
    int StartPage = -1;
    void SetCustomerOptionsStartPage(int Entry) override { StartPage = Entry; }
    bool EditCustomerOptions(QWidget *, TCustomer &) override
    {
        Opened.push_back(StartPage);
        return false;
    }
};

struct TFakeReports : IReportGenerator {
    std::vector<std::pair<int, bool>> Printed;
    bool Print(int Kind, TObject *, bool Flag) override
    {
        Printed.emplace_back(Kind, Flag);
        return true;
    }
};

class LayoutCommands : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        installDoors = [this](TMainForm &Form) {
            InstallPropertyPages(Form);
            auto master = std::make_unique<TFakeMasterData>();
            masterData = master.get();
            masterData->Page = [&Form] { return Form.PageControl_Data()->currentWidget()->objectName(); };
            Form.Doors().MasterData = std::move(master);
            auto settings = std::make_unique<TFakeOptions>();
            options = settings.get();
            Form.Doors().Settings = std::move(settings);
            auto reports = std::make_unique<TFakeReports>();
            printed = reports.get();
            Form.Doors().Reports = std::move(reports);
        };
    }
    QWidget *treePanel() const { return form->findChild<QWidget *>(QStringLiteral("pnTreeView")); }
    QLabel *header() const { return form->findChild<QLabel *>(QStringLiteral("Panel_Header_MainData")); }
    QLineEdit *searchEdit() const { return form->findChild<QLineEdit *>(QStringLiteral("edSearch")); }
    QWidget *arrows() const { return form->findChild<QWidget *>(QStringLiteral("UpDownSearch")); }
    // The window as it stands, where KALVORA_SHOT_DIR names a folder for pictures.
    void shot(const char *Name) const
    {
        if (const QByteArray folder = qgetenv("KALVORA_SHOT_DIR"); !folder.isEmpty())
            form->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(Name));
    }
    void doubleClickHeader() { QTest::mouseDClick(header(), Qt::LeftButton, {}, QPoint(10, header()->height() / 2)); }

    TFakeMasterData *masterData = nullptr;
    TFakeOptions *options = nullptr;
    TFakeReports *printed = nullptr;
};

TEST_F(LayoutCommands, TheWidthCommandsAndTheHeadersDoubleClickSetTheTreePanel)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Room for the widest panel beside the pages.
                  Form.resize(std::max(1200, Form.minimumSizeHint().width()), 700);
                  QCoreApplication::processEvents();
                  const auto width = [&] { return treePanel()->width(); };
                  const std::pair<const char *, int> commands[] = {{"acSizeA", 284}, {"acSizeB", 366}, {"acSizeC", 542}};
                  for (const auto &[name, expected] : commands) {
                      Form.MenuAction(QString::fromLatin1(name))->trigger();
                      EXPECT_EQ(width(), expected) << name;
                      EXPECT_EQ(header()->property("Tag").toInt(), expected) << name;
                      shot((std::string(name) + ".png").c_str());
                      // Only the command of the width shown is checked when the View menu opens.
                      emit Form.MenuAction(QStringLiteral("miView"))->menu()->aboutToShow();
                      for (const auto &[other, w] : commands)
                          EXPECT_EQ(Form.MenuAction(QString::fromLatin1(other))->isChecked(), w == expected) << name << " " << other;
                  }

                  // From 366 the double clicks cycle 542, 284, 366.
                  Form.MenuAction(QStringLiteral("acSizeB"))->trigger();
                  for (int expected : {542, 284, 366, 542}) {
                      doubleClickHeader();
                      EXPECT_EQ(width(), expected);
                  }

                  // A panel its constraints hold at 500 stores 500, and the cycle starts again at 366.
                  treePanel()->setMaximumWidth(500);
                  Form.MenuAction(QStringLiteral("acSizeC"))->trigger();
                  EXPECT_EQ(width(), 500);
                  EXPECT_EQ(header()->property("Tag").toInt(), 500);
                  doubleClickHeader();
                  EXPECT_EQ(width(), 366);
                  treePanel()->setMaximumWidth(QWIDGETSIZE_MAX);
              }),
              0);
}

TEST_F(LayoutCommands, TheSearchBoxPlacesItsArrowsAndPutsItsPlaceholderBack)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  const QString placeholder = QStringLiteral("[Enter search string here]");
                  QWidget *box = Form.findChild<QWidget *>(QStringLiteral("panelSearch"));
                  // Closed at start: no height, the placeholder as the edit's own grey text.
                  EXPECT_FALSE(box->isVisible());
                  EXPECT_EQ(searchEdit()->text(), placeholder);
                  EXPECT_TRUE(searchEdit()->placeholderText().isEmpty());
                  EXPECT_FALSE(arrows()->isEnabled());
                  const QColor grey = searchEdit()->palette().color(QPalette::Text);

                  Form.imgSearch1Click();
                  QCoreApplication::processEvents();
                  EXPECT_TRUE(box->isVisible());
                  EXPECT_EQ(box->height(), 17);
                  EXPECT_FALSE(Form.findChild<QWidget *>(QStringLiteral("imgSearch1"))->isVisible());
                  EXPECT_TRUE(searchEdit()->hasFocus());
                  EXPECT_EQ(searchEdit()->selectedText(), placeholder);

                  // The arrows' place and the edit's width follow the box's width.
                  struct TPlace {
                      int Box, Arrows, Edit;
                  };
                  for (const TPlace &c : {TPlace{190, 155, 128}, TPlace{150, 115, 88}, TPlace{290, 205, 178}}) {
                      box->resize(c.Box, box->height());
                      QCoreApplication::processEvents();
                      EXPECT_EQ(arrows()->x(), c.Arrows) << c.Box;
                      EXPECT_EQ(searchEdit()->width(), c.Edit) << c.Box;
                  }

                  // A typed key replaces the placeholder: blue text, arrows on; typing stops at 20.
                  QTest::keyClicks(searchEdit(), QStringLiteral("office"));
                  EXPECT_EQ(searchEdit()->text(), QStringLiteral("office"));
                  shot("search.png");
                  EXPECT_TRUE(arrows()->isEnabled());
                  EXPECT_NE(searchEdit()->palette().color(QPalette::Text), grey);
                  QTest::keyClicks(searchEdit(), QStringLiteral("-and-all-the-rooms-beyond"));
                  EXPECT_EQ(searchEdit()->text().size(), 20);

                  // Deleting it all brings the placeholder back at once, selected, grey, arrows off.
                  QTest::keyClick(searchEdit(), Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClick(searchEdit(), Qt::Key_Backspace);
                  EXPECT_EQ(searchEdit()->text(), placeholder);
                  EXPECT_EQ(searchEdit()->selectedText(), placeholder);
                  shot("search-cleared.png");
                  EXPECT_EQ(searchEdit()->palette().color(QPalette::Text), grey);
                  EXPECT_FALSE(arrows()->isEnabled());

                  // Blanks alone count as empty when the edit is left.
                  QTest::keyClicks(searchEdit(), QStringLiteral("  "));
                  Form.MainTree()->setFocus();
                  EXPECT_EQ(searchEdit()->text(), placeholder);

                  // Closing moves the focus from the edit to the tree and shows the header's icon again.
                  searchEdit()->setFocus();
                  QTest::mouseClick(Form.findChild<QWidget *>(QStringLiteral("imgSearch2")), Qt::LeftButton);
                  EXPECT_FALSE(box->isVisible());
                  EXPECT_TRUE(Form.MainTree()->hasFocus());
                  EXPECT_TRUE(Form.findChild<QWidget *>(QStringLiteral("imgSearch1"))->isVisible());
              }),
              0);
}

TEST_F(LayoutCommands, TheAreaMarksPutTheBasisModelsInPlaceBehindTheShownPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({room(floor1, QStringLiteral("R1"))});
                  QWidget *drawing = Form.Page(QStringLiteral("TabSheet_CAD"));
                  Form.PageControl_Data()->setCurrentWidget(drawing);
                  QCoreApplication::processEvents();
                  masterData->Log.clear();
                  auto *area = Form.findChild<QLabel *>(QStringLiteral("pnAreaBasedTime"));
                  ASSERT_NE(area, nullptr);
                  QTest::mouseClick(area, Qt::LeftButton);
                  EXPECT_EQ(masterData->Log,
                            (std::vector<QString>{QStringLiteral("frame TFrameBasisModels"), QStringLiteral("area and simple on TabSheet_CAD")}));
                  EXPECT_EQ(Form.PageControl_Data()->currentWidget(), drawing);
                  EXPECT_EQ(Form.PageControl_KeyFigures()->currentWidget(), Form.Page(QStringLiteral("tsBasisModelsEtc")));

                  // "Area based" edits the selected model in the list put in place again.
                  masterData->Log.clear();
                  QTest::mouseClick(Form.findChild<QLabel *>(QStringLiteral("pnM2Based")), Qt::LeftButton);
                  EXPECT_EQ(masterData->Log,
                            (std::vector<QString>{QStringLiteral("frame TFrameBasisModels"), QStringLiteral("edit on TabSheet_CAD")}));
              }),
              0);
}

TEST_F(LayoutCommands, TheObjectMarksAndTheQuickLinkOpenTheObjectDetailsWhereTheyMayOpen)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  QStringList dialogs;
                  Form.ModalRunner = [&](QDialog &Dialog) {
                      dialogs << QString::fromLatin1(Dialog.metaObject()->className());
                      return int(QDialog::Rejected);
                  };
                  const auto click = [&](const char *Name) {
                      QWidget *w = Form.findChild<QWidget *>(QLatin1String(Name));
                      ASSERT_NE(w, nullptr) << Name;
                      ASSERT_TRUE(w->isVisible()) << Name;
                      QTest::mouseClick(w, Qt::LeftButton);
                  };
                  select({room(floor1, QStringLiteral("R1"))});
                  Form.Doors().PropertyPages->RefreshLevelProperties(true);
                  for (const char *mark : {"pnObjBasedTime", "pnObjectsOnLevel", "sbQuickLink"})
                      click(mark);
                  EXPECT_EQ(dialogs.size(), 3) << dialogs.join(QLatin1Char(' ')).toStdString();
                  // Not above the customer parts: the customer's marks open nothing.
                  dialogs.clear();
                  select({customer});
                  Form.Doors().PropertyPages->RefreshLevelProperties(true);
                  click("pnObjectsOnLevel");
                  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char(' ')).toStdString();
              }),
              0);
}

TEST_F(LayoutCommands, SettingsEntriesOpenTheCustomerOptionsOnTheirPageAndBulkPrintPrintsToPDF)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({customer});
                  QMenu *plans = Form.PlanTypePopup();
                  ASSERT_FALSE(plans->actions().isEmpty());
                  QAction *settings = plans->actions().last();
                  EXPECT_EQ(settings->text(), QStringLiteral("Settings"));
                  settings->trigger();
                  QMenu *departments = DMNewMain()->pmDepartments();
                  QAction *names = departments->actions().last();
                  EXPECT_EQ(names->text(), QStringLiteral("Department Type Name Settings"));
                  names->trigger();
                  EXPECT_EQ(options->Opened, (std::vector<int>{8, 12}));

                  // Bulk print follows the selection of the focused control, off the drawing page.
                  QAction *bulk = Form.MenuAction(QStringLiteral("acPrintPDFBulk"));
                  ASSERT_NE(bulk, nullptr);
                  EXPECT_EQ(bulk->statusTip(), QStringLiteral("Print selected list items to individual PDF files"));
                  Form.MainTree()->setFocus();
                  Form.acPrintPDFBulkUpdate();
                  ASSERT_TRUE(bulk->isEnabled());
                  bulk->trigger();
                  EXPECT_EQ(printed->Printed, (std::vector<std::pair<int, bool>>{{0, true}}));
                  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                  // On the drawing page the action keeps its state and prints nothing.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  bulk->setEnabled(true);
                  Form.acPrintPDFBulkUpdate();
                  EXPECT_TRUE(bulk->isEnabled());
                  bulk->trigger();
                  EXPECT_EQ(printed->Printed.size(), 1u);
              }),
              0);
}

} // namespace
} // namespace kv::test
