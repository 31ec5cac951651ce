#pragma once
// Test support for the value texts: iteration over every value of an enumeration, and a fixture that
// switches the program to a "language" in which every resource text reads "xx:" + its source, so a test
// tells translated texts from fixed ones.

#include "domain/vocabulary/EnumDecl.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace kvtest {

template <typename E, typename F>
void ForEachValue(F f)
{
    for (int o = 0; o < kv::EnumCount<E>; ++o)
        f(kv::EnumValue<E>(o));
}

// What a resource text reads in the test language.
inline QString Xx(const char *source) { return QStringLiteral("xx:") + QString::fromUtf8(source); }

class PrefixTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return Xx(sourceText);
    }
    bool isEmpty() const override { return false; }
};

inline QCoreApplication &App()
{
    static int argc = 1;
    static char name[] = "domain_enums_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs each test with the test language active.
class TranslatedTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    PrefixTranslator m_translator;
};

} // namespace kvtest
