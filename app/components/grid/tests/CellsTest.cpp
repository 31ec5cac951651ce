/*
 * Tests the cell classes through the calls a sheet's user makes: a cell is put into a sheet, given
 * a format and a value, and then asked for its text, value or change flags. Class codes and
 * picture placement are also checked directly, without a sheet. Two tests change state that is
 * shared by the whole process, the format settings and the port that opens links, and each puts it
 * back at its end. Tests added here should do the same, or later ones will depend on the order
 * they run in.
 */
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLPorts.h"
#include "app/components/grid/XLVariant.h"
#include "platform/rtl/DateUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

TEST(Cells, ClassCodesAndRegistrationOrder)
{
    const TXLCellClass *classes[] = {&TXLCString::Class(), &TXLCStrings::Class(), &TXLCInteger::Class(),
                                     &TXLCDouble::Class(), &TXLCCurrency::Class(), &TXLCDateTime::Class(),
                                     &TXLCBoolean::Class(), &TXLCPicture::Class(), &TXLCUrl::Class()};
    // A code is the sum of the character codes in the class name: TXLCUrl gives
    // 84+88+76+67+85+114+108 = 622. Renaming a class would therefore change its code.
    const int codes[] = {946, 1061, 1033, 918, 1158, 1096, 1019, 1047, 622};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(XLManager().ClassAt(i), classes[i]);
        EXPECT_EQ(TXLManager::ClassCode(classes[i]), codes[i]) << classes[i]->Name.toStdString();
        EXPECT_EQ(XLManager().ClassOfCode(codes[i]), classes[i]);
    }
    EXPECT_EQ(TXLManager::ClassCode(nullptr), 0);
    EXPECT_EQ(XLManager().Formats(&TXLCDouble::Class())->at(8), QStringLiteral("0.##%"));
    // A later class with the same sum of codes is never chosen.
    TXLManager m;
    // Both names add up to 65 + 66 = 131, so looking up the code of b finds a, which was
    // registered first. The classes are static so that the registered pointers outlive m.
    static const TXLCellClass a{"AB", nullptr}, b{"BA", nullptr};
    m.RegisterClasses({&a, &b});
    EXPECT_EQ(m.ClassOfCode(TXLManager::ClassCode(&b)), &a);
}

TEST(Cells, NumberTexts)
{
    TXLSheet sheet;
    struct Case {
        double value;
        // A percent format multiplies by 100 and drops unused optional digits. A negative number
        // takes the second section, whose brackets replace the minus sign. The part from the bar
        // onwards does not appear in the text.
        const char *format, *text;
    } cases[] = {{0.125, "0.##%", "12.5%"}, {-3, "0.00;(0.00)", "(3.00)"}, {2, "0.00;(0.00)", "2.00"},
                 {42, "0|spin", "42"}};
    for (const Case &c : cases) {
        TXLCell *cell = sheet.PutCell(0, 0, &TXLCDouble::Class());
        cell->SetFormat(QString::fromLatin1(c.format));
        cell->SetAsFloat(c.value);
        EXPECT_EQ(cell->DisplayText(), QString::fromLatin1(c.text)) << c.format;
    }
    TXLCell *i = sheet.PutCell(1, 0, &TXLCInteger::Class());
    i->SetFormat(QStringLiteral("0|spin"));
    i->SetAsInteger(7);
    EXPECT_EQ(i->DisplayText(), QStringLiteral("7"));
}

TEST(Cells, UnchangedValuesAreNoChange)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.PutCell(0, 0, &TXLCInteger::Class());
    // Asking for the text brings it up to date first. Otherwise TextStale below could not show
    // whether setting the value made it stale.
    cell->DisplayText();
    // A new integer cell already reads 0, so setting 0 must not mark the value as set.
    cell->SetAsInteger(0);
    EXPECT_FALSE(cell->Props().Contains(TXLProp::prValue));
    EXPECT_FALSE(cell->TextStale());
    // A text that is no number throws before anything is stored, and the cell still reads 0.
    EXPECT_THROW(cell->SetValue(QStringLiteral("x")), EVariantTypeCastError);
    EXPECT_EQ(cell->AsInteger(), 0);
}

// A text taken by the cell sets what the same text set gives, for every kind of cell; taking
// the text the cell already has changes nothing.
TEST(Cells, TakenTextsSetWhatSetTextsSet)
{
    const TXLCellClass *classes[] = {&TXLCString::Class(), &TXLCStrings::Class(), &TXLCUrl::Class(),
                                     &TXLCInteger::Class(), &TXLCDouble::Class()};
    const QString texts[] = {QStringLiteral("42"), QStringLiteral("a\r\nb"), QString()};
    for (const TXLCellClass *type : classes)
        for (const QString &text : texts) {
            // Two sheets keep the cells apart, so the modified flag checked below belongs to the
            // taken text alone.
            TXLSheet set, taken;
            set.GetCell(0, 0);
            taken.GetCell(0, 0);
            TXLCell *a = set.PutCell(0, 0, type);
            TXLCell *b = taken.PutCell(0, 0, type);
            bool failed = false;
            try {
                a->SetAsString(text);
            } catch (const Exception &) {
                failed = true;
            }
            QString given = text;
            // Which texts a class refuses is left open here. Both ways only have to agree on it,
            // and nothing is compared after a refusal.
            if (failed) {
                EXPECT_ANY_THROW(b->TakeAsString(given)) << type->Name.toStdString();
                continue;
            }
            b->TakeAsString(given);
            EXPECT_EQ(b->AsString(), a->AsString()) << type->Name.toStdString() << " / " << text.toStdString();
            EXPECT_EQ(b->DisplayText(), a->DisplayText());
            EXPECT_EQ(b->Props(), a->Props());
            // The first taking may have marked the sheet as modified, so the flag is cleared
            // before the same text is taken again. The text is current at this point because
            // DisplayText was called above.
            taken.SetModified(false);
            QString again = b->AsString();
            b->TakeAsString(again);
            EXPECT_FALSE(taken.Modified()) << type->Name.toStdString();
            EXPECT_FALSE(b->TextStale());
            EXPECT_EQ(b->AsString(), a->AsString());
        }
}

TEST(Cells, BooleansStringsAndDates)
{
    TXLSheet sheet;
    TXLCell *b = sheet.PutCell(0, 0, &TXLCBoolean::Class());
    b->SetAsBoolean(true);
    b->SetFormat(QStringLiteral("Yes;No"));
    EXPECT_EQ(b->DisplayText(), QStringLiteral("Yes"));
    QChar space(QLatin1Char(' '));
    b->KeyPress(space);
    EXPECT_FALSE(b->AsBoolean());
    // A key the cell has used comes back as a null character, which tells the caller that it is
    // dealt with.
    EXPECT_TRUE(space.isNull());
    EXPECT_EQ(b->DisplayText(), QStringLiteral("No"));
    b->DblClick();
    EXPECT_TRUE(b->AsBoolean());

    auto *s = static_cast<TXLCStrings *>(sheet.PutCell(1, 0, &TXLCStrings::Class()));
    s->SetLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The number picks the line to show, counted from 0. With three lines, 5 is out of range and
    // shows nothing, yet the lines are all kept; 1 shows "b".
    s->SetAsInteger(5);
    EXPECT_EQ(s->DisplayText(), QString());
    EXPECT_EQ(s->AsString(), QStringLiteral("a\r\nb\r\nc"));
    s->SetAsInteger(1);
    EXPECT_EQ(s->DisplayText(), QStringLiteral("b"));

    TXLCell *str = sheet.GetCell(2, 0);
    str->SetAsString(QStringLiteral("123456"));
    str->SetFormat(QStringLiteral("000-000;0;_"));
    EXPECT_EQ(str->DisplayText(), QStringLiteral("123-456"));

    // The settings are global, so they are copied here and restored at the end. The checks in
    // between are EXPECT ones, which carry on after a failure and so do not skip the restore.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    FormatSettings().DateSeparator = QLatin1Char('.');
    TXLCell *d = sheet.PutCell(3, 0, &TXLCDateTime::Class());
    d->SetValue(QStringLiteral("24.12.2010"));
    EXPECT_DOUBLE_EQ(d->AsDateTime(), EncodeDate(2010, 12, 24));
    // A time alone replaces the whole value. The date set before is gone, and what remains is the
    // fraction of a day, 17.5 / 24.
    d->SetValue(QStringLiteral("17:30"));
    EXPECT_DOUBLE_EQ(d->AsDateTime(), EncodeTime(17, 30, 0, 0));
    d->SetFormat(QStringLiteral("DD.MM.YYYY"));
    d->SetAsDateTime(EncodeDate(2010, 12, 24));
    EXPECT_EQ(d->DisplayText(), QStringLiteral("24.12.2010"));
    EXPECT_THROW(d->SetValue(QStringLiteral("soon")), EVariantTypeCastError);
    FormatSettings() = saved;
}

TEST(Cells, PicturesPlaceAndMeasure)
{
    // With the ellipsis mode a picture that is too large shrinks in proportion: 100 x 50 is halved
    // to 50 x 25.
    EXPECT_EQ(PlaceContentBox(QRect(0, 0, 50, 50), QSize(100, 50), TWrapMode::wmEllipsis, THorzAlign::haLeft,
                              TVertAlign::vaTop),
              QRect(0, 0, 50, 25));
    // Clipping keeps the picture's own size and only aligns it: x is 10 + 50 - 20 = 40 and y is 10
    // + 50 - 10 = 50.
    EXPECT_EQ(PlaceContentBox(QRect(10, 10, 50, 50), QSize(20, 10), TWrapMode::wmClip, THorzAlign::haRight,
                              TVertAlign::vaBottom),
              QRect(40, 50, 20, 10));
    // Wrapping words stretches the picture over the whole box, so proportions and alignment play
    // no part.
    EXPECT_EQ(PlaceContentBox(QRect(0, 0, 50, 50), QSize(20, 10), TWrapMode::wmWrapWords, THorzAlign::haCenter,
                              TVertAlign::vaCenter),
              QRect(0, 0, 50, 50));
    TXLSheet sheet;
    auto *p = static_cast<TXLCPicture *>(sheet.PutCell(0, 0, &TXLCPicture::Class()));
    EXPECT_EQ(p->GetContentSize(QFont()), QSize(0, 0));
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::red);
    p->SetImage(image);
    p->SetWrapMode(TWrapMode::wmClip);
    EXPECT_EQ(p->GetContentSize(QFont()), QSize(100, 50));
    // A picture has no value to offer as a variant, even with an image set.
    EXPECT_FALSE(p->GetValue().isValid());
}

TEST(Cells, UrlsOpenOnlySafeTargets)
{
    TRecordingUrlOpener opener;
    // The recorder stands in for the real opener, so a double click adds to its list and starts
    // nothing.
    SetUrlOpenerPort(&opener);
    QTemporaryDir dir;
    QFile doc(dir.filePath(QStringLiteral("plan.txt")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    QFile tool(dir.filePath(QStringLiteral("tool.sh")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    // The tool exists just as the plan does, but its owner may execute it.
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        QString target;
        bool opened;
    } cases[] = {
        {QStringLiteral("https://example.org/a"), true},
        {QStringLiteral("http://example.org"), true},
        {QStringLiteral("mailto:office@example.org"), true},
        {dir.path(), true},
        {doc.fileName(), true},
        {tool.fileName(), false},
        {QStringLiteral("file:///bin/sh"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("rm -rf /"), false},
        {dir.filePath(QStringLiteral("missing.txt")), false},
    };
    TXLSheet sheet;
    for (const Case &c : cases) {
        // One recorder serves all cases, so its list is emptied first and the size is 1 or 0 for
        // each case by itself.
        opener.Opened.clear();
        TXLCell *cell = sheet.PutCell(0, 0, &TXLCUrl::Class());
        cell->SetAsString(c.target);
        cell->DblClick();
        EXPECT_EQ(opener.Opened.size(), c.opened ? 1 : 0) << c.target.toStdString();
    }
    // The recorder is a local object, so the port must let go of its address before the test
    // returns.
    SetUrlOpenerPort(nullptr);
}
