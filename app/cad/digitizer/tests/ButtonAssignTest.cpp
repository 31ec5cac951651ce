// The button-assignment dialog as the options page opens it: the user points at a row, presses a
// puck button, and OK stores the codes and restarts the digitizer with them.
#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/FrmDigitizerButtonAssign.h"
#include "app/cad/digitizer/tests/DigitizerFixture.h"
#include "app/shell/SystemAndDatabaseOptions.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

class ButtonAssign : public DigitizerFixture {
protected:
    void SetUp() override
    {
        DigitizerFixture::SetUp();
        // The machine's serial devices stay untouched: the ports name nothing.
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(DigitizerPortKey(), true));
        for (const char *port : {"COM1", "COM2"})
            registry.WriteString(QString::fromLatin1(port), dir.filePath(QStringLiteral("no-such-tty")));
        activeProfile(TComPort::cpCOM1).SetName(QStringLiteral("Other"));
        TDigitizerProfile &p = activeProfile(TComPort::cpCOM2);
        p.SetButton(5, 32);
        TSystemOptionsServices s;
        s.System = &settings;
        s.Digitizer = &door;
        s.CanWriteSystemSettings = [] { return true; };
        form = std::make_unique<TSystemAndDatabaseOptionsForm>(std::move(s));
        form->OpenOnDigitizerSettings();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        for (QPushButton *b : form->Page(TSystemAndDatabaseOptionsForm::DigitizerPage)->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Set digitizer buttons"))
                setButtons = b;
        ASSERT_NE(setButtons, nullptr);
        // Opened on the digitizer settings, the window shows them once it is up.
        QTest::qWait(100);
        ASSERT_TRUE(setButtons->isVisible());
        ASSERT_TRUE(form->ProfileList()->isVisible());
    }
    void TearDown() override
    {
        form.reset();
        DigitizerFixture::TearDown();
    }
    // Clicks a row of the profile list.
    void clickRow(int Row)
    {
        QTreeWidget *list = form->ProfileList();
        const QRect at = list->visualItemRect(list->topLevelItem(Row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    }

    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TDigitizerDoor door;
    std::unique_ptr<TSystemAndDatabaseOptionsForm> form;
    QPushButton *setButtons = nullptr;
};

TEST_F(ButtonAssign, APuckButtonPressedOverARowIsStoredWithOK)
{
    // Only the active profile's row offers the assignment.
    clickRow(0);
    EXPECT_FALSE(setButtons->isEnabled());
    clickRow(1);
    ASSERT_TRUE(setButtons->isEnabled());

    // The tablet speaks Microgrid ASCII, whose button field can say 16.
    CAD_DigitizerInput().CAD_DigitizerProtocol = TProtocol::UIOF_A;
    CAD_DigitizerInput().Receiver.SetProtocol(TProtocol::UIOF_A, false);
    QString seen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TFrDigitizerButtonAssign *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = dialog->windowTitle();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->RowLabel(5)->text(), QStringLiteral("32"));
        // A press with no row under the mouse changes nothing.
        for (const char c : QByteArray(" 01234, 05678,1600\r"))
            ReceiveSerialByte(std::uint8_t(c));
        QLabel *row3 = dialog->RowLabel(3);
        QTest::mouseMove(dialog->windowHandle(), row3->mapTo(dialog, row3->rect().center()));
        EXPECT_EQ(dialog->HoveredRow(), 3);
        for (const char c : QByteArray(" 01234, 05678,1700\r 01234, 05678,1600\r"))
            ReceiveSerialByte(std::uint8_t(c));
        seen += QLatin1Char('|') + dialog->RowLabel(3)->text();
        // A row that holds no integer stores its button's default.
        dialog->RowLabel(2)->setText(QStringLiteral("?"));
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(setButtons, Qt::LeftButton);
    EXPECT_EQ(seen, QStringLiteral("Digitizer button assigning|16"));
    EXPECT_EQ(CAD_DigitizerInput().DigitizerButtonAssignForm, nullptr);

    const TDigitizerProfile &p = *settings.GetDigitizerProfiles()->GetItem(1);
    EXPECT_EQ(p.GetButton3_ZoomIn(), 16);
    EXPECT_EQ(p.GetButton2_Right(), 2);
    EXPECT_EQ(p.GetButton1_Left(), 1);
    EXPECT_EQ(p.GetButton5(), 32);
    // "Select" twice: the profile stays the active one, is stored and goes to the digitizer.
    EXPECT_EQ(settings.GetDigitizerProfiles()->ActiveIndex(), 1);
    EXPECT_EQ(settings.Saves, 2);
    EXPECT_EQ(CAD_Engine().Digitizer.ButtonCodes[2], 16);
}

TEST_F(ButtonAssign, CancelStoresNothing)
{
    clickRow(1);
    QTimer::singleShot(0, [] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            static_cast<TFrDigitizerButtonAssign *>(dialog)->RowLabel(1)->setText(QStringLiteral("64"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    QTest::mouseClick(setButtons, Qt::LeftButton);
    EXPECT_EQ(settings.GetDigitizerProfiles()->GetItem(1)->GetButton1_Left(), 1);
    EXPECT_EQ(settings.Saves, 0);
    // The dialog refuses a profile that is not in the list.
    TFrDigitizerButtonAssign dialog(*settings.GetDigitizerProfiles());
    EXPECT_FALSE(dialog.SelectProfile(2));
    EXPECT_TRUE(dialog.SelectProfile(1));
}

} // namespace
} // namespace kv::test
