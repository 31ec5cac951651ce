// The font editor and the default font list hosted in a bare dialog, driven by clicks, with the
// colour and font choosers answered by the test.

#include "app/cad/texts/FraDefaultFont.h"
#include "app/cad/texts/FraFont.h"
#include "app/cad/texts/tests/TextsFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>

namespace kv::test {
namespace {

// Puts a TFrameDefaultFonts into a host dialog, fills it with the fixture's fonts and checks the
// widgets against the TSystemFont objects behind them. The constructor replaces both choosers with
// lambdas that return nextColor and nextFont, so a test sets the answer first and then clicks.
// Control runs from a click in the list view to the nested editor FrameFont, which is bound to the
// chosen font and writes into it. A separate test at the end checks how TFrameList shares
// ownership of its frames with their Qt parent.
class FontFrames : public TextsFixture {
protected:
    FontFrames()
    {
        host.resize(900, 700);
        auto *layout = new QVBoxLayout(&host);
        list = new TFrameDefaultFonts(&host);
        layout->addWidget(list);
        // The lambdas read the members when they are called, so a test can change the answer
        // between two clicks.
        list->FrameFont->ChooseColor = [this](QWidget *, const QColor &) { return nextColor; };
        list->FrameFont->ChooseFont = [this](QWidget *, const QFont &) { return nextFont; };
        list->SetFontList(fonts());
        host.show();
    }
    ~FontFrames() override
    {
        // The picture is taken in the destructor body, while the host and its child frames still
        // exist. Without the environment variable nothing is saved.
        if (const char *folder = std::getenv("KALVORA_TEXTS_SHOTS"))
            host.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/font-frames-%1.png")
                                                                 .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // Clicks the row instead of setting it, so the frame's own selection handling runs. When two
    // rows have the same caption, the first one is clicked. A failed ASSERT leaves this helper but
    // not the test that called it.
    void select(const char *Caption)
    {
        const QList<QListWidgetItem *> found = list->ListView->findItems(QLatin1String(Caption), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << Caption;
        // The rectangle is in viewport coordinates, which is why the click below goes to the
        // viewport and not to the list widget.
        const QRect r = list->ListView->visualItemRect(found.first());
        QTest::mouseClick(list->ListView->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Where a check box's box is.
    static QPoint indicator(QWidget *Box) { return QPoint(8, Box->height() / 2); }
    QStringList captions() const
    {
        QStringList result;
        for (int i = 0; i < list->ListView->count(); ++i)
            result << list->ListView->item(i)->text();
        return result;
    }

    QDialog host;
    // Owned by host through its Qt parent, so it is not deleted here.
    TFrameDefaultFonts *list = nullptr;
    QColor nextColor;
    // An empty optional stands for a font chooser that was cancelled.
    std::optional<QFont> nextFont;
};

TEST_F(FontFrames, NewFontsTakeTheFirstFreeName)
{
    EXPECT_EQ(captions(), QStringList({"[Standard]", "Title"}));
    QTest::mouseClick(list->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(list->ListView->currentItem()->text(), "New Font 1");
    QTest::mouseClick(list->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(list->ListView->currentItem()->text(), "New Font 2");
    // Selecting the old name makes the typed one replace it. The current font, "New Font 2",
    // becomes "New Font 3", so number 2 is free again.
    list->EditName->selectAll();
    QTest::keyClicks(list->EditName, QStringLiteral("New Font 3"));
    QTest::mouseClick(list->ButtonAdd, Qt::LeftButton);
    // The number comes from the names in use and not from a count: two new fonts exist, so
    // counting would give 3, which is taken.
    EXPECT_EQ(list->ListView->currentItem()->text(), "New Font 2");
    // The view keeps the order in which fonts were added: the renamed font stays in its place and
    // the reused number 2 comes last.
    EXPECT_EQ(captions(), QStringList({"[Standard]", "Title", "New Font 1", "New Font 3", "New Font 2"}));
    EXPECT_NE(fonts()->Find(QStringLiteral("New Font 3")), nullptr);

    // Alone in the list view, a new font is "Std.Font".
    list->ListView->clear();
    // The clear above empties the widget and deletes no font, so this name depends on the rows of
    // the view and not on the font list.
    QTest::mouseClick(list->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(list->ListView->currentItem()->text(), "Std.Font");
}

TEST_F(FontFrames, TheLoneStandardFontCanBeNeitherDeletedNorRenamed)
{
    select("[Standard]");
    EXPECT_FALSE(list->ButtonDelete->isEnabled());
    EXPECT_FALSE(list->EditName->isEnabled());
    // Qt drops clicks on a disabled button, so the captions must come out unchanged.
    QTest::mouseClick(list->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(captions(), QStringList({"[Standard]", "Title"}));

    // With a second "[Standard]" both may go.
    auto *second = static_cast<TSystemFont *>(fonts()->Add());
    second->SetText(QStringLiteral("[Standard]"));
    // The second font was added straight to the font list, so the view has to be filled again to
    // show it.
    list->FillList();
    // Whatever row the refill left current, going through "Title" makes the next click a real
    // change of row, with the button state worked out anew.
    select("Title");
    select("[Standard]");
    EXPECT_TRUE(list->ButtonDelete->isEnabled());
}

TEST_F(FontFrames, AFontARoomTextUsesIsNotDeletedAndTheMessageNamesTheText)
{
    select("Title");
    // A font in use does not grey the button out; the refusal comes after the click, as a message.
    ASSERT_TRUE(list->ButtonDelete->isEnabled());
    QTest::mouseClick(list->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(captions(), QStringList({"[Standard]", "Title"}));
    ASSERT_EQ(prompt.Shown.size(), 1);
    // The message gives the text's type as a quoted "T" followed by the number of the enum value,
    // and the name of its set beside it.
    EXPECT_TRUE(prompt.Shown.first().Text.contains(QStringLiteral("\"T%1\"").arg(int(TCAD_TextRefType::trName))))
        << prompt.Shown.first().Text.toStdString();
    EXPECT_TRUE(prompt.Shown.first().Text.contains(QStringLiteral("\"Plan\"")));
    EXPECT_EQ(name->GetSystemFont(), title);

    // Once no text uses it, it goes from the list and the database.
    name->SetSystemFont(nullptr);
    db.List->Update(nullptr);
    // Read before the click, because title must not be used once its font has been deleted.
    const std::int32_t oid = title->GetOID();
    QTest::mouseClick(list->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(captions(), QStringList({"[Standard]"}));
    // The row that is left becomes current, so the editor is not left on a deleted font.
    EXPECT_EQ(list->ListView->currentItem()->text(), "[Standard]");
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserCount(QStringLiteral("DefaultFont"), QStringLiteral("\"IDX\" = ?"), {oid}), 0);
}

TEST_F(FontFrames, RenamingWritesTheFontsName)
{
    select("Title");
    list->EditName->selectAll();
    QTest::keyClicks(list->EditName, QStringLiteral("Heading"));
    // Neither Enter nor a change of focus was sent: typing alone carries the name into the font
    // and its row.
    EXPECT_EQ(title->GetText(), "Heading");
    EXPECT_EQ(list->ListView->currentItem()->text(), "Heading");
}

TEST_F(FontFrames, TheEditorWritesEveryChangeIntoTheBoundFont)
{
    select("Title");
    TFrameFont *f = list->FrameFont;
    int changes = 0;
    f->OnChange = [&changes] { ++changes; };
    ASSERT_EQ(f->GetSystemFont(), title);

    nextColor = QColor(0, 0, 255);
    QTest::mouseClick(f->ButtonChangeFontColor, Qt::LeftButton);
    EXPECT_EQ(title->GetFontColor(), 0xFF0000); // stored as BGR
    EXPECT_EQ(changes, 1);

    // The size and the name are noted first, to show that a cancelled chooser leaves both alone.
    nextFont.reset(); // cancel
    const int size = title->GetFontSize();
    const QString fontName = title->GetFontName();
    QTest::mouseClick(f->ButtonChangeFont, Qt::LeftButton);
    EXPECT_EQ(title->GetFontSize(), size);
    EXPECT_EQ(title->GetFontName(), fontName);
    QFont bigger(fontName);
    bigger.setPointSize(14);
    bigger.setItalic(true);
    nextFont = bigger;
    QTest::mouseClick(f->ButtonChangeFont, Qt::LeftButton);
    EXPECT_EQ(title->GetFontSize(), 14);
    EXPECT_EQ(f->EditFontSize->text(), "14");
    // The name field shows the font but keeps its own 8 points, although the bound font now has
    // 14.
    EXPECT_EQ(f->EditFontName->font().pointSize(), 8);
    const QFontMetrics metrics(bigger);
    // The expected width is measured with the chosen font, so an example still drawn in the old
    // one would fail here.
    EXPECT_EQ(f->ExampleTextRect().width(), metrics.horizontalAdvance(QStringLiteral("ABC abc")) + 14 - 3);

    // Gives the box a known state, so that the first click surely turns it on and the second off.
    f->CheckBoxFrame->setChecked(false);
    QTest::mouseClick(f->CheckBoxFrame, Qt::LeftButton, {}, indicator(f->CheckBoxFrame)); // on
    EXPECT_TRUE(title->GetFrameOn());
    // Switching the frame on gives it size 1 and colour 0; switching it off sets size 0 and
    // clBtnFace, so earlier values do not survive.
    EXPECT_EQ(title->GetFrameSize(), 1);
    EXPECT_EQ(title->GetFrameColor(), 0);
    QTest::mouseClick(f->CheckBoxFrame, Qt::LeftButton, {}, indicator(f->CheckBoxFrame)); // off
    EXPECT_FALSE(title->GetFrameOn());
    EXPECT_EQ(title->GetFrameSize(), 0);
    EXPECT_EQ(title->GetFrameColor(), clBtnFace);
    EXPECT_FALSE(f->UpDownFrameSize->isEnabled());

    ASSERT_TRUE(f->CheckBoxTransparent->isChecked()); // the title font has no background
    // The box is the inverse of the stored flag: unchecking Transparent turns the background on.
    QTest::mouseClick(f->CheckBoxTransparent, Qt::LeftButton, {}, indicator(f->CheckBoxTransparent));
    EXPECT_TRUE(title->GetFontBackgroundOn());
    EXPECT_TRUE(f->ButtonChangeColor->isEnabled());
    nextColor = QColor(255, 255, 0);
    QTest::mouseClick(f->ButtonChangeColor, Qt::LeftButton);
    // Yellow has red and green at 255 and blue at 0. With red in the lowest byte that gives
    // 0x00FFFF.
    EXPECT_EQ(title->GetFontBackgroundColor(), 0x00FFFF);
    QTest::mouseClick(f->CheckBoxTransparent, Qt::LeftButton, {}, indicator(f->CheckBoxTransparent));
    EXPECT_FALSE(title->GetFontBackgroundOn());
    EXPECT_EQ(title->GetFontBackgroundColor(), clBtnFace);
    EXPECT_FALSE(f->ButtonChangeColor->isEnabled());
}

TEST_F(FontFrames, LoadingAFontAnnouncesAndWritesNothing)
{
    title->SetFrameOn(true);
    title->SetFrameSize(4);
    title->SetFrameColor(0x0000FF);
    TFrameFont *f = list->FrameFont;
    int changes = 0;
    f->OnChange = [&changes] { ++changes; };
    select("Title");
    select("[Standard]");
    // The font is loaded twice with another in between, so a value written back on leaving or on
    // loading would show up below.
    select("Title");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f->UpDownFrameSize->value(), 4);
    EXPECT_TRUE(f->CheckBoxFrame->isChecked());
    // Switching the frame on by hand resets size and colour to 1 and 0. Size 4 and 0x0000FF
    // survive only if loading does not go through that path.
    EXPECT_EQ(title->GetFrameSize(), 4);
    EXPECT_EQ(title->GetFrameColor(), 0x0000FF);
}

} // namespace
} // namespace kv::test

#include "app/cad/texts/FrameList.h"

namespace kv::test {
namespace {

TEST(FrameList, FramesStillAliveAreFreedWithTheListAndFreedOnesReadAsNone)
{
    QWidget parent;
    // The frames have a Qt parent as well as the list, and the QPointers turn null when a frame is
    // deleted from either side.
    QPointer<QFrame> kept = new QFrame(&parent);
    QPointer<QFrame> gone = new QFrame(&parent);
    {
        TFrameList list;
        list.Add(kept);
        list.Add(gone);
        delete gone.data();
        // A frame deleted elsewhere keeps its slot, so the indexes of the others do not move.
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.GetFrame(0), kept.data());
        EXPECT_EQ(list.GetFrame(1), nullptr);
        // A dead frame reads as null, but an index past the two slots throws.
        EXPECT_THROW(static_cast<void>(list.GetFrame(2)), std::out_of_range);
    }
    EXPECT_TRUE(kept.isNull());
    // A deleted child leaves its parent's list, so the parent does not delete the frames a second
    // time.
    EXPECT_TRUE(parent.children().isEmpty());
}

} // namespace
} // namespace kv::test
