// The Economy menu through the program's doors, on a new database: "Salaries ..." opens the salary
// list on the global list, a salary added there with mouse and keys reaches the SQLite user
// database and is listed again after a new start.
#include "app/program/ProgramDoors.h"
#include "app/program/tests/ProgramMenus.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "app/sheets/SheetTexts.h"
#include "domain/planning/SheetCosts.h"

namespace kv::test {
namespace {

// Starts the program with its doors installed and works its modal windows through scripts. A
// script is queued with whenShown before the click that opens its window, because that click does
// not return until the window closes.
class CostSheetsDoor : public TProgramFixture {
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
        // A script that never ran also never checked its expectations, so without this count the
        // test could pass although the window failed to open.
        EXPECT_EQ(pending, 0) << "a window the test waited for never came";
        TProgramFixture::TearDown();
    }
    // Runs Script on the next modal window in front once its own loop shows it; the script closes it.
    void whenShown(std::function<void(QWidget &)> Script)
    {
        ++pending;
        // The window in front now is not the awaited one: a script queued from inside a dialog
        // waits for the next window above it. The QPointer turns null if that window is destroyed,
        // so a new one at the same address is not taken for it.
        QPointer<QWidget> before = QApplication::activeModalWidget();
        // A timer is used because the modal window's own event loop keeps delivering timeouts
        // while the code that opened it is blocked.
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, before, Script] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || window == before || !window->isVisible())
                return;
            // Stopped before the wait and the script below, since both run events and another
            // timeout would start the script a second time. The timer is deleted later because
            // this code runs inside its own signal.
            poll->stop();
            poll->deleteLater();
            --pending;
            // The script normally closes the window, which may destroy it; the guard tells that
            // apart from a window left open.
            QPointer<QWidget> guard(window);
            QTest::qWait(20);
            Script(*window);
            // A window still in front is reported and, if it is a dialog, rejected, so that its
            // loop ends and the test can go on to fail instead of hanging.
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                ADD_FAILURE() << "left open: " << window->windowTitle().toStdString();
                if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                    dialog->reject();
            }
        });
        poll->start();
    }
    // A menu path of the main window's bar, clicked item by item.
    static void menu(TMainForm &Form, const QStringList &Path) { ClickMenuPath(Form.menuBar(), Path); }
    static QPushButton *button(QWidget &Window, const QString &Caption)
    {
        for (QPushButton *b : Window.findChildren<QPushButton *>())
            if (b->isVisible() && plain(b->text()) == Caption)
                return b;
        ADD_FAILURE() << "no button " << Caption.toStdString();
        return nullptr;
    }
    // The edit right of the caption (its buddy).
    static QLineEdit *field(QWidget &Window, const QString &Caption)
    {
        // A label with the right caption but no line edit as its buddy is passed over and the
        // search goes on.
        for (QLabel *l : Window.findChildren<QLabel *>())
            if (l->isVisible() && plain(l->text()) == Caption)
                if (auto *edit = qobject_cast<QLineEdit *>(l->buddy()))
                    return edit;
        ADD_FAILURE() << "no field " << Caption.toStdString();
        return nullptr;
    }
    static void type(QLineEdit *Edit, const QString &Text)
    {
        // The assertion leaves only this helper; the calling script carries on after the recorded
        // failure.
        ASSERT_NE(Edit, nullptr);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(4, Edit->height() / 2));
        // Selects the old text so that the typed text replaces it; otherwise it would be inserted
        // where the click put the cursor.
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
    }
    static QStringList rows(QWidget &Window)
    {
        // Each row is its first three columns joined by blanks, such as "S9 Night cleaner 310.00".
        // A window without the list gives an empty result, which the comparisons then report.
        QStringList out;
        if (auto *list = Window.findChild<QTreeWidget *>(QStringLiteral("lvList")))
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1) +
                           QLatin1Char(' ') + list->topLevelItem(i)->text(2);
        return out;
    }
    int salaryRows(const QString &ID)
    {
        // Reads the user database through a connection of its own, so the answer comes from what
        // was stored and not from the program's objects. COUNT gives a row even when nothing
        // matches: 0 means no such salary, -1 that the query returned no row.
        TSqliteConnection users(QStringLiteral("SalaryCheck"));
        users.Open(QDir(dataFolder()).filePath(QStringLiteral("UserDB")));
        TSqliteStatement s(users, QStringLiteral("SELECT COUNT(*) FROM \"Salary\" WHERE \"ID\" = ?"));
        s.BindAll({ID});
        return s.Step() ? int(s.ColumnInt64(0)) : -1;
    }

    // Scripts queued by whenShown whose window has not come yet.
    int pending = 0;
};

TEST_F(CostSheetsDoor, TheSalariesCommandOpensTheGlobalListAndAnAddedSalaryStays)
{
    QString caption;
    start([&](TMainForm &Form) {
        whenShown([&](QWidget &List) {
            caption = List.windowTitle();
            // Queued before "Add" is clicked. That click returns once the dialog has closed, so
            // the rows can be read straight after it.
            whenShown([&](QWidget &Dialog) {
                type(field(Dialog, QStringLiteral("ID")), QStringLiteral("S9"));
                type(field(Dialog, QStringLiteral("Name")), QStringLiteral("Night cleaner"));
                type(field(Dialog, QStringLiteral("Cost")), QStringLiteral("310"));
                QTest::mouseClick(button(Dialog, QStringLiteral("OK")), Qt::LeftButton);
            });
            QTest::mouseClick(button(List, QStringLiteral("Add")), Qt::LeftButton);
            // The cost typed as 310 is listed with two decimals.
            EXPECT_EQ(rows(List), QStringList{"S9 Night cleaner 310.00"});
            QTest::mouseClick(button(List, QStringLiteral("Close")), Qt::LeftButton);
        });
        menu(Form, {QStringLiteral("Economy"), QStringLiteral("Salaries ...")});
    });
    EXPECT_EQ(caption, QStringLiteral("Salaries"));
    EXPECT_EQ(salaryRows(QStringLiteral("S9")), 1);

    QStringList again;
    // The second start builds the program anew on the same data, so the row listed now has to come
    // from the database.
    start([&](TMainForm &Form) {
        whenShown([&](QWidget &List) {
            again = rows(List);
            QTest::mouseClick(button(List, QStringLiteral("Close")), Qt::LeftButton);
        });
        menu(Form, {QStringLiteral("Economy"), QStringLiteral("Salaries ...")});
    });
    EXPECT_EQ(again, QStringList{"S9 Night cleaner 310.00"});
}


// The "Economy" page at the root: the master system sheets with their summed result fields, the
// splitter that refuses a place too high up, a new master sheet made by "Edit sheet" before its
// editor opens, and the frame freed when the page goes.
TEST_F(CostSheetsDoor, TheEconomyPageSumsTheSelectedSheetsAndEditSheetMakesTheNewOneFirst)
{
    start([&](TMainForm &Form) {
        TBaseList &systemSheets = *Form.PD().GetMasterSystemSheetList();

        // Both sheets get a cell tied to TOTAL, while OWN is used by sheet B alone; this gives one
        // field to sum and one to show as it is.
        auto *total = static_cast<TResultField *>(Form.PD().GetResultFieldList()->Add());
        total->SetUserID(QStringLiteral("TOTAL"));
        total->SetText(QStringLiteral("Total"));
        auto *own = static_cast<TResultField *>(Form.PD().GetResultFieldList()->Add());
        own->SetUserID(QStringLiteral("OWN"));
        own->SetText(QStringLiteral("Own"));
        const std::pair<const char *, double> sheets[] = {{"A", 1234.5}, {"B", 10.25}};
        for (const auto &[id, value] : sheets) {
            auto *master = static_cast<TMasterCustomSheet *>(systemSheets.Add());
            master->SetUserID(QLatin1String(id));
            master->SetText(QStringLiteral("Template ") + QLatin1String(id));
            master->GetSheetList()->GetCount(); // makes sheet "1"
            TSheet &sheet = *master->GetSheetList()->GetItems(0);
            sheets::StoreCellText(sheet, {2, 2, QString::number(value), QStringLiteral("N 0.0"), false, total});
            if (QLatin1String(id) == QLatin1String("B"))
                sheets::StoreCellText(sheet, {2, 3, QStringLiteral("7"), QStringLiteral("N 0.000"), false, own});
        }
        Form.MenuAction(QStringLiteral("acSheets"))->trigger();
        // Held by a QPointer so that the last check can see the frame being destroyed.
        QPointer<TFrameStdList> frame = Form.SheetsFrame();
        ASSERT_TRUE(frame);
        auto *list = frame->findChild<QTreeWidget *>(QStringLiteral("lvList"));
        auto *results = frame->findChild<QTreeWidget *>(QStringLiteral("lvResultField"));
        ASSERT_TRUE(list && results);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Auto create"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("No"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        // Ctrl adds the second sheet to the selection; a plain click would replace the first and
        // leave nothing to sum.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->topLevelItem(1)).center());
        QStringList shown;
        for (int i = 0; i < results->topLevelItemCount(); ++i)
            shown << results->topLevelItem(i)->text(0) + QLatin1Char(' ') + results->topLevelItem(i)->text(2);
        // One TOTAL row summed; a field of one sheet keeps its own text.
        EXPECT_EQ(shown, (QStringList{"OWN 7.000", "TOTAL 1,244.75"}));

        // A splitter dragged to 150 pixels from the top stays where it was.
        auto *splitter = frame->findChild<QWidget *>(QStringLiteral("paResize"));
        ASSERT_NE(splitter, nullptr);
        const int top = splitter->y();
        QWidget *back = splitter->parentWidget();
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 2));
        // The event is built by hand so that it carries the held left button. The target is 150 in
        // the parent's coordinates and has to be mapped into the splitter's own: with the splitter
        // at 400 it becomes -250.
        QMouseEvent move(QEvent::MouseMove, splitter->mapFrom(back, QPoint(10, 150)), splitter->mapToGlobal(splitter->mapFrom(back, QPoint(10, 150))),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(splitter, &move);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, splitter->mapFrom(back, QPoint(10, 150)));
        EXPECT_EQ(splitter->y(), top);

        // "Edit sheet" in a new master-sheet dialog stores the master sheet before the editor opens.
        QString editorStatus;
        int listedWhileEditing = 0;
        whenShown([&](QWidget &Dialog) {
            type(field(Dialog, QStringLiteral("ID")), QStringLiteral("NEW"));
            type(field(Dialog, QStringLiteral("Name")), QStringLiteral("New template"));
            whenShown([&](QWidget &Editor) {
                // Counted while the editor is open, since a count taken afterwards could not tell
                // whether the sheet was stored before or after editing.
                listedWhileEditing = systemSheets.GetCount();
                if (auto *status = Editor.findChild<QLabel *>(QStringLiteral("sbPanel2")))
                    editorStatus = status->text();
                Editor.close();
            });
            QTest::mouseClick(button(Dialog, QStringLiteral("Edit sheet")), Qt::LeftButton);
            EXPECT_TRUE(Dialog.isVisible()); // the dialog stays open
            QTest::mouseClick(button(Dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        });
        QTest::mouseClick(button(*frame, QStringLiteral("Add")), Qt::LeftButton);
        EXPECT_EQ(editorStatus, QStringLiteral("System sheet"));
        // Two sheets from the set-up and the new one: "Cancel" in the dialog does not take back
        // what "Edit sheet" has stored.
        EXPECT_EQ(systemSheets.GetCount(), 3);
        EXPECT_EQ(list->findItems(QStringLiteral("NEW"), Qt::MatchExactly, 0).size(), 1);
        EXPECT_EQ(listedWhileEditing, 3);

        // Leaving the page frees the frame.
        Form.PageControl_Data()->setCurrentIndex(0);
        // Checked with no event processing in between, so the frame has to be gone by the time the
        // page change returns.
        EXPECT_FALSE(frame);
    });
}

} // namespace
} // namespace kv::test
