// The installation's set-up: writes what the program needs of its installation where it is
// missing — the default password of the first user in the program INI's [Installation] section,
// the installation's own support-code secret and, when given (--stored-secret-key NNNN), the key
// under which stored secrets are enciphered in the machine settings — and prints the support number.
// Values already there are kept.
//
// The update server's settings are written when given: --update-server HOST[:PORT], --update-user
// NAME, --update-proxy-user NAME; --update-password and --update-proxy-password read the password
// from a line of standard input (never from the command line) and store it enciphered.
#include "app/shell/SupportCodes.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "updatesettings/UpdateServerKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Writes the stored-secret key given on the command line where the machine settings have none;
// false with a message when it is not four digits or cannot be written.
bool writeStoredSecretKey(const QStringList &Args)
{
    const int at = int(Args.indexOf(QStringLiteral("--stored-secret-key")));
    if (at <= 0 || !kv::TSecretKeys::StoredSecretKey().isEmpty())
        return true;
    const QString key = at + 1 < Args.size() ? Args.at(at + 1) : QString();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(key).hasMatch()) {
        std::fprintf(stderr, "The stored-secret key must be four digits.\n");
        return false;
    }
    kv::TRegistry machine;
    machine.SetRootKey(kv::HKEY_LOCAL_MACHINE);
    if (!machine.OpenKey(kv::regkeys::Base, true)) {
        std::fprintf(stderr, "The machine settings cannot be written.\n");
        return false;
    }
    machine.WriteString(kv::kStoredSecretKeyName, key);
    return true;
}

// Writes the update server's settings given on the command line; false with a message on error.
bool writeUpdateServer(const QStringList &Args, kv::TMemIniFile &Settings)
{
    using namespace kv::updateserver;
    const QString section = QStringLiteral("Installation");
    const std::pair<QString, QString> plain[] = {{QStringLiteral("--update-server"), HostKey},
                                                 {QStringLiteral("--update-user"), UserNameKey},
                                                 {QStringLiteral("--update-proxy-user"), ProxyUserNameKey}};
    for (const auto &[option, key] : plain) {
        const int at = int(Args.indexOf(option));
        if (at > 0 && at + 1 < Args.size())
            Settings.WriteString(section, key, Args.at(at + 1));
    }
    const std::pair<QString, QString> secret[] = {{QStringLiteral("--update-password"), PasswordKey},
                                                  {QStringLiteral("--update-proxy-password"), ProxyPasswordKey}};
    for (const auto &[option, key] : secret) {
        if (!Args.contains(option))
            continue;
        const QString cipherKey = kv::TSecretKeys::StoredSecretKey();
        if (cipherKey.isEmpty()) {
            std::fprintf(stderr, "The machine settings hold no stored-secret key; no password is stored.\n");
            return false;
        }
        std::string line;
        std::getline(std::cin, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Settings.WriteString(section, key, kv::TSecretKeys::EncodeMarked(QString::fromStdString(line), cipherKey));
    }
    return true;
}

} // namespace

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
        if (!writeStoredSecretKey(args))
            return 1;
        if (!writeUpdateServer(args, settings))
            return 1;
        settings.UpdateFile();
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
