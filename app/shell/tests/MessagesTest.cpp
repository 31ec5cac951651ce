// Status texts routed to the active window's status bar, from the main thread and from workers;
// the common boxes through the prompt port.
#include "app/shell/Messages.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <thread>

namespace kv::test {
namespace {

// A window holding a status bar of the given panels inside a nested frame.
struct TWindow {
    explicit TWindow(int Panels)
    {
        auto *frame = new QWidget(&window);
        window.setCentralWidget(frame);
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(new QWidget(frame));
        auto *inner = new QWidget(frame);
        layout->addWidget(inner);
        bar = new TStatusBar(inner, Panels, 60);
        bar->resize(500, 24);
        window.resize(600, 200);
    }
    void activate()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QMainWindow window;
    TStatusBar *bar;
};

class StatusRouting : public testing::Test {
protected:
    void SetUp() override { SetStatusSink(&messages); }
    void TearDown() override { SetStatusSink(nullptr); }
    TMessages messages;
};

TEST_F(StatusRouting, AWorkersTextReachesPanelFourOfAFivePanelBar)
{
    TWindow w(5);
    w.activate();
    std::thread worker([] {
        QString text = QStringLiteral("Loading level 17");
        PostStatus(WM_STATUSTEXT, text, 4);
        text = QStringLiteral("gone"); // the sender's text may change right after the call
    });
    worker.join(); // the worker never waits for the main thread
    EXPECT_EQ(w.bar->PanelText(4), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.bar->PanelText(4), QStringLiteral("Loading level 17"));

    PostStatus(WM_STATUSTEXT, QStringLiteral("at once"), 1); // main thread: no queue
    EXPECT_EQ(w.bar->PanelText(1), QStringLiteral("at once"));
    PostStatus(WM_STATUSTEXT, QStringLiteral("loading"), 2);
    EXPECT_EQ(w.bar->PanelText(4), QStringLiteral("loading"));
    ASSERT_NE(messages.Animation(), nullptr);
    EXPECT_EQ(messages.Animation()->geometry(), QRect(163, 3, w.bar->Panel(2)->width(), w.bar->height() - 8));
    PostStatus(WM_STATUSTEXT, QString(), 2);
    EXPECT_EQ(messages.Animation(), nullptr);
}

TEST_F(StatusRouting, FourPanelsIgnoreTargetsTwoAndFourButToggleTheAnimation)
{
    TWindow w(4);
    w.activate();
    PostStatus(WM_STATUSTEXT, QStringLiteral("progress"), 4);
    PostStatus(WM_STATUSTEXT, QStringLiteral("start"), 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.bar->PanelText(i), QString()) << i;
    ASSERT_NE(messages.Animation(), nullptr);
    EXPECT_TRUE(messages.Animation()->Playing());
    PostStatus(WM_STATUSTEXT, QStringLiteral("stop"), 2);
    EXPECT_EQ(messages.Animation(), nullptr);
    PostStatus(WM_STATUSTEXT, QStringLiteral("ready"), 3);
    EXPECT_EQ(w.bar->PanelText(3), QStringLiteral("Status: ready"));
}

TEST_F(StatusRouting, WithoutPanelsTheSimpleTextAndWithTwoNoAnimation)
{
    TWindow plain(0);
    plain.activate();
    PostStatus(WM_STATUSTEXT, QStringLiteral("a"), 4);
    EXPECT_EQ(plain.bar->SimpleText(), QStringLiteral("a"));
    PostStatus(WM_STATUSTEXT, QStringLiteral("b"), 3);
    EXPECT_EQ(plain.bar->SimpleText(), QStringLiteral("Status: b"));
    PostStatus(WM_STATUSTEXT, QStringLiteral("c"), 2);
    EXPECT_EQ(plain.bar->SimpleText(), QStringLiteral("c"));
    EXPECT_EQ(messages.Animation(), nullptr); // no panel 2 to play in
    PostStatus(WM_STATUSTEXT, QString(), 2);

    TWindow two(2);
    two.activate();
    PostStatus(WM_STATUSTEXT, QStringLiteral("x"), 2);
    EXPECT_EQ(messages.Animation(), nullptr);
    PostStatus(WM_STATUSTEXT, QStringLiteral("first"), 0);
    EXPECT_EQ(two.bar->PanelText(0), QStringLiteral("first"));
    EXPECT_EQ(plain.bar->SimpleText(), QString()); // cleared by the stop before, untouched since
}

TEST_F(StatusRouting, AnotherActiveWindowTakesTheNextText)
{
    TWindow first(5), second(5);
    first.activate();
    PostStatus(WM_STATUSTEXT, QStringLiteral("one"), 1);
    second.activate();
    PostStatus(WM_STATUSTEXT, QStringLiteral("two"), 1);
    EXPECT_EQ(first.bar->PanelText(1), QStringLiteral("one"));
    EXPECT_EQ(second.bar->PanelText(1), QStringLiteral("two"));

    // The first status bar depth first is the one used.
    EXPECT_EQ(TMessages::FindStatusBar(&second.window), second.bar);
}

TEST(CommonMessages, BoxesComeWithTheirCaptionsTextsAndIcons)
{
    TScriptedPrompt prompts;
    SetPromptPort(&prompts);
    TMessages messages;
    SetStatusSink(&messages);
    PostStatus(WM_IMPOSSIBLE, QStringLiteral("no level"));
    TMessages::PasswordTooShort();
    TMessages::ManualMissing(QStringLiteral("/opt/kalvora/manual.pdf"));
    SetStatusSink(nullptr);
    SetPromptPort(nullptr);
    ASSERT_EQ(prompts.Shown.size(), 3);
    EXPECT_EQ(prompts.Shown[0].Caption, QStringLiteral("Function call"));
    EXPECT_EQ(prompts.Shown[0].Text, QStringLiteral("This should not be possible  (no level)"));
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtInformation);
    EXPECT_EQ(prompts.Shown[1].Text, QStringLiteral("Password should have a minimum length of 3 characters.  Please try again."));
    EXPECT_EQ(prompts.Shown[1].Type, TMsgDlgType::mtError);
    EXPECT_EQ(prompts.Shown[2].Text,
              QStringLiteral("The manual file is missing.\r\n\r\nPlease contact Brinlow.\r\n\r\n(/opt/kalvora/manual.pdf)"));
}

} // namespace
} // namespace kv::test
