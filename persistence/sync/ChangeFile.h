#pragma once
// The shared change file "Changes.xml" of a folder: one client entry per logged-on user of any
// customer database that uses the folder, each with the changes waiting for it. The open file is
// the lock between workstations: one writer at a time, the others wait and retry.
//
// Layout: <clients><client><timestamp/><id/><dataid/><change><updatetype/><oid/><name/></change>…
// </client>…</clients>, with the XML declaration of version "1.0".

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace kv {

struct TFileChange {
    int UpdateType = 0;
    std::int32_t OID = 0;
    QString Name;
};

struct TFileClient {
    QString Timestamp; // "yyyy-MM-dd hh:mm:ss"
    int ID = 0;
    int DataID = 0;
    std::vector<TFileChange> Changes;
};

class TClientContainer {
public:
    // How long a held file is retried before giving up.
    static constexpr int DefaultTimeoutMs = 60000;

    // Opens Folder's change file for writing with other writers locked out (readers may still read),
    // retrying while another workstation holds it: raises Exception "The program could not read from
    // the synchronization file" after TimeoutMs, and at once when a new file cannot be created. A file
    // whose content cannot be read counts as an empty client list.
    explicit TClientContainer(const QString &Folder, int TimeoutMs = DefaultTimeoutMs);
    // Writes the client list back and releases the file.
    ~TClientContainer();
    TClientContainer(const TClientContainer &) = delete;
    TClientContainer &operator=(const TClientContainer &) = delete;

    static QString FileName(const QString &Folder);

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
    void load(const QByteArray &Content);
    QByteArray save() const;

    QFile m_file;
    std::vector<TFileClient> m_clients;
};

} // namespace kv
