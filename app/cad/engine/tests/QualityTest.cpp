// The drawing-quality question through the prompt port, and the doubled brush pattern.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/CADQuality.h"

#include <QPainter>

namespace kv::test {
namespace {

using Q = TCAD_QualityType;

// Runs the quality functions against a scripted prompt, which hands out prepared answers and
// records what was asked. The port keeps the address of the member, so TearDown takes it out
// before the base fixture closes down and the member is destroyed.
class Quality : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SetPromptPort(&prompt);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        EngineFixture::TearDown();
    }
    TScriptedPrompt prompt;
};

TEST_F(Quality, ADifferentQualityIsAskedAboutAndNoKeepsIt)
{
    host.Checked = {QStringLiteral("acProfessional")};
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    // The first answer is No, so the draft quality survives the call. The second call asks again,
    // gets Yes and switches to qlMeasured, the value that goes with the wording "Professional".
    Q quality = Q::qlDraft;
    CAD_MatchDrawingQuality(quality);
    EXPECT_EQ(quality, Q::qlDraft);
    ASSERT_EQ(prompt.Shown.size(), 1);
    const TPrompt &asked = prompt.Shown.front();
    EXPECT_EQ(asked.Caption, QStringLiteral("Changing drawing quality ..."));
    EXPECT_EQ(asked.Text, QStringLiteral("Do you want to change 1 marked object(s) to: Professional?"));
    EXPECT_EQ(asked.Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(asked.Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    CAD_MatchDrawingQuality(quality);
    EXPECT_EQ(quality, Q::qlMeasured);
    // A matching drawing is not asked about.
    CAD_MatchDrawingQuality(quality);
    EXPECT_EQ(prompt.Shown.size(), 2);

    // With nothing checked the host stands for a draft drawing, so the measured quality is now the
    // one that differs.
    host.Checked.clear();
    prompt.Answers = {TModalResult::mrYes};
    CAD_MatchDrawingQuality(quality);
    EXPECT_EQ(quality, Q::qlDraft);
    EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("Do you want to change 1 marked object(s) to: Draft?"));
    prompt.Answers = {TModalResult::mrNo};
    // The confirmation returns the user's answer itself. Its first argument picks the wording and
    // the second is the count in the text, here 3.
    EXPECT_EQ(CAD_ConfirmQualityChange(true, 3), TModalResult::mrNo);
    EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("Do you want to change 3 marked object(s) to: Professional?"));
}

TEST_F(Quality, DoublingTheBrushPatternCopiesEachPixelIntoFour)
{
    // Red holds the column and green the row, in steps of 16 up to 240, so no two pixels share a
    // colour and a copy from a wrong place shows.
    QImage pattern(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pattern.setPixel(x, y, qRgb(x * 16, y * 16, 128));
    const QImage original = pattern;
    QImage page(64, 64, QImage::Format_RGB32);
    QPainter canvas(&page);
    canvas.setBrush(QBrush(pattern));
    CAD_Engine().Canvas = &canvas;
    CAD_DoubleBrushPattern();
    // The engine holds a bare pointer to the local painter, so it is cleared before the painter
    // goes out of scope.
    CAD_Engine().Canvas = nullptr;
    const QImage doubled = canvas.brush().textureImage();
    ASSERT_EQ(doubled.size(), QSize(32, 32));
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        EXPECT_EQ(doubled.pixel(p), original.pixel(0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(doubled.pixel(31, 31), original.pixel(15, 15));
    // A doubled pixel comes from half its coordinates, rounded down: (2, 5) from (1, 2), and (17,
    // 30) from (8, 15).
    EXPECT_EQ(doubled.pixel(2, 5), original.pixel(1, 2));
    EXPECT_EQ(doubled.pixel(17, 30), original.pixel(8, 15));
}

} // namespace
} // namespace kv::test
