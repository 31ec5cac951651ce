// Prints today's support codes of this installation: the first-user code, and the reset and
// master codes of every user ID given as an argument. Only whoever may read the machine's secret
// gets an answer.
#include "app/shell/SupportCodes.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray secret = kv::TSupportCodes::Secret();
    if (secret.isEmpty()) {
        std::fprintf(stderr, "No support-code secret can be read on this machine.\n");
        return 1;
    }
    const QDate today = QDate::currentDate();
    using kv::TSupportCodePurpose;
    std::printf("Date: %s\n", qPrintable(today.toString(Qt::ISODate)));
    std::printf("Support number: %s\n", qPrintable(kv::TSupportCodes::SupportNumber()));
    std::printf("Today's code: %06d\n", *kv::TSupportCodes::Code(secret, TSupportCodePurpose::scFirstUser, today, 0));
    const QStringList args = app.arguments().mid(1);
    for (const QString &arg : args) {
        bool ok = false;
        const int user = arg.toInt(&ok);
        if (!ok || user < 1 || user > 9999) {
            std::fprintf(stderr, "Not a user ID: %s\n", qPrintable(arg));
            return 2;
        }
        std::printf("User %d: reset code %06d, master code %06d\n", user,
                    *kv::TSupportCodes::Code(secret, TSupportCodePurpose::scResetPassword, today, user),
                    *kv::TSupportCodes::Code(secret, TSupportCodePurpose::scMasterCode, today, user));
    }
    return 0;
}
