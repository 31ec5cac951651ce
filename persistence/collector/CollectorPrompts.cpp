#include "persistence/collector/CollectorPrompts.h"

#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

namespace kv {

bool UpdateDatabaseQuestion(const QString &DataFolder, const QString &BackupFolder)
{
    QString text = ResourceString("Data in directory:\n\r#s#\n\r\n\ris from an older version of Kalvora.\n\r"
                                  "The data will be updated to the required version.\n\r\n\r"
                                  "To prevent any errors from occuring, be sure that you have a backup of this data.\n\r"
                                  "Do not continue before you are sure !!\n\r\n\r"
                                  "Kalvora will also try to create a backup,\n\rThe backup will be placed in\n\r#d#\n\r\n\r"
                                  "BUT DO NOT USE THIS AS THE ONLY BACKUP !!\n\r"
                                  "Brinlow disclaim any responsibility for any data loss\n\r"
                                  "due to the update. You are doing these on your own responsibility!\n\r\n\r"
                                  "THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!");
    // Only the first placeholder of each kind; "#d#" is sought after the inserted folder.
    const int s = int(text.indexOf(QLatin1String("#s#")));
    if (s >= 0)
        text.replace(s, 3, DataFolder);
    const int d = int(text.indexOf(QLatin1String("#d#"), s >= 0 ? s + DataFolder.size() : 0));
    if (d >= 0)
        text.replace(d, 3, BackupFolder);
    return MessageDlgCaption(ResourceString("Updating data is necessary"), text, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes;
}

} // namespace kv
