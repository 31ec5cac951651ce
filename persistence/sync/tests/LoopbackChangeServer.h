#pragma once
// Test support: a change service on 127.0.0.1 (a free port), answering the SOAP calls of IZVRChange
// on its own thread. It keeps presence and pending changes per (user, customer database), so two
// managers really exchange through it, records every request, and can be told to answer the next
// calls with a fixed reply instead.

#include "persistence/sync/ChangeList.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace kv::test {

class TLoopbackChangeServer {
public:
    struct TRequest {
        QByteArray Path;
        QByteArray SoapAction;
        QByteArray Body;
    };

    TLoopbackChangeServer();
    ~TLoopbackChangeServer();

    // "127.0.0.1:<port>", the server text a manager is given.
    QString Server() const;
    std::vector<TRequest> Requests() const;
    // The next call is answered with this HTTP status and body, whatever it asks.
    void ReplyOnce(int Status, const QByteArray &Body);

private:
    void serve();
    QByteArray answer(const QByteArray &Body, int &Status);

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<TRequest> m_requests;
    std::deque<std::pair<int, QByteArray>> m_canned;
    std::set<std::pair<int, int>> m_present;
    std::map<std::pair<int, int>, TChangeCollection> m_pending;
};

} // namespace kv::test
