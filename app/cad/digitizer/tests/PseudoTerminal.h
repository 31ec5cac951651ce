#pragma once
// A pseudo-terminal whose slave a serial port opens as its device; the test plays the tablet on
// the master side.

#include <QByteArray>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace kv::test {

// The tablet's end of a pseudo-terminal.
class TPseudoTerminal {
public:
    TPseudoTerminal()
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0) {
            m_slaveName = QString::fromLocal8Bit(name);
            fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~TPseudoTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    QString SlaveName() const { return m_slaveName; }
    void Send(const QByteArray &Bytes) const { ASSERT_EQ(::write(m_master, Bytes.constData(), size_t(Bytes.size())), Bytes.size()); }
    // What the port wrote, waiting up to a second for Count bytes.
    QByteArray Received(int Count) const
    {
        QByteArray got;
        static_cast<void>(QTest::qWaitFor([&] {
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            return got.size() >= Count;
        }, 1000));
        return got;
    }

private:
    int m_master = -1, m_slave = -1;
    QString m_slaveName;
};

} // namespace kv::test
