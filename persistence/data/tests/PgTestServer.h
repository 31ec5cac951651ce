#pragma once
// The throw-away PostgreSQL server of a test run (started by kalvora.sh test, found through
// KALVORA_PG_HOST/PORT/USER/PASSWORD). Without it the server tests skip, except under CI, where a
// missing server is a failure.

#include "persistence/data/PgConnection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <atomic>

namespace kv::test {

inline bool TestPostgresAvailable()
{
    return qEnvironmentVariableIsSet("KALVORA_PG_HOST") && qEnvironmentVariableIsSet("KALVORA_PG_PORT")
        && qEnvironmentVariableIsSet("KALVORA_PG_USER");
}

// "host:port" of the test server.
inline QString TestPostgresServer()
{
    return qEnvironmentVariable("KALVORA_PG_HOST") + QLatin1Char(':') + qEnvironmentVariable("KALVORA_PG_PORT");
}

// The test role's log-in as the log-in dialog would hand it over.
inline TPgLogin TestPostgresLogin()
{
    TPgLogin login;
    login.User = qEnvironmentVariable("KALVORA_PG_USER");
    login.Password = qEnvironmentVariable("KALVORA_PG_PASSWORD");
    return login;
}

// A database name no other test process uses at the same time.
inline QString UniqueTestDatabase(const QString &what)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("T%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(++counter).arg(what);
}

// Reports a missing server: a failure under CI, else nothing (the caller skips).
inline void ReportMissingTestPostgres()
{
    if (qEnvironmentVariableIsSet("CI"))
        ADD_FAILURE() << "The test PostgreSQL server is missing (run ./kalvora.sh test)";
}

} // namespace kv::test

// Skips the test when there is no test server (fails under CI).
#define KV_REQUIRE_TEST_POSTGRES()                                                                             \
    do {                                                                                                       \
        if (!::kv::test::TestPostgresAvailable()) {                                                            \
            ::kv::test::ReportMissingTestPostgres();                                                           \
            GTEST_SKIP() << "no test PostgreSQL server (KALVORA_PG_HOST)";                                     \
        }                                                                                                      \
    } while (false)
