#pragma once
// Test support: sets an environment variable for a fixture's or a test's lifetime and restores it
// afterwards (its old value, or unset when it had none), so no test leaks settings into the next.

#include <QByteArray>
#include <QtGlobal>

namespace kv::test {

class TEnvironmentGuard {
public:
    TEnvironmentGuard(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~TEnvironmentGuard()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    TEnvironmentGuard(const TEnvironmentGuard &) = delete;
    TEnvironmentGuard &operator=(const TEnvironmentGuard &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace kv::test
