// The key-info page's link buttons on the main window, over the calculable customer on the
// program's own database, with temporary folders and a recording desktop opener: a chosen folder
// is stored empty, relative or absolute and opens; a stored link opens without a question, a
// deleted one asks from its nearest parent; a level's images are listed "[OK] " or "[??] " and only
// readable pictures inside the image folder that are no programs are opened.
#include "app/properties/tests/PagesFixture.h"

#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/quality/LevelImages.h"
#include "platform/rtl/ScopeGuard.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

namespace kv::test {
namespace {

// Takes the place of the real settings dialogs: it counts each request for the customer options
// and answers false at once, so no dialog waits for input during a test.
struct TRecordedOptions : ISettingsDialogs {
    int Opened = 0;
    bool EditCustomerOptions(QWidget *, TCustomer &) override
    {
        ++Opened;
        return false;
    }
};

// Each test does its work in the lambda passed to start and calls prepare first, because base,
// cust and the chooser are only set up there. The buttons are then driven by mouse events, and the
// results are read from the recorded lists and from the customer itself.
class KeyInfoLinks : public TPagesFixture {
protected:
    void SetUp() override
    {
        TPagesFixture::SetUp();
        // Only stored here; the body runs when it is called with a form, so options stays null
        // until then.
        installDoors = [this](TMainForm &Form) {
            InstallPropertyPages(Form);
            auto settings = std::make_unique<TRecordedOptions>();
            // The plain pointer has to be taken before the move, which leaves settings empty. The
            // form's doors own the object afterwards, so options may only be used while they still
            // hold it.
            options = settings.get();
            Form.Doors().Settings = std::move(settings);
        };
        // Records the local path instead of starting a desktop program, and returns true so the
        // caller sees a successful open. Paths are cleaned here and in asOpened alike, so that
        // both sides compare as plain text.
        SetLinkOpener([this](const QUrl &Url) {
            opened << QDir::cleanPath(Url.toLocalFile());
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is taken out before the fixture goes away.
        SetLinkOpener(nullptr);
        TPagesFixture::TearDown();
    }
    // The window with the customer shown and its key-info page in front; the chooser answers Next.
    void prepare(TMainForm &Form)
    {
        // The customer must be built before the tree is shown and before the lookup of "CU" below.
        buildCustomer(Form);
        showTree();
        Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
        Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_KeyInfo")));
        // An empty next plays the user's cancel. Caption and start folder are appended together,
        // so asked and starts have the same length and matching indexes.
        Form.FolderChooser = [this](const QString &Caption, const QString &Start) {
            asked << Caption;
            starts << Start;
            return next;
        };
        base = QDir::cleanPath(TCollectorFactory::Existing()->GetDataPath());
        // The cast is unchecked: the item with the ID "CU" has to be the customer that
        // buildCustomer made.
        cust = static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("CU")));
        select(cust);
        // Lets events queued by the selection run before a test touches the buttons.
        QCoreApplication::processEvents();
    }
    // Finds the button by its object name; a name without a matching child gives null.
    QToolButton *button(const char *Name) const { return form->findChild<QToolButton *>(QString::fromLatin1(Name)); }
    static void rightPress(QWidget *Button)
    {
        QTest::mousePress(Button, Qt::RightButton);
        QTest::mouseRelease(Button, Qt::RightButton);
    }
    // The folder as the opener receives it.
    static QString asOpened(const QString &Folder) { return QDir::cleanPath(Folder); }
    // The information boxes shown since the last call.
    QStringList boxesSince()
    {
        // The recorded boxes are never removed, so seenBoxes marks how far they have been read.
        // With three boxes shown and seenBoxes at 2, only the third is returned and the mark moves
        // to 3. Calling this and ignoring the result skips whatever was shown before.
        QStringList texts;
        for (qsizetype i = seenBoxes; i < prompt.Shown.size(); ++i)
            texts << prompt.Shown[i].Text;
        seenBoxes = prompt.Shown.size();
        return texts;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    static void writeImage(const QString &Path)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(Path, "PNG")) << Path.toStdString();
    }

    // Not owned; it points into the form's doors.
    TRecordedOptions *options = nullptr;
    // Paths and box texts compared as one text, which a failure shows.
    static std::string text(const QStringList &List) { return List.join(QStringLiteral(" | ")).toStdString(); }
    QStringList opened, asked, starts;
    QString next, base;
    TCustomer *cust = nullptr;
    qsizetype seenBoxes = 0;
};

TEST_F(KeyInfoLinks, AChosenFolderIsStoredEmptyRelativeOrAbsoluteAndOpens)
{
    // Declared outside the lambda so that the folder still exists for as long as start runs.
    QTemporaryDir elsewhere;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Docs/Sub")));
                  struct TCase {
                      QString Chosen, Stored;
                  };
                  // The three ways a choice is stored: the database folder itself becomes an empty
                  // link, base/Docs/Sub below it becomes "Docs/Sub", and a folder outside it keeps
                  // its absolute path.
                  const TCase cases[] = {{base, QString()},
                                         {base + QStringLiteral("/Docs/Sub"), QStringLiteral("Docs/Sub")},
                                         {elsewhere.path(), elsewhere.path()}};
                  for (const TCase &c : cases) {
                      // Cleared for each case, so exactly one opened folder is expected. The
                      // captions keep adding up, which is why only the last one is checked.
                      opened.clear();
                      next = c.Chosen;
                      // The right button asks even though the current link leads to an existing
                      // folder.
                      rightPress(button("sbFolderLink"));
                      // If nothing was asked, value(-1) yields an empty string, so the check fails
                      // instead of reading out of bounds.
                      EXPECT_EQ(asked.value(asked.size() - 1), QStringLiteral("Select a directory for customers documents"));
                      EXPECT_EQ(cust->GetFolderLink(), c.Stored) << c.Chosen.toStdString();
                      EXPECT_EQ(text(opened), text(QStringList{asOpened(c.Chosen)})) << c.Chosen.toStdString();
                  }
                  // The image folder is chosen the same way with its own caption and link; the
                  // documents link stays.
                  next = base + QStringLiteral("/Docs");
                  rightPress(button("sbImageFolderLink"));
                  EXPECT_EQ(asked.value(asked.size() - 1), QStringLiteral("Select a directory for customers images/pictures"));
                  EXPECT_EQ(cust->GetImageFolderLink(), QStringLiteral("Docs"));
                  // Still the link from the last case of the loop above.
                  EXPECT_EQ(cust->GetFolderLink(), elsewhere.path());
                  // Cancel stores and opens nothing.
                  opened.clear();
                  next.clear();
                  rightPress(button("sbFolderLink"));
                  EXPECT_EQ(cust->GetFolderLink(), elsewhere.path());
                  EXPECT_TRUE(opened.isEmpty());
              }),
              0);
}

TEST_F(KeyInfoLinks, AStoredLinkOpensAtOnceAndADeletedOneAsksFromItsNearestParent)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Docs/Sub")));
                  cust->SetFolderLink(QStringLiteral("Docs/Sub"));
                  QTest::mouseClick(button("sbFolderLink"), Qt::LeftButton);
                  EXPECT_TRUE(asked.isEmpty());
                  EXPECT_EQ(text(opened), text(QStringList{asOpened(base + QStringLiteral("/Docs/Sub"))}));

                  // An empty link is the database folder itself.
                  opened.clear();
                  cust->SetFolderLink(QString());
                  QTest::mouseClick(button("sbFolderLink"), Qt::LeftButton);
                  EXPECT_TRUE(asked.isEmpty());
                  EXPECT_EQ(text(opened), text(QStringList{asOpened(base)}));

                  // Deleted: the question names the link and starts below the database folder.
                  opened.clear();
                  cust->SetFolderLink(QStringLiteral("Docs/Sub"));
                  // rmdir removes only the empty Sub. Docs remains, so it is the nearest existing
                  // parent and the expected start folder.
                  ASSERT_TRUE(QDir(base).rmdir(QStringLiteral("Docs/Sub")));
                  next = base + QStringLiteral("/Docs");
                  QTest::mouseClick(button("sbFolderLink"), Qt::LeftButton);
                  // Exactly one, since the two clicks before asked nothing. It must stop here on a
                  // mismatch because the next lines index the lists.
                  ASSERT_EQ(asked.size(), 1);
                  EXPECT_EQ(asked[0], QStringLiteral("Select a directory for customers documents\r\n"
                                                     "The previous selected directory NO LONGER EXISTS!\r\n( Docs/Sub )"));
                  EXPECT_EQ(starts[0], base + QStringLiteral("/Docs"));
                  EXPECT_EQ(cust->GetFolderLink(), QStringLiteral("Docs"));
                  EXPECT_EQ(text(opened), text(QStringList{asOpened(base + QStringLiteral("/Docs"))}));

                  // A gone absolute folder starts in its nearest existing parent as well.
                  QTemporaryDir gone;
                  // Neither a nor b is ever created, so the search has to climb two levels, to the
                  // temporary folder itself.
                  const QString lost = gone.path() + QStringLiteral("/a/b");
                  cust->SetFolderLink(lost);
                  next.clear();
                  QTest::mouseClick(button("sbFolderLink"), Qt::LeftButton);
                  ASSERT_EQ(starts.size(), 2);
                  EXPECT_EQ(starts[1], QDir::cleanPath(gone.path()));
                  // asked[1] exists because the chooser fills both lists in step and starts was
                  // just checked.
                  EXPECT_TRUE(asked[1].endsWith(QStringLiteral("( ") + lost + QStringLiteral(" )")));
              }),
              0);
}

TEST_F(KeyInfoLinks, TheLevelsImagesAreListedAndOnlySafePicturesOpen)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Photos")));
                  const QString photos = base + QStringLiteral("/Photos");
                  cust->SetImageFolderLink(QStringLiteral("Photos"));
                  for (const char *name : {"a.png", "b.png", "run.png"})
                      writeImage(photos + QLatin1Char('/') + QLatin1String(name));
                  // A valid picture one level above Photos, so its place alone can rule it out.
                  writeImage(base + QStringLiteral("/outside.png"));
                  QFile program(photos + QStringLiteral("/run.png"));
                  // run.png is also a valid picture inside the folder; the execute permission is
                  // what makes it count as a program.
                  ASSERT_TRUE(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
                  // The links belong to the level, while the folder they are resolved against is
                  // set on the customer.
                  TLevel *level = room(0);
                  for (const char *link : {"a.png", "missing.png", "b.png", "../outside.png", "run.png"}) {
                      auto *image = static_cast<TLevelImage *>(level->GetLevelImageList()->Add());
                      image->SetImageLink(QLatin1String(link));
                  }
                  // Selected only after the links were added, so the page is filled with them
                  // present.
                  select(level);
                  QCoreApplication::processEvents();
                  ASSERT_TRUE(button("sbShowImages")->isVisible());
                  // Saves a picture of the window only if the variable is set; no check depends on
                  // it.
                  if (const QByteArray folder = qgetenv("KALVORA_SHOT_DIR"); !folder.isEmpty())
                      Form.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/keyinfo-links.png"));
                  const QString list = QStringLiteral("[OK] a.png\r\n[??] missing.png\r\n[OK] b.png\r\n[??] ../outside.png\r\n[??] run.png");
                  const QStringList pictures{photos + QStringLiteral("/a.png"), photos + QStringLiteral("/b.png")};
                  // Skips boxes shown so far, so the next call returns only those of the click.
                  boxesSince();

                  QTest::mouseClick(button("sbShowImages"), Qt::LeftButton);
                  EXPECT_EQ(text(boxesSince()), text(QStringList{list}));
                  EXPECT_EQ(text(opened), text(pictures));

                  // The right button only lists them.
                  opened.clear();
                  rightPress(button("sbShowImages"));
                  EXPECT_EQ(text(boxesSince()), text(QStringList{list}));
                  EXPECT_TRUE(opened.isEmpty());

                  // "Show Related Images" does what the button does, and only where there are images.
                  emit Form.MenuAction(QStringLiteral("miView"))->menu()->aboutToShow();
                  QAction *pictureAction = Form.MenuAction(QStringLiteral("acShowPictures"));
                  ASSERT_TRUE(pictureAction->isEnabled());
                  EXPECT_EQ(pictureAction->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F12));
                  // opened is still empty from the right click, so both pictures must come from
                  // this trigger.
                  pictureAction->trigger();
                  EXPECT_EQ(text(boxesSince()), text(QStringList{list}));
                  EXPECT_EQ(text(opened), text(pictures));

                  // A left click on the image-folder button lists the images, then opens the folder.
                  opened.clear();
                  QTest::mouseClick(button("sbImageFolderLink"), Qt::LeftButton);
                  EXPECT_EQ(text(boxesSince()), text(QStringList{list}));
                  // Three entries in a fixed order: a.png, b.png, then the folder. It exists, so
                  // no question is asked.
                  EXPECT_EQ(text(opened), text(pictures + QStringList{asOpened(photos)}));
                  EXPECT_TRUE(asked.isEmpty());

                  // This room was given no images.
                  select(room(1));
                  // The menu is not really opened; the signal is sent by hand so that the action
                  // is updated for the new selection before its state is read.
                  emit Form.MenuAction(QStringLiteral("miView"))->menu()->aboutToShow();
                  EXPECT_FALSE(pictureAction->isEnabled());
              }),
              0);
}

TEST_F(KeyInfoLinks, TheQuickLinkOpensTheCustomerOptionsOnACustomer)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  // prepare has left the customer selected, which is the state this button is
                  // tested in.
                  ASSERT_TRUE(button("sbQuickLink")->isEnabled());
                  QTest::mouseClick(button("sbQuickLink"), Qt::LeftButton);
                  EXPECT_EQ(options->Opened, 1);
              }),
              0);
}

} // namespace
} // namespace kv::test
