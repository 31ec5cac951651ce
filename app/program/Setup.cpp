// The installation's set-up: writes what the program needs of its installation where it is
// missing — the default password of the first user in the program INI's [Installation] section,
// and the installation's own support-code secret in the machine settings — and prints the support
// number. Values already there are kept.
#include "app/shell/SupportCodes.h"
#include "domain/helpers/ProgramSwitches.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program INI is ZVR's, beside this tool.
    const QString ini = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/ZVR.ini")).absoluteFilePath();
    try {
        kv::TMemIniFile settings(ini);
        const int at = int(args.indexOf(QStringLiteral("--default-password")));
        if (at > 0 && at + 1 < args.size()
            && settings.ReadString(QStringLiteral("Installation"), QStringLiteral("DefaultPassword"), QString()).isEmpty()) {
            settings.WriteString(QStringLiteral("Installation"), QStringLiteral("DefaultPassword"), args.at(at + 1));
            settings.UpdateFile();
        }
        if (kv::TSupportCodes::Secret().isEmpty()) {
            QByteArray secret(32, Qt::Uninitialized);
            QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(secret.data()),
                                                 reinterpret_cast<quint32 *>(secret.data() + secret.size()));
            kv::TRegistry machine;
            machine.SetRootKey(kv::HKEY_LOCAL_MACHINE);
            if (!machine.OpenKey(kv::TSupportCodes::SecretKey(), true)) {
                std::fprintf(stderr, "The machine settings cannot be written.\n");
                return 1;
            }
            machine.WriteString(kv::TSupportCodes::SecretValue(), QString::fromLatin1(secret.toHex()));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Set-up failed: %s\n", e.what());
        return 1;
    }
    std::printf("Support number: %s\n", qPrintable(kv::TSupportCodes::SupportNumber()));
    return 0;
}
