#pragma once
// The server flavour's answer to a request for another user database (a server) or customer
// database. Where browsing servers is not allowed it asks with a simple input box (a port, so tests
// and the program each bring their own).

#include "persistence/data/DataSelection.h"
#include "persistence/data/SQLSelector.h"

#include <QString>

namespace kv {

class ICollector;

// Shows the data connection window modally: for a server (selectServer) or a customer database of
// server, starting from current; answers the server or database it ends with.
using TServerExplorer = std::function<QString(bool selectServer, const QString &server, const QString &current)>;

class TSQLSelection : public IDataSelection {
public:
    // Without explorer the current name stands where browsing servers is allowed.
    TSQLSelection(ICollector &collector, TInputQuery inputQuery, TServerExplorer explorer = {});
    // The customer database: asked until the answer is not empty (Cancel gives back Current).
    QString SelectData(const QString &Current) override;
    // The server: asked, starting from the current server, until the answer is not empty; Cancel
    // keeps the current server.
    QString SelectUser(const QString &Current) override;

private:
    ICollector &m_collector;
    TInputQuery m_inputQuery;
    TServerExplorer m_explorer;
};

} // namespace kv
