#pragma once
// The open change file "Changes.xml" of a folder (document: ChangeXML.h). The open file is the lock
// between workstations: an exclusive open-file-description lock on the file itself, held from the open
// until the document has been written back in place, so one writer works at a time and the others wait
// and retry. The lock also separates two opens inside one process.

#include "persistence/sync/ChangeXML.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace kv {

class TClientContainer {
public:
    // How long a held file is retried before giving up.
    static constexpr int DefaultTimeoutMs = 60000;

    // Opens Folder's change file and locks it, retrying (100 ms plus up to 299 ms between tries) while
    // another holder has it: raises Exception "The program could not read from the synchronization file"
    // after TimeoutMs, and at once when a new file cannot be created. A file whose content cannot be read
    // counts as an empty client list.
    explicit TClientContainer(const QString &Folder, int TimeoutMs = DefaultTimeoutMs);
    // Writes the client list back in place (truncate, write) and releases the file.
    ~TClientContainer();
    TClientContainer(const TClientContainer &) = delete;
    TClientContainer &operator=(const TClientContainer &) = delete;

    static QString FileName(const QString &Folder);
    // The clock of the timestamps and of their expiry; the wall clock when empty.
    static void SetClock(std::function<QDateTime()> Clock);
    static QDateTime Now();

    // The client list (the document's clients element).
    TChangeDocument &GetClients() { return m_clients; }
    int GetCount() const { return int(m_clients.size()); }
    TFileClient &GetItem(int Index) { return m_clients.at(size_t(Index)); }
    // The first client of that user; nullptr when none.
    TFileClient *FindClient(int ID);
    // Appends a client stamped now.
    TFileClient &Add(int ID, int DataID);
    // Removes the first client of that user, if any.
    void Remove(int ID);
    // The number of clients of a customer database.
    int CountDataID(int DataID) const;

private:
    QString m_fileName;
    int m_fd = -1;
    TChangeDocument m_clients;
};

} // namespace kv
