// The column layout dialog over a manager of plain test columns and over the level catalogue:
// what it lists, the limit of ticked columns, and what OK and Cancel do to the layout.

#include "app/properties/FrmPropLayout.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/tests/TestManager.h"
#include "platform/rtl/Translate.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using props::TColumn;
using props::TLevelPropManager;
using props::TPropManager;

// A text column; read-only when its caption ends with "!".
class TPlainColumn : public TColumn {
public:
    using TColumn::TColumn;
    // Text and value play no part here: the dialog works from caption, tick and read-only state,
    // so the text stays empty and a write is refused by returning false.
    QString GetText(TBaseObject *) override { return {}; }
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};
class TReadColumn : public TPlainColumn {
public:
    // The read-only flag set here is what makes the dialog list the column as "R" followed by the
    // translated "[Read]" mark.
    explicit TReadColumn(TPropManager &Manager) : TPlainColumn(Manager) { SetReadOnly(true); }
};

class PropLayout : public testing::Test {
protected:
    // The identifier (always shown), then D, A (shown), C, B and a read-only R.
    std::unique_ptr<TTestManager> manager()
    {
        // The callback adds the columns while the manager is being created. They come in the order
        // D, A, C, B, R, neither alphabetical nor the order of their positions, so the tests can
        // tell which order the dialog uses.
        auto m = TPropManager::Create<TTestManager>(QStringLiteral("Grid"), true, [](TTestManager &M) {
            M.Add<props::TIDColumn>(TPropManager::IDCaption(), true);
            for (const char *caption : {"D", "A", "C", "B"})
                M.Add<TPlainColumn>(QLatin1String(caption));
            M.Add<TReadColumn>(QStringLiteral("R"));
        });
        // A gets position 2 and D position 3, so the layout text names A before D although D was
        // added first. C, B and R get no position and start unticked.
        m->FindColumn(QStringLiteral("A"))->SetPosition(2);
        m->FindColumn(QStringLiteral("D"))->SetPosition(3);
        m->Columns().Sort();
        return m;
    }
    static QStringList texts(const TFormPropLayout &Form)
    {
        QStringList list;
        for (int i = 0; i < Form.cbProps->count(); ++i)
            list << Form.cbProps->item(i)->text();
        return list;
    }
    // The match is on the whole text, so a read-only column is found only with its mark appended.
    // The result is null for a caption that is not listed, and callers that use it directly rely
    // on the entry being there.
    static QListWidgetItem *item(const TFormPropLayout &Form, const QString &Text)
    {
        const auto found = Form.cbProps->findItems(Text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    TUserHive hive;
};

TEST_F(PropLayout, ListsTheOfferedColumnsAlphabeticallyWithTheirTicks)
{
    auto m = manager();
    TFormPropLayout form;
    form.Fill(m.get());
    // Six columns give five entries, because the identifier cannot be switched off and is not
    // offered.
    EXPECT_EQ(texts(form), (QStringList{"A", "B", "C", "D", "R " + ResourceString("[Read]")}));
    EXPECT_EQ(item(form, "A")->checkState(), Qt::Checked);
    EXPECT_EQ(item(form, "B")->checkState(), Qt::Unchecked);
    EXPECT_EQ(TFormPropLayout::ColumnOf(item(form, "C")), m->FindColumn(QStringLiteral("C")));
    // The form is not shown in this test. isVisibleTo tells whether the button would appear with
    // the form, where isVisible would be false for every child.
    EXPECT_FALSE(form.btSelectAll->isVisibleTo(&form));
    EXPECT_FALSE(form.btnHelp->isVisibleTo(&form));
    form.Fill(nullptr); // keeps nothing, changes nothing
    EXPECT_EQ(form.cbProps->count(), 5);
}

TEST_F(PropLayout, OkAppendsTheNewlyTickedInTheirOrderAndTakesOutTheUnticked)
{
    auto m = manager();
    // The identifier's entry opens each expected layout text, so the comparisons below differ only
    // in what follows it.
    const QString idEntry = TPropManager::IDCaption() + QStringLiteral(":0:50;");
    {
        TFormPropLayout form;
        form.Fill(m.get());
        item(form, "C")->setCheckState(Qt::Checked);
        item(form, "B")->setCheckState(Qt::Checked);
        item(form, "A")->setCheckState(Qt::Unchecked);
        // The same three changes are made here and in the next block, and only the button differs.
        // After Cancel the layout must still read A, D.
        form.btnCancel->click();
        EXPECT_EQ(form.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(m->LayoutText(), idEntry + QStringLiteral("A:0:125;D:0:125;"));
    {
        TFormPropLayout form;
        form.Fill(m.get());
        item(form, "C")->setCheckState(Qt::Checked);
        item(form, "B")->setCheckState(Qt::Checked);
        item(form, "A")->setCheckState(Qt::Unchecked);
        form.btnOK->click();
    }
    // A is gone, D keeps its place, and the new columns follow in list order: B comes before C
    // although C was ticked first.
    EXPECT_EQ(m->LayoutText(), idEntry + QStringLiteral("D:0:125;B:0:125;C:0:125;"));
    {
        TFormPropLayout form;
        form.Fill(m.get());
        form.btSelectNone->click();
        form.btnOK->click();
    }
    EXPECT_EQ(m->LayoutText(), idEntry); // the identifier stays
}

TEST_F(PropLayout, AnEightyFirstTickIsUndoneAndExplainedSixTimes)
{
    auto m = TPropManager::Create<TLevelPropManager>(QStringLiteral("LevelPropList"), true);
    TFormPropLayout form;
    form.Fill(m.get());
    ASSERT_EQ(form.cbProps->count(), TLevelPropManager::CatalogueSize - 1); // not the identifier
    EXPECT_EQ(item(form, TPropManager::IDCaption()), nullptr);
    // Some columns are ticked from the start, so they are counted first and only the difference up
    // to MaxShown is added.
    int ticked = 0;
    for (int i = 0; i < form.cbProps->count(); ++i)
        ticked += form.cbProps->item(i)->checkState() == Qt::Checked ? 1 : 0;
    for (int i = 0; i < form.cbProps->count() && ticked < TFormPropLayout::MaxShown; ++i)
        if (form.cbProps->item(i)->checkState() != Qt::Checked) {
            form.cbProps->item(i)->setCheckState(Qt::Checked);
            ++ticked;
        }
    QListWidgetItem *extra = nullptr;
    // The search runs from the end of the list for a column that is still unticked. It is
    // dereferenced below, so the test stops if there is none.
    for (int i = form.cbProps->count() - 1; i >= 0 && !extra; --i)
        if (form.cbProps->item(i)->checkState() != Qt::Checked)
            extra = form.cbProps->item(i);
    ASSERT_NE(extra, nullptr);
    form.show();
    // The item's change signal is handled before setCheckState returns, so the tick is already
    // undone on the next line.
    extra->setCheckState(Qt::Checked);
    EXPECT_EQ(extra->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Warnings(), 1);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("You have selected too many properties.")));
    // With the first try above these are seven refused ticks. Each is undone, but the count of
    // warnings stops at 6.
    for (int attempt = 2; attempt <= 7; ++attempt) {
        extra->setCheckState(Qt::Checked);
        EXPECT_EQ(extra->checkState(), Qt::Unchecked) << attempt;
    }
    EXPECT_EQ(form.Warnings(), 6); // the seventh went without a balloon
    // A read-only column is offered with its mark.
    EXPECT_NE(item(form, ResourceString("_list_ChapterIdentification") + " " + ResourceString("[Read]")), nullptr);
}

} // namespace
} // namespace kv::test
