/*
 * Checks that the edit's alignment property and Qt's own alignment flags agree, both through the
 * setter and when the property is written by name on an object made by the class registry. It also
 * checks that losing focus puts the caret back at the start.
 */
#include "utilities/EditAlign.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFocusEvent>

#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

TEST(EditAlignTest, AlignsAsSet)
{
    TEditAlign edit;
    EXPECT_EQ(edit.Alignment(), TAlignment::taLeftJustify);
    EXPECT_TRUE(edit.alignment() & Qt::AlignLeft);
    const struct {
        TAlignment alignment;
        Qt::Alignment flag;
    } cases[] = {{TAlignment::taRightJustify, Qt::AlignRight},
                 {TAlignment::taCenter, Qt::AlignHCenter},
                 {TAlignment::taLeftJustify, Qt::AlignLeft}};
    for (const auto &c : cases) {
        edit.SetAlignment(c.alignment);
        EXPECT_EQ(edit.Alignment(), c.alignment);
        // QLineEdit's flags also carry vertical bits, so the mask is needed before an exact
        // comparison.
        EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, c.flag);
    }
}

TEST(EditAlignTest, StoredAlignmentReadsBack)
{
    TObjectPtr<> object = TClassRegistry::Create(QStringLiteral("TEditAlign"));
    ASSERT_NE(object, nullptr);
    SetPropValue(*object, QStringLiteral("Alignment"), int(TAlignment::taRightJustify));
    auto &edit = dynamic_cast<TEditAlign &>(*object);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(GetPropValue(edit, QStringLiteral("Alignment")).toInt(), int(TAlignment::taRightJustify));
}

TEST(EditAlignTest, LeavingMovesCaretToStart)
{
    TEditAlign edit;
    edit.setText(QStringLiteral("a long password text"));
    // The caret has to start away from 0, or the check below would pass without the focus-out
    // handling.
    edit.setCursorPosition(10);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.cursorPosition(), 0);
}

} // namespace
} // namespace kv
