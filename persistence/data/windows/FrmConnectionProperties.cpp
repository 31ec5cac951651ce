/*
 * Shows a server's connection string in a modal dialog in which just the change folder can be
 * edited. The dialog works on its own copy of the string, and Connection() builds the result from
 * that copy and the typed folder. EditConnectionProperties writes the result back after OK, so
 * Cancel leaves the caller's string as it was. InstallSQLServerWindows is separate from the dialog
 * and hands TCollector the callbacks that ask the user for a log-on or a text.
 */
#include "persistence/data/windows/FrmConnectionProperties.h"

#include "persistence/collector/Collector.h"
#include "persistence/data/windows/FrmSQLServerLogin.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {
const QString kExtendedProperties = QStringLiteral("Extended Properties");
}

TFormConnectionProperties::TFormConnectionProperties(const QString &server, const TConnectionString &connection,
                                                     QWidget *parent)
    : QDialog(parent), m_connection(connection)
{
    setWindowTitle(ResourceString("Connection properties"));
    edServer = new QLineEdit(server, this);
    edServer->setReadOnly(true);
    TConnectionString shown = connection;
    // The folder is blanked in a local copy because it has its own edit field below; m_connection
    // keeps the full string for Connection().
    shown.SetAttribute(kExtendedProperties, QString());
    mmProperties = new QPlainTextEdit(shown.Items().join(QLatin1Char('\n')), this);
    mmProperties->setReadOnly(true);
    edChangePath = new QLineEdit(connection.GetAttribute(kExtendedProperties).toString(), this);
    auto *form = new QFormLayout;
    form->addRow(ResourceString("Server name:"), edServer);
    form->addRow(ResourceString("Connection:"), mmProperties);
    form->addRow(ResourceString("Change folder:"), edChangePath);

    OKBtn = new QPushButton(ResourceString("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(ResourceString("Cancel"), this);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

TConnectionString TFormConnectionProperties::Connection() const
{
    TConnectionString result = m_connection;
    // Spaces around the typed folder are dropped: "  D:/Changes " is stored as "D:/Changes".
    result.SetAttribute(kExtendedProperties, edChangePath->text().trimmed());
    return result;
}

bool EditConnectionProperties(const QString &server, TConnectionString &connection, QWidget *parent)
{
    // Without a parent the active window takes its place, so the modal dialog still belongs to a
    // window when there is one.
    TFormConnectionProperties dialog(server, connection, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    connection = dialog.Connection();
    return true;
}

void InstallSQLServerWindows()
{
    TCollector::SetSQLServerLogon([](ICollector &collector, TPgLogin &login) { return LogonToSQLServer(collector, login); });
    TCollector::SetTextQuery([](const QString &caption, const QString &prompt, QString &value) {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        // On Cancel value keeps the caller's text, and false tells the caller so.
        if (ok)
            value = answer;
        return ok;
    });
}

} // namespace kv
