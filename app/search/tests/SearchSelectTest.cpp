// The "Select search" pick list: sorted entries with their objects, the chosen ones in list order,
// a double click that chooses.

#include "app/search/FrmSearchSelect.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTimer>

namespace kv::test {
namespace {

TEST(SearchSelect, EntriesAreSortedAndTheChosenOnesComeInListOrder)
{
    TFormSearchSelect dialog;
    // A made-up address that is compared but never dereferenced; the dialog has to hand it back
    // unchanged after sorting has moved the entry.
    auto *marker = reinterpret_cast<TBaseObject *>(quintptr(0x10));
    for (const char *text : {"PANEL", "DESK", "CARPET"})
        dialog.AddEntry(QLatin1String(text), QLatin1String(text) == QLatin1String("DESK") ? marker : nullptr);
    ASSERT_EQ(dialog.lbSearch->count(), 3);
    EXPECT_EQ(dialog.lbSearch->item(0)->text(), QStringLiteral("CARPET"));
    EXPECT_EQ(TFormSearchSelect::ObjectOf(dialog.lbSearch->item(1)), marker);
    EXPECT_EQ(TFormSearchSelect::ObjectOf(dialog.lbSearch->item(2)), nullptr);
    EXPECT_TRUE(dialog.SelectedTexts().isEmpty());
    // Selected from the bottom up, so that a result in order of selection would differ from the
    // expected list order.
    dialog.lbSearch->item(2)->setSelected(true);
    dialog.lbSearch->item(0)->setSelected(true);
    EXPECT_EQ(dialog.SelectedTexts(), (QStringList{QStringLiteral("CARPET"), QStringLiteral("PANEL")}));
}

TEST(SearchSelect, ADoubleClickChoosesLikeOK)
{
    TFormSearchSelect dialog;
    QListWidgetItem *item = dialog.AddEntry(QStringLiteral("DESK"));
    // exec blocks, so the signal is queued first and fires once the dialog's own event loop runs.
    // Without it exec would not return.
    QTimer::singleShot(0, &dialog, [&] { emit dialog.lbSearch->itemDoubleClicked(item); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kv::test
