#pragma once
// The server flavour's answer to a request for another user database (a server) or customer
// database. Where browsing servers is not allowed it asks with a simple input box (a port, so tests
// and the program each bring their own).

#include "persistence/data/DataSelection.h"
#include "persistence/data/SQLSelector.h"

#include <QString>

namespace kv {

class ICollector;

class TSQLSelection : public IDataSelection {
public:
    TSQLSelection(ICollector &collector, TInputQuery inputQuery);
    // The customer database: asked until the answer is not empty (Cancel gives back Current).
    QString SelectData(const QString &Current) override;
    // The server: asked, starting from the current server, until the answer is not empty; Cancel
    // keeps the current server.
    QString SelectUser(const QString &Current) override;

private:
    ICollector &m_collector;
    TInputQuery m_inputQuery;
};

} // namespace kv
