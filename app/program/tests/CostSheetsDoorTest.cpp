// The Economy menu through the program's doors, on a new database: "Salaries ..." opens the salary
// list on the global list, a salary added there with mouse and keys reaches the SQLite user
// database and is listed again after a new start.
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

QString plain(QString Text)
{
    Text.remove(QLatin1Char('&'));
    return Text.trimmed();
}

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
        EXPECT_EQ(pending, 0) << "a window the test waited for never came";
        TProgramFixture::TearDown();
    }
    // Runs Script on the next modal window in front once its own loop shows it; the script closes it.
    void whenShown(std::function<void(QWidget &)> Script)
    {
        ++pending;
        QPointer<QWidget> before = QApplication::activeModalWidget();
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, before, Script] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || window == before || !window->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            --pending;
            QPointer<QWidget> guard(window);
            QTest::qWait(20);
            Script(*window);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                ADD_FAILURE() << "left open: " << window->windowTitle().toStdString();
                if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                    dialog->reject();
            }
        });
        poll->start();
    }
    // A menu path of the main window's bar, clicked item by item.
    static void menu(TMainForm &Form, const QStringList &Path)
    {
        QMenuBar *bar = Form.menuBar();
        QMenu *open = nullptr;
        for (const QString &item : Path) {
            QAction *hit = nullptr;
            for (QAction *a : open ? open->actions() : bar->actions())
                if (a->isVisible() && plain(a->text()) == item)
                    hit = a;
            ASSERT_NE(hit, nullptr) << item.toStdString();
            ASSERT_TRUE(hit->isEnabled()) << item.toStdString();
            if (!open)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(hit).center());
            else
                QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(hit).center());
            if (QMenu *sub = hit->menu()) {
                ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000)) << item.toStdString();
                open = sub;
            }
        }
    }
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
        for (QLabel *l : Window.findChildren<QLabel *>())
            if (l->isVisible() && plain(l->text()) == Caption)
                if (auto *edit = qobject_cast<QLineEdit *>(l->buddy()))
                    return edit;
        ADD_FAILURE() << "no field " << Caption.toStdString();
        return nullptr;
    }
    static void type(QLineEdit *Edit, const QString &Text)
    {
        ASSERT_NE(Edit, nullptr);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(4, Edit->height() / 2));
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
    }
    static QStringList rows(QWidget &Window)
    {
        QStringList out;
        if (auto *list = Window.findChild<QTreeWidget *>(QStringLiteral("lvList")))
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1) +
                           QLatin1Char(' ') + list->topLevelItem(i)->text(2);
        return out;
    }
    int salaryRows(const QString &ID)
    {
        TSqliteConnection users(QStringLiteral("SalaryCheck"));
        users.Open(QDir(dataFolder()).filePath(QStringLiteral("UserDB")));
        TSqliteStatement s(users, QStringLiteral("SELECT COUNT(*) FROM \"Salary\" WHERE \"ID\" = ?"));
        s.BindAll({ID});
        return s.Step() ? int(s.ColumnInt64(0)) : -1;
    }

    int pending = 0;
};

TEST_F(CostSheetsDoor, TheSalariesCommandOpensTheGlobalListAndAnAddedSalaryStays)
{
    QString caption;
    start([&](TMainForm &Form) {
        whenShown([&](QWidget &List) {
            caption = List.windowTitle();
            whenShown([&](QWidget &Dialog) {
                type(field(Dialog, QStringLiteral("ID")), QStringLiteral("S9"));
                type(field(Dialog, QStringLiteral("Name")), QStringLiteral("Night cleaner"));
                type(field(Dialog, QStringLiteral("Cost")), QStringLiteral("310"));
                QTest::mouseClick(button(Dialog, QStringLiteral("OK")), Qt::LeftButton);
            });
            QTest::mouseClick(button(List, QStringLiteral("Add")), Qt::LeftButton);
            EXPECT_EQ(rows(List), QStringList{"S9 Night cleaner 310.00"});
            QTest::mouseClick(button(List, QStringLiteral("Close")), Qt::LeftButton);
        });
        menu(Form, {QStringLiteral("Economy"), QStringLiteral("Salaries ...")});
    });
    EXPECT_EQ(caption, QStringLiteral("Salaries"));
    EXPECT_EQ(salaryRows(QStringLiteral("S9")), 1);

    QStringList again;
    start([&](TMainForm &Form) {
        whenShown([&](QWidget &List) {
            again = rows(List);
            QTest::mouseClick(button(List, QStringLiteral("Close")), Qt::LeftButton);
        });
        menu(Form, {QStringLiteral("Economy"), QStringLiteral("Salaries ...")});
    });
    EXPECT_EQ(again, QStringList{"S9 Night cleaner 310.00"});
}

} // namespace
} // namespace kv::test
