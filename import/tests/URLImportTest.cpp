// The import via URLs against a local HTTP server: the chooser's buttons, headers and stored
// selection, and the import dialog in URL mode fetching only the documents of the chosen fields,
// in the order of their types, with a failing document marked on its line.
#include "import/engine/FrmImportProgress.h"
#include "import/engine/FrmImportViaURLs.h"
#include "import/tests/ImportFixture.h"

#include "app/components/values/CategoryButtons.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/collector/ICollector.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using components::TButtonPlace;
using components::TCategoryButtons;

const char *const kRooms =
    "<?xml version='1.0' encoding='UTF-8'?>\n<rows>\n"
    "<ren_areas_netto_export id='1' kode='12-34-0007' navn='Nyt kontor' areal='99' perimeter='1' kat='' mslink='4711' "
    "lok='01__A1234XYZ' a='' b=''/>\n"
    "<ren_areas_netto_export id='2' kode='12-34-0008' navn='Låst nyt' areal='99' perimeter='1' kat='' mslink='4712' "
    "lok='01__A1234XYZ' a='' b=''/>\n"
    "<ren_areas_netto_export id='3' kode='12-34-0010' navn='Samme' areal='99' perimeter='1' kat='' mslink='4713' "
    "lok='01__A1234XYZ' a='' b=''/>\n</rows>\n";
const char *const kDrawings = "<rows><ren_nettoshapes_export id='1' shape='4711' s='1' x='10' y='20' l='1'/></rows>";

// Serves a folder on 127.0.0.1 as python's http.server does, on a free port; its request log is
// kept.
class TLocalServer {
public:
    explicit TLocalServer(const QString &Folder)
    {
        m_process.setProgram(QStringLiteral("python3"));
        m_process.setArguments({QStringLiteral("-c"),
                                QStringLiteral("import http.server,os,sys\n"
                                               "os.chdir(sys.argv[1])\n"
                                               "s=http.server.ThreadingHTTPServer(('127.0.0.1',0),http.server.SimpleHTTPRequestHandler)\n"
                                               "print(s.server_address[1],flush=True)\n"
                                               "s.serve_forever()\n"),
                                Folder});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (m_process.waitForReadyRead(10000))
            m_port = QString::fromLatin1(m_process.readLine()).trimmed().toInt();
    }
    ~TLocalServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString URL(const char *Path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(QLatin1String(Path)); }
    int Port() const { return m_port; }
    // The paths asked for since the last call.
    QStringList Requests()
    {
        QStringList paths;
        m_process.waitForReadyRead(500);
        for (const QString &line : QString::fromLatin1(m_process.readAll()).split(QLatin1Char('\n')))
            if (const qsizetype get = line.indexOf(QLatin1String("\"GET /")); get >= 0)
                paths.append(line.mid(get + 6, line.indexOf(QLatin1Char(' '), get + 5) - get - 6));
        return paths;
    }

private:
    QProcess m_process;
    int m_port = 0;
};

class URLImport : public ImportFixture {
protected:
    URLImport()
    {
        write("rooms.xml", kRooms);
        write("drawings.xml", kDrawings);
        prompt.DefaultResult = TModalResult::mrOk;
    }
    void write(const char *Name, const char *Content)
    {
        QFile file(documents.filePath(QLatin1String(Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
    }
    void setURL(const char *Name, const QString &URL)
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(regkeys::ExternalImport, true));
        registry.WriteString(QLatin1String(Name), URL);
    }
    // The customer 01 with building A1234, floor XYZ and the rooms the documents name.
    void premises()
    {
        run({Record("20", {{0, "01"}, {2, "Kunde"}}), Record("21", {{0, "01"}, {1, "A1234"}, {2, "Hus"}}),
             Record("22", {{0, "01"}, {1, "A1234"}, {2, "XYZ"}, {3, "Sal"}}),
             Record("23", {{0, "01"}, {1, "A1234"}, {2, "XYZ"}, {3, "0007"}, {5, "Gammelt"}, {13, "5"}}),
             Record("23", {{0, "01"}, {1, "A1234"}, {2, "XYZ"}, {3, "0008"}, {5, "Låst"}, {13, "5"}}),
             Record("23", {{0, "01"}, {1, "A1234"}, {2, "XYZ"}, {3, "0010"}, {5, "Samme"}, {13, "5"}})});
        list.Lines.clear();
    }
    TLevel *room(const char *ID)
    {
        TLevel *floor = domain->GetLevelList()->Find(QStringLiteral("01"))->GetLevelList()->Find(QStringLiteral("A1234"))
                            ->GetLevelList()->Find(QStringLiteral("XYZ"));
        return floor->GetLevelList()->Find(QLatin1String(ID));
    }
    static void clickButton(TCategoryButtons &Buttons, const char *Caption)
    {
        const TButtonPlace place = Buttons.FindCaption(QLatin1String(Caption));
        ASSERT_TRUE(place.IsValid()) << Caption;
        Buttons.ScrollIntoView(place);
        QTest::mouseClick(Buttons.viewport(), Qt::LeftButton, {}, Buttons.ButtonRect(place).center());
    }
    static void clickHeader(TCategoryButtons &Buttons, int Category)
    {
        QTest::mouseClick(Buttons.viewport(), Qt::LeftButton, {}, Buttons.HeaderRect(Category).center());
    }
    // Answers the chooser once it is shown: Steps on its buttons, then Start.
    void whenChooserShown(std::function<void(TFormImportViaURLs &)> Steps)
    {
        QTimer::singleShot(10, [this, Steps] {
            auto *chooser = qobject_cast<TFormImportViaURLs *>(QApplication::activeModalWidget());
            if (!chooser) {
                whenChooserShown(Steps);
                return;
            }
            Steps(*chooser);
            for (QPushButton *button : chooser->findChildren<QPushButton *>())
                if (button->text() == QLatin1String("&Start"))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
    }
    // Runs the URL selection of a dialog with the chooser answered by Steps; the URL lines.
    QString select(TFormImportProgress &Dialog, std::function<void(TFormImportViaURLs &)> Steps)
    {
        whenChooserShown(std::move(Steps));
        Dialog.LoadURLSelection();
        return Dialog.URLInfo()->toPlainText();
    }

    QTemporaryDir home;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json")))};
    QTemporaryDir documents;
    TLocalServer server{documents.path()};
};

TEST_F(URLImport, RoomNameAloneFetchesTheRoomsAndRenamesOnlyWhatMayBeWritten)
{
    ASSERT_GT(server.Port(), 0);
    setURL("URLRooms", server.URL("rooms.xml"));
    setURL("URLDrawings", server.URL("drawings.xml"));
    premises();
    room("0008")->SetLockState(true);
    for (const char *id : {"0007", "0008", "0010"})
        room(id)->SetWorkState(TWorkState::wsNone);
    preload.Db.List->Update(nullptr);

    InstallImportURLSelection();
    TFormImportProgress dialog(TImportMode::imURL);
    const QString info = select(dialog, [](TFormImportViaURLs &Chooser) {
        clickButton(*Chooser.DataFields(), "Room name");
    });
    ImportURLSelection() = nullptr;
    EXPECT_EQ(info, QStringLiteral("Rooms"));
    EXPECT_EQ(server.Requests(), (QStringList{QStringLiteral("rooms.xml"), QStringLiteral("rooms.xml")}));
    QPushButton *start = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->objectName() == QLatin1String("bitbtnStart"))
            start = button;
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    preload.Db.List->Update(nullptr);

    EXPECT_EQ(room("0007")->GetText(), QStringLiteral("Nyt kontor"));
    EXPECT_DOUBLE_EQ(room("0007")->GetAreaNetto(), 5);
    EXPECT_EQ(room("0007")->GetWorkState(), TWorkState::wsChanged);
    EXPECT_EQ(room("0008")->GetText(), QStringLiteral("Låst"));
    EXPECT_EQ(room("0010")->GetWorkState(), TWorkState::wsReviewed);
}

TEST_F(URLImport, DrawingsAloneFindNoRoomsAndAFailingDocumentIsMarked)
{
    ASSERT_GT(server.Port(), 0);
    setURL("URLRooms", server.URL("rooms.xml"));
    setURL("URLDrawings", server.URL("drawings.xml"));
    setURL("URLBasisModels", server.URL("missing.xml"));
    InstallImportURLSelection();
    {
        TFormImportProgress dialog(TImportMode::imURL);
        const QString info = select(dialog, [](TFormImportViaURLs &Chooser) {
            clickButton(*Chooser.DataFields(), "Drawing data");
        });
        EXPECT_EQ(info, URLImportTypeCaption(TURLImportType::uitDrawings));
        EXPECT_EQ(server.Requests(), (QStringList{QStringLiteral("drawings.xml"), QStringLiteral("drawings.xml")}));
        EXPECT_TRUE(dialog.ImportList().Lines.isEmpty());
    }
    // The chooser comes back with "Drawing data" still selected; the rooms are fetched before the
    // outlines that need them, and the failing document is marked while the others load.
    TFormImportProgress dialog(TImportMode::imURL);
    const QString info = select(dialog, [](TFormImportViaURLs &Chooser) {
        EXPECT_TRUE(Chooser.IsFieldSelected(TURLTempFieldDef::utDrawing_DrawingData));
        clickButton(*Chooser.DataFields(), "Basismodel ID");
        clickButton(*Chooser.DataFields(), "Room ID");
    });
    ImportURLSelection() = nullptr;
    EXPECT_EQ(info.toStdString(), (URLImportTypeCaption(TURLImportType::uitBasisModels) + QStringLiteral(" (ERROR)\n") +
                                   URLImportTypeCaption(TURLImportType::uitRooms) + QLatin1Char('\n') +
                                   URLImportTypeCaption(TURLImportType::uitDrawings)).toStdString());
    const QStringList &lines = dialog.ImportList().Lines;
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.back().startsWith(QLatin1String("26\t01\tA1234\tXYZ\t0007\t2\t1\t2")));
}

TEST_F(URLImport, WithoutURLsEveryCategoryIsMissingAndNothingIsSelected)
{
    InstallImportURLSelection();
    TFormImportProgress dialog(TImportMode::imURL);
    QStringList captions;
    const QString info = select(dialog, [&captions](TFormImportViaURLs &Chooser) {
        for (int category = 0; category < Chooser.DataFields()->CategoryCount(); ++category)
            captions.append(Chooser.DataFields()->CategoryCaption(category));
        for (QPushButton *button : Chooser.findChildren<QPushButton *>())
            if (button->text() == QLatin1String("S&elect all"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    ImportURLSelection() = nullptr;
    ASSERT_EQ(captions.size(), 7);
    for (const QString &caption : captions)
        EXPECT_TRUE(caption.endsWith(QLatin1String("  (Missing URL-address!)"))) << caption.toStdString();
    EXPECT_EQ(info, QStringLiteral("Nothing selected"));
}

TEST_F(URLImport, HeadersToggleTheirCategoryAndTheSelectionIsKept)
{
    {
        TFormImportViaURLs chooser(nullptr);
        chooser.show();
        QApplication::processEvents();
        TCategoryButtons &buttons = *chooser.DataFields();
        const auto roomsSelected = [&buttons] {
            int selected = 0;
            for (int i = 0; i < buttons.ButtonCount(5); ++i)
                selected += buttons.Button({5, i}).ImageIndex == 1;
            return selected;
        };
        ASSERT_EQ(buttons.ButtonCount(5), 7);
        clickHeader(buttons, 5);
        EXPECT_EQ(roomsSelected(), 7);
        clickHeader(buttons, 5);
        EXPECT_EQ(roomsSelected(), 0);
        clickHeader(buttons, 5);
        clickButton(buttons, "Perimeter");
        EXPECT_EQ(roomsSelected(), 6);
        clickHeader(buttons, 5);
        EXPECT_EQ(roomsSelected(), 7);

        chooser.SetSelectedFields(5);
        chooser.hide();
    }
    TFormImportViaURLs chooser(nullptr);
    chooser.show();
    QApplication::processEvents();
    EXPECT_EQ(chooser.GetSelectedFields(),
              (TURLTempFieldDefs{TURLTempFieldDef::utBasisModel_ID, TURLTempFieldDef::utCustomer_ID}));
    chooser.hide();
}

} // namespace
} // namespace kv::test
