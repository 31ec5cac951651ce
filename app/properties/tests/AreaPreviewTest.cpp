// The area page's preview figures, without the page.

#include "app/properties/AreaPreview.h"

#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Checks the preview totals against figures worked out by hand, once for a stored level and once
// for none. With a level, the typed areas replace its own share of the stored totals; with null,
// the typed values are all that counts.
TEST(AreaPreview, TheTotalsTakeTheTypedAreasInPlaceOfTheLevelsOwnAndTheWallIsTheLevels)
{
    auto *made = new TLevel(nullptr, -1);
    made->SetPersistent(false);
    // The guard frees the level on the early return of a failed ASSERT too.
    const auto freed = OnScopeExit([made] { made->Free(); });
    TLevel &level = *made;
    level.SetLevelType(TLevelType::ltFloor);
    level.SetAreaNetto(20);
    level.SetAreaBrutto(25);
    level.SetAreaTotalNetto(120); // 100 m² of its children
    level.SetAreaTotalBrutto(140);
    level.SetHeight(2.5);
    level.SetCircumference(18);
    ASSERT_DOUBLE_EQ(level.GetAreaTotalNetto(), 120);
    ASSERT_DOUBLE_EQ(level.GetAreaNetto(), 20);

    // Net 120 - 20 + 30 = 130, gross 140 - 25 + 36 = 151, wall 2.5 * 18 = 45; the typed 9 * 9
    // would give 81.
    const TAreaPreviewTotals typed = AreaPreviewTotals(&level, 30, 36, 9, 9);
    EXPECT_DOUBLE_EQ(typed.TotalNet, 130);
    EXPECT_DOUBLE_EQ(typed.TotalGross, 151);
    EXPECT_DOUBLE_EQ(typed.Wall, 45) << "the stored height and circumference, not the typed ones";
}

TEST(AreaPreview, ALevelBeingAddedPreviewsWhatIsTyped)
{
    const TAreaPreviewTotals typed = AreaPreviewTotals(nullptr, 30, 36, 2.5, 18);
    EXPECT_DOUBLE_EQ(typed.TotalNet, 30);
    EXPECT_DOUBLE_EQ(typed.TotalGross, 36);
    EXPECT_DOUBLE_EQ(typed.Wall, 45);
}

} // namespace
} // namespace kv
