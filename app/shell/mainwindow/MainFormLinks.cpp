// The current customer's documents and image folders and the focused level's images, from the
// link buttons of the key-info page: a folder opens, or is picked and stored as the customer's
// link (relative to the customer database's folder where it lies inside it); the level's images
// are listed and the ones that are safe to open are handed to the desktop.
//
// Links and image names come from the shared database and from imports: a link only ever opens
// as a folder, and an image only when it is a readable, not executable picture inside the
// resolved image folder.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/LevelImages.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace kv {

namespace {

// A resolved link that is still relative names a folder below Base, never one below the
// program's working folder.
QString belowBase(const QString &Base, const QString &Folder)
{
    if (Folder.isEmpty() || QDir::isAbsolutePath(Folder))
        return Folder;
    return QDir::cleanPath(QDir(Base).absoluteFilePath(Folder));
}

// The nearest existing folder at or above Folder; empty when even its root is gone.
QString nearestExistingFolder(QString Folder)
{
    while (!Folder.isEmpty() && !IsAFolderAndExists(Folder)) {
        const QString parent = QDir::cleanPath(QFileInfo(Folder + QStringLiteral("/..")).absoluteFilePath());
        Folder = parent == QDir::cleanPath(Folder) ? QString() : parent;
    }
    return Folder;
}

} // namespace

void TMainForm::OpenCustomerFolder(bool Choose) { openCustomerLinkFolder(false, Choose); }

void TMainForm::OpenCustomerImageFolder(bool Choose) { openCustomerLinkFolder(true, Choose); }

void TMainForm::openCustomerLinkFolder(bool Image, bool Choose)
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer)
        return;
    ICollector *collector = m_pd->GetCollector();
    const QString base = collector ? QDir::cleanPath(collector->GetDataPath()) : QString();
    const QString link = Image ? customer->GetImageFolderLink() : customer->GetFolderLink();
    const QString caption = Image ? ResourceString("Select a directory for customers images/pictures")
                                  : ResourceString("Select a directory for customers documents");
    bool ask = Choose;
    QString prompt = caption;
    if (!Choose) {
        const bool found = link.trimmed().isEmpty() || (QDir::isAbsolutePath(link) && IsAFolderAndExists(link))
                           || IsAFolderAndExists(base + QLatin1Char('/') + link);
        if (!found) {
            ask = true;
            prompt += QStringLiteral("\r\n")
                      + ResourceString("The previous selected directory NO LONGER EXISTS!\r\n( # )").replace(QLatin1Char('#'), link);
        }
    }
    const QString resolved = Image ? customer->ImageFolderLinkLong(base, QStringLiteral("[xxx]"))
                                   : customer->FolderLinkLong(base, QStringLiteral("[xxx]"));
    const QString folder = nearestExistingFolder(belowBase(base, resolved));
    if (!ask) {
        if (IsAFolderAndExists(folder))
            StdFunctions().OpenFolder(folder);
        return;
    }
    const QString chosen = FolderChooser ? FolderChooser(prompt, folder)
                                         : QFileDialog::getExistingDirectory(this, prompt, folder, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    const QString stored = FolderToLink(base, chosen);
    if (Image)
        customer->SetImageFolderLink(stored);
    else
        customer->SetFolderLink(stored);
    StdFunctions().OpenFolder(chosen);
}

QStringList TMainForm::levelImageLines(TLevel *Level, QStringList *Openable)
{
    TCustomer *customer = GetCurrentCustomer();
    TLevelImageList *images = Level ? Level->GetLevelImageList() : nullptr;
    if (!customer || !images)
        return {};
    ICollector *collector = m_pd->GetCollector();
    const QString base = collector ? QDir::cleanPath(collector->GetDataPath()) : QString();
    const QString folder = belowBase(base, customer->ImageFolderLinkLong(base, QStringLiteral("[xxx]")));
    const QString inside = IsAFolderAndExists(folder) ? QFileInfo(folder).canonicalFilePath() + QLatin1Char('/') : QString();
    QStringList lines;
    for (int i = 0; i < images->GetCount(); ++i) {
        TLevelImage *image = images->GetItems(i);
        if (!image)
            continue;
        const QString link = image->GetImageLink();
        QString name = link;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo file(QDir(folder).filePath(name));
        const QString path = file.canonicalFilePath();
        // Inside the folder after every symbolic link, a plain readable picture, never a program.
        const bool safe = !inside.isEmpty() && !name.isEmpty() && !path.isEmpty() && path.startsWith(inside) && file.isFile()
                          && file.isReadable() && !file.isExecutable() && QImageReader(path).canRead();
        lines << (safe ? QStringLiteral("[OK] ") : QStringLiteral("[??] ")) + link;
        if (safe && Openable)
            *Openable << path;
    }
    return lines;
}

void TMainForm::ListLevelImages(TLevel *Level)
{
    const QStringList lines = levelImageLines(Level, nullptr);
    if (!lines.isEmpty())
        MessageDlg(lines.join(QStringLiteral("\r\n")), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void TMainForm::ShowLevelImages(TLevel *Level)
{
    QStringList openable;
    const QStringList lines = levelImageLines(Level, &openable);
    if (!lines.isEmpty())
        MessageDlg(lines.join(QStringLiteral("\r\n")), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    for (const QString &file : openable)
        ExecuteLink(file, false);
}

void TMainForm::sbQuickLinkClick()
{
    TLevel *level = GetCurrentLevel();
    if (!level || !GetCurrentCustomer())
        return;
    QAction *command = nullptr;
    if (level->GetLevelType() == TLevelType::ltCustomer) {
        UpdateCustomerActions();
        command = MenuAction(QStringLiteral("acCustomerOptions"));
    } else if ((command = MenuAction(QStringLiteral("acObjectDetails")))) {
        command->setEnabled(CanShowObjectDetails());
    }
    if (command && command->isEnabled())
        command->trigger();
}

} // namespace kv
