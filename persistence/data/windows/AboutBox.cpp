#include "persistence/data/windows/AboutBox.h"

#include "domain/helpers/ShellWidgets.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/Translate.h"

#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

namespace kv {

namespace {

// The values of /proc/meminfo in kilobytes: total and available.
std::pair<qint64, qint64> memoryInfo()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    qint64 total = 0, available = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            total = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            available = parts[1].toLongLong();
    }
    return {total, available};
}

} // namespace

QString TAboutBox::PhysicalMemoryText()
{
    QLocale locale(QLocale::English);
    return locale.toString(memoryInfo().first) + QStringLiteral(" KB");
}

QString TAboutBox::MemoryLoadText()
{
    const auto [total, available] = memoryInfo();
    const qint64 load = total > 0 ? (total - available) * 100 / total : 0;
    return QStringLiteral("%1 %").arg(load);
}

TAboutBox::TAboutBox(TConnectionType connectionType, bool noBlendInAndOut, QWidget *parent)
    : QDialog(parent), m_noBlend(noBlendInAndOut)
{
    setWindowTitle(ResourceString("About Kalvora"));
    setWindowFlags(Qt::Tool);
    setWindowOpacity(0.0);
    lbProduct = new QLabel(QStringLiteral("Kalvora"), this);
    lbVersion = new QLabel(TFileVersionInfo::ProgramVersionText(), this);
    lbMemory = new QLabel(PhysicalMemoryText(), this);
    lbMemoryLoad = new QLabel(MemoryLoadText(), this);
    imServer = new QLabel(QStringLiteral("PostgreSQL"), this);
    imServer->setVisible(connectionType == TConnectionType::ctSQLServer);
    auto *form = new QFormLayout(this);
    form->addRow(lbProduct);
    form->addRow(lbVersion);
    form->addRow(ResourceString("Physical Memory:"), lbMemory);
    form->addRow(ResourceString("Physical Memory Available to Windows:"), lbMemoryLoad);
    form->addRow(imServer);
}

void TAboutBox::Execute(TConnectionType connectionType, bool noBlendInAndOut)
{
    TAboutBox box(connectionType, noBlendInAndOut);
    box.exec();
}

void TAboutBox::mousePressEvent(QMouseEvent *) { accept(); }

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormBlendIn(this, m_noBlend);
}

void TAboutBox::done(int result)
{
    FormBlendOut(this, m_noBlend);
    QDialog::done(result);
}

} // namespace kv
