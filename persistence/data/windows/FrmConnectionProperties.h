#pragma once
// The server's connection properties: what the program's connection string says (server, how it
// logs in, never a password) and the server's change folder, the one value that can be changed
// here. Stands where the data-link dialog of the database library stood.

#include "persistence/data/ConnectionString.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class TFormConnectionProperties : public QDialog {
    Q_OBJECT
public:
    TFormConnectionProperties(const QString &server, const TConnectionString &connection, QWidget *parent = nullptr);

    // The connection string with the change folder typed ("Extended Properties").
    TConnectionString Connection() const;

    QLineEdit *edServer = nullptr;
    QPlainTextEdit *mmProperties = nullptr;
    QLineEdit *edChangePath = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    TConnectionString m_connection;
};

// Shows the dialog modally; on OK the connection takes the edited values and the answer is true.
bool EditConnectionProperties(const QString &server, TConnectionString &connection, QWidget *parent = nullptr);

// Makes the server flavour's windows the collector's: the log-in dialog at every log-on to a server
// and the input box for server and database names.
void InstallSQLServerWindows();

} // namespace kv
