#pragma once
// One QApplication for a widget test executable, made before the first test and freed after the last.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <memory>

namespace kv::test {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Number texts in the tests use "." as the decimal separator.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "kalvora_tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// Registers the environment once per executable; include this header from every widget test file.
inline ::testing::Environment *const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace kv::test
