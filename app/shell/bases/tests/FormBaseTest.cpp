// Window settings kept in a temporary registry: first placement, rejected rectangles, fixed-size
// dialogs, tool bars, and the hint chain.
#include "app/shell/bases/FormBase.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QFrame>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

// Each test gets its own registry file in a temporary directory, so windows neither read the
// user's real settings nor see those of another test.
class FormSettings : public testing::Test {
protected:
    // Plants stored settings under a window's key, creating the key if needed, as if the window
    // had been closed with them. It has to run before the window is shown, since showing applies
    // them.
    void writeKey(const QString &Name, const QList<std::pair<QString, int>> &Values)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(TFormBase::SettingsRoot() + QLatin1Char('\\') + Name, true));
        for (const auto &[name, value] : Values)
            reg.WriteInteger(name, value);
    }
    // Expected positions are worked out from the real primary screen, as its size depends on the
    // platform plug-in.
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

    // Must stay declared before userRoot, whose initialiser takes the file path from it.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
};

TEST_F(FormSettings, AFirstShowIsCentredOnTheOwnerAndClosingWritesEveryValueInOrder)
{
    TFormMainBase owner(QStringLiteral("OwnerForm"));
    owner.show(); // placed first, centred on the screen, then put where the test wants it
    owner.move(100, 100);
    owner.resize(600, 400);
    // Held by pointer so that it can be destroyed before a second window of the same name opens.
    auto form = std::make_unique<TFormMainBase>(QStringLiteral("FirstForm"), &owner);
    EXPECT_FALSE(form->HasFormSettings());
    form->resize(300, 200);
    auto *panel = new QFrame(form.get());
    panel->resize(90, 50);
    form->SetSidePanel(panel);
    form->show();
    // Centred on the owner: left 100 + (600 - 300) / 2 = 250, top 100 + (400 - 200) / 2 = 200.
    EXPECT_EQ(form->pos(), QPoint(250, 200));
    EXPECT_EQ(form->size(), QSize(300, 200));
    // Closing is what writes the settings, so the registry is read after this.
    form->close();

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(TFormBase::SettingsRoot() + QStringLiteral("\\FirstForm")));
    // The names come back in the order they were written, so this list pins the writing order as
    // well as the set of values.
    EXPECT_EQ(reg.GetValueNames(), QStringList({"Width", "Top", "Left", "Height", "WindowState", "PanelWidth", "ShowTitle"}));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Width")), 300);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Top")), 200);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Left")), 250);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Height")), 200);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("WindowState")), 0);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("PanelWidth")), 90);
    EXPECT_TRUE(form->HasFormSettings());

    // The next window of that name opens where the last one was left.
    form.reset();
    TFormMainBase again(QStringLiteral("FirstForm"));
    // Set to the opposite of the stored 0, so that the false found after showing must have come
    // from the registry.
    again.SetShowTitle(true);
    again.show();
    EXPECT_EQ(QRect(again.pos(), again.size()), QRect(250, 200, 300, 200));
    EXPECT_FALSE(again.GetShowTitle());
}

TEST_F(FormSettings, ARectangleOffTheScreenOpensCentredAndClamped)
{
    const QRect s = screen();
    // A top 50 pixels below the screen's lower edge rejects the position. The size is still used,
    // with the width cut to the screen's; centring that full width gives left 0 instead of the
    // stored 10.
    writeKey(QStringLiteral("OffScreen"), {{"WindowState", 0}, {"Top", s.height() + 50}, {"Left", 10},
                                           {"Width", s.width() + 100}, {"Height", 300}, {"ShowTitle", 1}});
    TFormMainBase form(QStringLiteral("OffScreen"));
    form.show();
    EXPECT_EQ(form.size(), QSize(s.width(), 300));
    EXPECT_EQ(form.pos(), QPoint(0, (s.height() - 300) / 2));
    EXPECT_FALSE(form.GetShowTitle()); // not read for a rejected rectangle

    // With top -195 and height 200 a strip of 5 pixels would be left on the screen; the rectangle
    // is rejected, but its size fits and is kept for the centring.
    writeKey(QStringLiteral("AboveTheTop"), {{"WindowState", 0}, {"Top", -195}, {"Left", 10}, {"Width", 400}, {"Height", 200}});
    TFormMainBase above(QStringLiteral("AboveTheTop"));
    above.show();
    EXPECT_EQ(QRect(above.pos(), above.size()), QRect((s.width() - 400) / 2, (s.height() - 200) / 2, 400, 200));
}

TEST_F(FormSettings, AFixedSizeDialogKeepsItsSizeAndPanelWidthsBelowOneChangeNothing)
{
    // The stored size differs from the fixed one on purpose: the dialog takes the position 30, 20
    // and ignores 500 by 400. The panel width 0 is below the smallest accepted value, so the panel
    // keeps its 70.
    writeKey(QStringLiteral("FixedDialog"), {{"WindowState", 0}, {"Top", 20}, {"Left", 30}, {"Width", 500}, {"Height", 400},
                                             {"PanelWidth", 0}});
    TDialogMainBase dialog(QStringLiteral("FixedDialog"));
    // The size has to be fixed before the show, when the stored settings are applied.
    dialog.setFixedSize(200, 100);
    auto *panel = new QFrame(&dialog);
    panel->resize(70, 40);
    dialog.SetSidePanel(panel);
    dialog.show();
    EXPECT_EQ(QRect(dialog.pos(), dialog.size()), QRect(30, 20, 200, 100));
    EXPECT_EQ(panel->width(), 70);
}

TEST_F(FormSettings, AToolBarInsideAPanelIsRestoredOneInsideAnotherToolBarIsNot)
{
    // tbInner and tbNested both have a full pair of coordinates, so their different outcomes come
    // from the parent alone; tbTopOnly lacks its Left.
    writeKey(QStringLiteral("Bars"), {{"WindowState", 0}, {"Top", 10}, {"Left", 10}, {"Width", 400}, {"Height", 300},
                                      {"tbInnerLeft", 40}, {"tbInnerTop", 12}, {"tbNestedLeft", 50}, {"tbNestedTop", 9},
                                      {"ShowTitle", 0}, {"tbTopOnlyTop", 30}});
    TFormMainBase form(QStringLiteral("Bars"));
    auto *panel = new QFrame(&form);
    panel->setGeometry(0, 0, 300, 100);
    auto *inner = new QToolBar(panel);
    inner->setObjectName(QStringLiteral("tbInner"));
    inner->move(5, 5);
    auto *outer = new QToolBar(panel);
    outer->setObjectName(QStringLiteral("tbOuter"));
    auto *nested = new QToolBar(outer);
    nested->setObjectName(QStringLiteral("tbNested"));
    nested->move(1, 1);
    auto *topOnly = new QToolBar(panel);
    topOnly->setObjectName(QStringLiteral("tbTopOnly"));
    topOnly->move(7, 7);
    // The bars are found below the panel too, not just directly on the form; a bar whose parent is
    // another tool bar is left out.
    EXPECT_EQ(form.ToolBars(), QList<QToolBar *>({inner, outer, topOnly}));
    form.show();
    EXPECT_EQ(inner->pos(), QPoint(40, 12));
    EXPECT_EQ(nested->pos(), QPoint(1, 1));
    // One coordinate without the other moves nothing: Top 30 is ignored and the bar stays at 7, 7.
    EXPECT_EQ(topOnly->pos(), QPoint(7, 7));
}

// Records the hints that reach it, so a test can tell which form in the chain was served.
class THintForm : public TFormMainBase {
public:
    using TFormMainBase::TFormMainBase;
    void ApplicationHint(const QString &Hint) override { Hints << Hint; }
    QStringList Hints;
};

TEST_F(FormSettings, FormsDestroyedOutOfOrderLeaveTheHintChainIntact)
{
    // Pointers let the test destroy the forms in an order of its choosing; the newest one, c, is
    // current at first.
    auto a = std::make_unique<THintForm>(QStringLiteral("HintA"));
    auto b = std::make_unique<THintForm>(QStringLiteral("HintB"));
    auto c = std::make_unique<THintForm>(QStringLiteral("HintC"));
    THintChain::Dispatch(QStringLiteral("one"));
    // Taking out the middle form must leave c current and also relink the chain, so that c's own
    // end leads to a and not to the destroyed b.
    b.reset();
    EXPECT_EQ(THintChain::Current(), c.get());
    c.reset();
    EXPECT_EQ(THintChain::Current(), a.get());
    THintChain::Dispatch(QStringLiteral("two"));
    // "one" is absent because c was in front when it was sent; a is served once it has become
    // current.
    EXPECT_EQ(a->Hints, QStringList({"two"}));
    a.reset();
    // With the last form gone the chain must be empty, not left pointing at a destroyed form.
    EXPECT_EQ(THintChain::Current(), nullptr);
}

} // namespace
} // namespace kv::test
