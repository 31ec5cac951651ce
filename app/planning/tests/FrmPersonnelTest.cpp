// The person and team window, the picture reading and the personnel picker, offscreen on the
// room customer stored on SQLite.

#include "app/planning/FrmPersonnel.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/shell/bases/FrameStdList.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/planning/Personnel.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace kv::test {
namespace {

using planning::TStaffEditor;
using planning::TStaffKind;

// A PNG whose header claims Width x Height and holds no pixels.
QByteArray pngHeaderOnly(quint32 Width, quint32 Height)
{
    // CRC-32 bit by bit, as PNG readers check it: the register starts as all ones, takes each byte
    // into its low end, shifts right eight times and is inverted at the end. A chunk with another
    // sum would count as damaged.
    const auto crc = [](const QByteArray &Data) {
        quint32 c = 0xFFFFFFFFu;
        for (char byte : Data) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG numbers are big-endian, so 30000 (0x7530) becomes 00 00 75 30. The length 4 is given
    // because the leading zero bytes would end a plain C string.
    const auto be = [](quint32 V) {
        const char bytes[] = {char(V >> 24), char(V >> 16), char(V >> 8), char(V)};
        return QByteArray(bytes, 4);
    };
    // The length counts the body alone while the checksum covers type and body, so IEND with its
    // empty body gets length 0 but still a checksum.
    const auto chunk = [&](const char *Type, const QByteArray &Body) {
        const QByteArray typed = QByteArray(Type) + Body;
        return be(quint32(Body.size())) + typed + be(crc(typed));
    };
    // Width, height and five more bytes make the 13 bytes an IHDR body must have. The explicit 5
    // keeps the zeros that a C string would lose.
    const QByteArray ihdr = be(Width) + be(Height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IEND", {});
}

class PersonnelWindowTest : public WorkPlanEditorTest {
protected:
    void TearDown() override
    {
        // The mail test installs an opener that refers to a local of its body, so it is taken out
        // here before the shared teardown runs.
        SetLinkOpener({});
        WorkPlanEditorTest::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(PersonnelWindowTest, PicturesAreReadWithinTheLimitOnly)
{
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngHeaderOnly(30000, 30000));
    // Closed first, so that the buffered bytes are written out when ReadPicture opens the path by
    // itself.
    file.close();
    EXPECT_TRUE(TFormPersonnel::ReadPicture(huge).isNull()) << "refused before decoding";
    const QString small = dir.filePath(QStringLiteral("small.png"));
    QImage(8, 6, QImage::Format_RGB32).save(small);
    EXPECT_EQ(TFormPersonnel::ReadPicture(small).size(), QSize(8, 6));
    EXPECT_TRUE(TFormPersonnel::ReadPicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
    QFile emf(dir.filePath(QStringLiteral("logo.emf")));
    ASSERT_TRUE(emf.open(QIODevice::WriteOnly));
    // These bytes are no metafile, so a picture returned for this name cannot come from decoding
    // the content.
    emf.write("not decoded");
    emf.close();
    EXPECT_FALSE(TFormPersonnel::ReadPicture(emf.fileName()).isNull()) << "a placeholder";

    TFormPersonnel window(TStaffKind::skPerson);
    window.ClearFields();
    window.SetPictureFile(huge);
    EXPECT_FALSE(window.btViewPicture->isEnabled());
    window.SetPictureFile(small);
    EXPECT_TRUE(window.btViewPicture->isEnabled());
    window.ClearPicture();
    EXPECT_TRUE(window.Editor().Field(TStaffEditor::sfPicture).isEmpty());
}

TEST_F(PersonnelWindowTest, TheMailButtonHandsAnEncodedAddressToTheOpener)
{
    QUrl opened;
    // This opener only keeps the address and reports success, so the test starts no mail program.
    SetLinkOpener([&opened](const QUrl &Url) {
        opened = Url;
        return true;
    });
    TFormPersonnel window(TStaffKind::skPerson);
    window.ClearFields();
    // Unencoded, the question mark would begin the mailto query and add a copy recipient; as %3F
    // it stays part of the address.
    QTest::keyClicks(window.Fields[TStaffEditor::sfEMail], QStringLiteral("x?cc=y@z.dk"));
    window.btMail->click();
    EXPECT_EQ(opened.toString(QUrl::FullyEncoded), QStringLiteral("mailto:x%3Fcc=y@z.dk"));
}

TEST_F(PersonnelWindowTest, PageDownSavesAndAsksForTheNextRecord)
{
    auto *person = static_cast<TPersonnel *>(TPDList::GetInstance()->GetPersonnelList()->Add());
    person->SetInits(QStringLiteral("PD"));
    person->SetText(QStringLiteral("Paged"));
    TFormPersonnel window(TStaffKind::skPerson);
    window.SetEditMode(TFormMode::fmUpdate);
    window.ClearFields();
    window.Load(*person);
    window.show();
    EXPECT_FALSE(window.Fields[TStaffEditor::sfID]->isEnabled());
    EXPECT_FALSE(window.cbCustomerRelated->isEnabled()) << "no customer";
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // sendEvent delivers the key at once and to the window itself, whatever has the focus, so the
    // result can be read on the next line.
    QApplication::sendEvent(&window, &down);
    EXPECT_EQ(window.result(), int(QDialog::Accepted));
    EXPECT_EQ(window.Editor().NavigationRequest, 1);

    // The right is lowered before the second window is built and loaded, so its OK button must
    // come up disabled.
    rights->SetLevel(1);
    TFormPersonnel reader(TStaffKind::skTeam);
    reader.SetEditMode(TFormMode::fmUpdate);
    reader.ClearFields();
    reader.Load(*person);
    reader.show();
    EXPECT_FALSE(reader.btOK->isEnabled()) << "no work-planning write right";
}

TEST_F(PersonnelWindowTest, ThePickerReadsNoneWithoutASelection)
{
    for (const char *inits : {"P1", "P2"})
        static_cast<TPersonnel *>(TPDList::GetInstance()->GetPersonnelList()->Add())->SetInits(QLatin1String(inits));
    TFormPersons picker;
    picker.SetSelectionMode();
    picker.SetPersonList(TPDList::GetInstance()->GetPersonnelList());
    picker.SetHeader(QStringLiteral("Select Supervisor(s)"));
    picker.show();
    picker.FramePersons->ClearSelection();
    EXPECT_EQ(picker.FramePersons->btnSelection->text(), QStringLiteral("None"));
    EXPECT_GE(picker.FramePersons->lvList->topLevelItemCount(), 2);
    // Selecting the item in code is enough: the button's text follows the tree's selection, not a
    // mouse click.
    picker.FramePersons->lvList->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(picker.FramePersons->btnSelection->text(), QStringLiteral("Select"));
    EXPECT_EQ(picker.FramePersons->pnHeader->text(), QStringLiteral("Select Supervisor(s)"));
}

} // namespace
} // namespace kv::test
