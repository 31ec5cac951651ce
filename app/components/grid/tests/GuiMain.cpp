// The grid measures text with Qt Gui, so its tests run under an offscreen QGuiApplication.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[10] = "gridtests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};
const auto *const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
} // namespace
