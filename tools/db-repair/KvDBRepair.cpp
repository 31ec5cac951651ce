// KvDBRepair: backs up, verifies and rebuilds a database folder's tables. Started by hand, or by
// the main program after its shutdown with "/D:" and the database folder.
#include "tools/db-repair/FrmMainRepair.h"

#include "app/shell/Startup.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/settings/Version.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

using namespace kv;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("KV DB-Repair"));
    // The tests start the program without its waits.
    const bool noWaits = qEnvironmentVariableIsSet("KALVORA_REPAIR_NO_WAITS");
    InstallTranslation(TMemIniFile(ProgramIniFileName()).ReadInteger(QStringLiteral("Multilizer"), QStringLiteral("Locale"), 0));
    TDialogPromptPort dialogs;
    SetPromptPort(&dialogs);

    auto *splash = new QWidget(nullptr, Qt::SplashScreen);
    auto *layout = new QVBoxLayout(splash);
    layout->addWidget(new QLabel(ResourceString("Database Repair Tool"), splash));
    layout->addWidget(new QLabel(ResourceString("ver. ") + TFileVersionInfo::ProgramVersionText(), splash));
    splash->show();
    QCoreApplication::processEvents();
    if (!noWaits)
        QThread::msleep(2500);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int result = 0;
    {
        dbrepair::TMainForm form(arguments);
        if (noWaits)
            form.CheckDelayMs = 0;
        delete splash;
        const int automatic = form.RunCommandLine();
        if (automatic >= 0) {
            result = automatic;
        } else {
            form.show();
            result = QApplication::exec();
        }
    }
    SetPromptPort(nullptr);
    return result;
}
