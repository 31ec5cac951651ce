// The log-in window's "Select language": the main data module's nine languages, chosen by mouse
// from the functions menu as a person would, before anybody is logged on.
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"
#include "app/shell/tests/LogOnTestSupport.h"

#include "domain/core/ProcessVariables.h"
#include "platform/ini/IniFiles.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

namespace kv::test {
namespace {

// The main window offers the language menu before the log-on.
class TLanguageHost : public TStubLogOnHost {
public:
    bool CanShowWindow(const QString &Item) override { return Item == QLatin1String("miSelectlanguage"); }
};

class LogOnLanguage : public TProgramFixture {
protected:
    QString locale() const
    {
        return TMemIniFile(ProgramIniFileName()).ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QString());
    }

    // Opens the functions menu by its button, hovers "Select language" and hands its submenu to Inside
    // while both are open; Inside clicks an item or the menus are closed afterwards.
    void withLanguageMenu(TUserIDAndPasswordForm &Form, const std::function<void(QMenu &)> &Inside)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto *functions = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(functions, nullptr);
            QAction *select = nullptr;
            for (QAction *a : functions->actions())
                if (a->text() == QLatin1String("Select language"))
                    select = a;
            ASSERT_NE(select, nullptr);
            QTest::mouseClick(functions, Qt::LeftButton, {}, functions->actionGeometry(select).center());
            static_cast<void>(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != functions; }, 2000));
            auto *languages = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (languages && languages != functions) {
                reached = true;
                Inside(*languages);
            }
            while (QWidget *open = QApplication::activePopupWidget())
                open->close();
        });
        auto *button = Form.findChild<QToolButton *>();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(reached) << "the language submenu did not open";
    }

    TLanguageHost host;
};

TEST_F(LogOnLanguage, ListsTheNineLanguagesAndChoosingGermanWritesItsLocaleRequestsTheRestartAndEndsTheLogOn)
{
    TDMNewMain module;
    TUserIDAndPasswordForm form(host);
    form.show();
    RestartAfterShutDown = false;

    struct TShown {
        QString Caption;
        int Locale;
    };
    const std::vector<TShown> expected{{"&Danish", 6},  {"&Swedish", 29},   {"&Norwegian", 20},
                                       {"&English", 9}, {"&German", 7},     {"&Portuguese", 22},
                                       {"&French", 12}, {"D&utch", 19},     {"Spanis&h", 10}};
    // Cancelled: nothing changes.
    prompt.Answers = {TModalResult::mrCancel};
    withLanguageMenu(form, [&](QMenu &Languages) {
        const QList<QAction *> items = Languages.actions();
        ASSERT_EQ(items.size(), qsizetype(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            QAction *item = items[qsizetype(i)];
            EXPECT_EQ(item->text(), expected[i].Caption);
            // Every language's catalogue lies in the program folder; English is the current one.
            EXPECT_TRUE(item->isEnabled()) << expected[i].Caption.toStdString();
            EXPECT_EQ(item->isEnabled(), TranslationAvailable(expected[i].Locale)) << expected[i].Caption.toStdString();
            EXPECT_EQ(item->isChecked(), expected[i].Locale == EnglishLocale) << expected[i].Caption.toStdString();
        }
        QTest::mouseClick(&Languages, Qt::LeftButton, {}, Languages.actionGeometry(items[4]).center());
    });
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("The program have to be shut down for language change."));
    EXPECT_TRUE(locale().isEmpty());
    EXPECT_FALSE(RestartAfterShutDown);
    EXPECT_TRUE(form.isVisible());

    // Confirmed: German becomes the locale, the restart is requested and German is the checked one.
    prompt.Answers = {TModalResult::mrOk};
    withLanguageMenu(form, [&](QMenu &Languages) {
        QTest::mouseClick(&Languages, Qt::LeftButton, {}, Languages.actionGeometry(Languages.actions()[4]).center());
    });
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(locale(), QStringLiteral("7"));
    EXPECT_TRUE(RestartAfterShutDown);
    // The log-on ends as by Cancel.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    form.show();
    withLanguageMenu(form, [&](QMenu &Languages) {
        for (QAction *item : Languages.actions())
            EXPECT_EQ(item->isChecked(), item->text() == QLatin1String("&German")) << item->text().toStdString();
    });
    RestartAfterShutDown = false;
}

TEST_F(LogOnLanguage, TheCurrentLocaleOfTheIniFileIsTheCheckedOne)
{
    WriteLocale(12);
    TDMNewMain module;
    TUserIDAndPasswordForm form(host);
    form.show();
    withLanguageMenu(form, [&](QMenu &Languages) {
        for (QAction *item : Languages.actions())
            EXPECT_EQ(item->isChecked(), item->text() == QLatin1String("&French")) << item->text().toStdString();
    });
}

} // namespace
} // namespace kv::test
