// KVPolicyEditor: views and changes the installation's and the user's policies (where the system
// and user files lie, the automatic log-in, the backup sets kept, three behaviour switches).
#include "tools/policy-editor/UMainScreen.h"

#include "app/shell/Startup.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/helpers/ProgramSwitches.h"
#include "platform/ini/IniFiles.h"

#include <QApplication>

using namespace kv;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("KV Policy Editor"));
    InstallTranslation(TMemIniFile(ProgramIniFileName()).ReadInteger(QStringLiteral("Multilizer"), QStringLiteral("Locale"), 0));
    TDialogPromptPort dialogs;
    SetPromptPort(&dialogs);
    TDialogInputQueryPort queries;
    SetInputQueryPort(&queries);
    int result = 0;
    {
        policy::TFrmMainScreen form;
        form.show();
        result = QApplication::exec();
    }
    SetInputQueryPort(nullptr);
    SetPromptPort(nullptr);
    return result;
}
