#include "persistence/collector/CollectorPrompts.h"

#include "platform/ui/Ports.h"

namespace kv {

bool UpdateDatabaseQuestion(const QString &DataFolder, const QString &BackupFolder)
{
    const QString lf = QStringLiteral("\n\r");
    QString text = QStringList{QStringLiteral("Data in directory:"), QStringLiteral("#s#"), QString(),
                               QStringLiteral("is from an older version of Kalvora."),
                               QStringLiteral("The data will be updated to the required version."), QString(),
                               QStringLiteral("To prevent any errors from occuring, be sure that you have a backup of this data."),
                               QStringLiteral("Do not continue before you are sure !!"), QString(),
                               QStringLiteral("Kalvora will also try to create a backup,"),
                               QStringLiteral("The backup will be placed in"), QStringLiteral("#d#"), QString(),
                               QStringLiteral("BUT DO NOT USE THIS AS THE ONLY BACKUP !!"),
                               QStringLiteral("Brinlow disclaim any responsibility for any data loss"),
                               QStringLiteral("due to the update. You are doing these on your own responsibility!"),
                               QString(),
                               QStringLiteral("THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!")}
                       .join(lf);
    // Only the first placeholder of each kind; "#d#" is sought after the inserted folder.
    const int s = int(text.indexOf(QLatin1String("#s#")));
    text.replace(s, 3, DataFolder);
    const int d = int(text.indexOf(QLatin1String("#d#"), s + DataFolder.size()));
    text.replace(d, 3, BackupFolder);
    return MessageDlgCaption(QStringLiteral("Updating data is necessary"), text, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes;
}

} // namespace kv
