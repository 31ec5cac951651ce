// Column attributes: value conversions of every kind, object text, empty records and SQL fragments.
#include "persistence/mapping/Attributes.h"

#include "platform/rtl/SysUtils.h"
#include "platform/typinfo/ComponentStream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>

namespace kv {
namespace {

using FT = TFieldType;

// Gives a test one fresh column of a chosen kind without spelling out a whole record. Tests that
// need keys, foreign keys or exact names fill a TAttributeList directly instead.
struct AttrList {
    TAttributeList list;
    // The count is read before the column is added, so the first column is named C0, the second
    // C1, and names within one list never collide. Each column gets size 20, whatever its kind.
    TCustomAttribute *add(FT type, const QString &name = QStringLiteral("C"))
    {
        return list.GetItem(list.AddAttribute(name + QString::number(list.GetCount()), type, 20));
    }
};

// ---- conversions: every kind against every accessor ------------------------------------------

struct ConversionCase {
    const char *name;
    FT type;
    // Stores the input through whichever setter the case is about. It must leave the column marked
    // as changed, since the first table test checks that flag right after calling it.
    std::function<void(TCustomAttribute &)> set;
    QVariant value;     // GetValue
    QString text;       // GetAsString
    int integer;        // GetAsInteger
    double real;        // GetAsFloat and GetAsDateTime
    // Truth is narrower than "not zero". In the table the integers 1 and true answer true while 12
    // and 7 answer false, a text "42" is false, a float column holding 1.0 is false, and a
    // date-time column holding 1.0 is true.
    bool boolean;       // GetAsBoolean
};

class ConversionTable : public testing::TestWithParam<ConversionCase> {};

// Sets the column once and then reads it through each getter in turn, so a row also shows that no
// read disturbs the value for the next one.
TEST_P(ConversionTable, EveryAccessorAnswers)
{
    const ConversionCase &c = GetParam();
    AttrList l;
    TCustomAttribute *a = l.add(c.type);
    c.set(*a);
    // The flag records that a value was given, not that it differs. IntegerFromNull stores 0 in a
    // column that was just created and still has to count as a change.
    EXPECT_TRUE(a->GetValueChange());
    // QVariant compares numbers by value across types, so an int 5 would match a double 5.0 here.
    // The exact type is checked separately in the field test below.
    EXPECT_EQ(a->GetValue(), c.value);
    EXPECT_EQ(a->GetAsString(), c.text);
    EXPECT_EQ(a->GetAsInteger(), c.integer);
    EXPECT_DOUBLE_EQ(a->GetAsFloat(), c.real);
    if (c.type != FT::ftString) { // a text is read as a date-time in the fixed layout (see below)
        EXPECT_DOUBLE_EQ(a->GetAsDateTime(), c.real);
    }
    EXPECT_EQ(a->GetAsBoolean(), c.boolean);
}

// Each row lists the input and then what the getters answer. Floats lose their fraction towards
// zero on the way to an integer: -3.9 gives -3 and 7.9 gives 7. Date-times count days from
// 30-12-1899 with the time as the fraction, so 45284.5 is noon on 24-12-2023 and 1.0 is midnight
// on 31-12-1899. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an
// int before the minus is applied.
const ConversionCase kConversions[] = {
    {"StringFromText", FT::ftString, [](TCustomAttribute &a) { a.SetAsString("42"); }, QString("42"), "42", 42, 42.0, false},
    {"StringFromInteger", FT::ftString, [](TCustomAttribute &a) { a.SetAsInteger(-7); }, QString("-7"), "-7", -7, -7.0, false},
    {"StringFromFloat", FT::ftString, [](TCustomAttribute &a) { a.SetAsFloat(2); }, QString("2"), "2", 2, 2.0, false},
    {"IntegerFromText", FT::ftInteger, [](TCustomAttribute &a) { a.SetAsString("12"); }, 12, "12", 12, 12.0, false},
    {"IntegerFromFloatTruncates", FT::ftInteger, [](TCustomAttribute &a) { a.SetAsFloat(-3.9); }, -3, "-3", -3, -3.0, false},
    {"IntegerFromBoolean", FT::ftSmallint, [](TCustomAttribute &a) { a.SetAsBoolean(true); }, 1, "1", 1, 1.0, true},
    {"IntegerFromNull", FT::ftInteger, [](TCustomAttribute &a) { a.SetValue(QVariant()); }, 0, "0", 0, 0.0, false},
    // The variant types rows deliver, a typed null among them, and one that goes through conversion.
    {"IntegerFromRowInteger", FT::ftInteger, [](TCustomAttribute &a) { a.SetValue(QVariant(qlonglong(-2147483648LL))); },
     int(-2147483647 - 1), "-2147483648", int(-2147483647 - 1), -2147483648.0, false},
    {"IntegerFromRowFloat", FT::ftAutoInc, [](TCustomAttribute &a) { a.SetValue(QVariant(7.9)); }, 7, "7", 7, 7.0, false},
    {"IntegerFromTypedNull", FT::ftInteger, [](TCustomAttribute &a) { a.SetValue(QVariant(QMetaType::fromType<qlonglong>())); },
     0, "0", 0, 0.0, false},
    {"BooleanFromRowBoolean", FT::ftBoolean, [](TCustomAttribute &a) { a.SetValue(QVariant(true)); }, true, "True", 1, 1.0, true},
    {"BooleanFromTypedNull", FT::ftBoolean, [](TCustomAttribute &a) { a.SetValue(QVariant(QMetaType::fromType<bool>())); }, false,
     "False", 0, 0.0, false},
    {"IntegerFromBooleanVariant", FT::ftInteger, [](TCustomAttribute &a) { a.SetValue(QVariant(true)); }, 1, "1", 1, 1.0, true},
    {"FloatFromRowInteger", FT::ftFloat, [](TCustomAttribute &a) { a.SetValue(QVariant(qlonglong(5))); }, 5.0, "5", 5, 5.0, false},
    {"FloatFromRowFloat", FT::ftFloat, [](TCustomAttribute &a) { a.SetValue(QVariant(0.5)); }, 0.5, "0.5", 0, 0.5, false},
    {"FloatFromTypedNull", FT::ftCurrency, [](TCustomAttribute &a) { a.SetValue(QVariant(QMetaType::fromType<double>())); },
     0.0, "0", 0, 0.0, false},
    {"DateTimeFromRowFloat", FT::ftDateTime, [](TCustomAttribute &a) { a.SetValue(QVariant(45284.5)); }, 45284.5,
     "24-12-2023 12:00:00:000", 45284, 45284.5, false},
    {"StringFromRowText", FT::ftString, [](TCustomAttribute &a) { a.SetValue(QVariant(QString("12"))); }, QString("12"), "12",
     12, 12.0, false},
    {"StringFromRowInteger", FT::ftString, [](TCustomAttribute &a) { a.SetValue(QVariant(qlonglong(-3))); }, QString("-3"),
     "-3", -3, -3.0, false},
    {"FloatFromText", FT::ftFloat, [](TCustomAttribute &a) { a.SetAsString("1234.5"); }, 1234.5, "1234.5", 1234, 1234.5, false},
    {"FloatFromBoolean", FT::ftCurrency, [](TCustomAttribute &a) { a.SetAsBoolean(true); }, 1.0, "1", 1, 1.0, false},
    {"FloatFromInteger", FT::ftFloat, [](TCustomAttribute &a) { a.SetAsInteger(3); }, 3.0, "3", 3, 3.0, false},
    {"DateTimeFromFloat", FT::ftDateTime, [](TCustomAttribute &a) { a.SetAsFloat(45284.5); }, 45284.5,
     "24-12-2023 12:00:00:000", 45284, 45284.5, false},
    {"DateTimeFromTrue", FT::ftDateTime, [](TCustomAttribute &a) { a.SetAsBoolean(true); }, 1.0,
     "31-12-1899 00:00:00:000", 1, 1.0, true},
    {"DateTimeFromFalse", FT::ftDate, [](TCustomAttribute &a) { a.SetAsBoolean(false); }, 0.0,
     "30-12-1899 00:00:00:000", 0, 0.0, false},
    {"BooleanFromText", FT::ftBoolean, [](TCustomAttribute &a) { a.SetAsString("True"); }, true, "True", 1, 1.0, true},
    {"BooleanTextIsCaseSensitive", FT::ftBoolean, [](TCustomAttribute &a) { a.SetAsString("true"); }, false, "False", 0, 0.0, false},
    {"BooleanFromInteger", FT::ftBoolean, [](TCustomAttribute &a) { a.SetAsInteger(5); }, true, "True", 1, 1.0, true},
    {"BooleanFromNegativeFloat", FT::ftBoolean, [](TCustomAttribute &a) { a.SetAsFloat(-1); }, false, "False", 0, 0.0, false},
    {"BlobFromText", FT::ftBlob, [](TCustomAttribute &a) { a.SetAsString("bytes"); }, QString("bytes"), "bytes", 0, 0.0, false},
};

// A row write takes each value into its field as the variant GetValue gives (the plain kinds
// without one), and a column is skipped as null only when that variant is null.
TEST_P(ConversionTable, WritesItsFieldWhatItsVariantGives)
{
    const ConversionCase &c = GetParam();
    AttrList l;
    TCustomAttribute *a = l.add(c.type);
    // The second pass reuses the same column after its value has been written once, so clearing is
    // tested on a used column and not on a new one.
    for (bool cleared : {false, true}) {
        if (cleared)
            a->Clear();
        else
            c.set(*a);
        // A new field for each pass means that its modified mark can only come from the write just
        // below.
        TField f(a->Name(), c.type, a->GetSize());
        a->SetFieldValue(f);
        EXPECT_TRUE(f.Modified());
        // Writing to the field takes the change mark off the column. A caller that needs to know
        // whether the column changed must ask before this call.
        EXPECT_FALSE(a->GetValueChange());
        // This compares ValueIsNull, which looks at the stored value. IsNull may answer
        // differently, as a boolean column with a default of true shows further down.
        EXPECT_EQ(a->ValueIsNull(), a->GetValue().isNull()) << "cleared " << cleared;
        if (c.type == FT::ftBlob)
            continue; // the blob kind writes its bytes, not its text
        // The type is compared on its own because the value comparison on the next line would
        // accept an int 1 for a double 1.0 or for true.
        EXPECT_EQ(f.AsVariant().metaType(), a->GetValue().metaType()) << "cleared " << cleared;
        EXPECT_EQ(f.AsVariant(), a->GetValue()) << "cleared " << cleared;
        EXPECT_EQ(f.IsNull(), a->GetValue().isNull()) << "cleared " << cleared;
    }
}

// Runs both table tests once per row and uses the row's name as the last part of the test name.
// GoogleTest requires these names to be unique and made of letters, digits and underscores, so a
// new row must follow that.
INSTANTIATE_TEST_SUITE_P(Kinds, ConversionTable, testing::ValuesIn(kConversions),
                         [](const testing::TestParamInfo<ConversionCase> &i) { return std::string(i.param.name); });

// The key an insert generated is read back from its field as its variant would be read, a key
// beyond the integer range raising alike.
TEST(Conversions, GeneratedKeysReadAsTheirVariants)
{
    // Zero and an ordinary key, then both ends of the 32-bit range and the first number past each
    // end: 2147483647 fits and 2147483648 does not, -2147483648 fits and -2147483649 does not.
    for (qlonglong key : {0LL, 7LL, 2147483647LL, -2147483648LL, 2147483648LL, -2147483649LL}) {
        AttrList l;
        TCustomAttribute *typed = l.add(FT::ftAutoInc);
        TCustomAttribute *viaVariant = l.add(FT::ftAutoInc);
        TField f(QStringLiteral("IDX"), FT::ftAutoInc, 0);
        f.LoadKey(key);
        bool typedRaised = false, variantRaised = false;
        // Each path has its own try block. With a shared one, an error in the first would skip the
        // second and there would be nothing to compare.
        try {
            typed->GetFieldValue(f);
        } catch (const EConvertError &) {
            typedRaised = true;
        }
        try {
            viaVariant->SetValue(f.AsVariant());
        } catch (const EConvertError &) {
            variantRaised = true;
        }
        EXPECT_EQ(typedRaised, variantRaised) << key;
        // Compared after a raise as well: a refused key must leave both columns with the same
        // value and the same change mark, not just raise the same error.
        EXPECT_EQ(typed->GetValue(), viaVariant->GetValue()) << key;
        EXPECT_EQ(typed->GetValueChange(), viaVariant->GetValueChange()) << key;
    }
}

TEST(Conversions, BadTextRaisesAndBlobIgnoresNumbers)
{
    AttrList l;
    // Each failing conversion gets a column of its own, so no check depends on what an earlier
    // refusal left behind.
    EXPECT_THROW(l.add(FT::ftInteger)->SetAsString("x1"), EConvertError);
    EXPECT_THROW(l.add(FT::ftFloat)->SetAsString("1.2.3"), EConvertError);
    // One above the largest int. The number is refused rather than wrapped round to a negative
    // one.
    EXPECT_THROW(l.add(FT::ftInteger)->SetValue(QVariant(qlonglong(2147483648LL))), EConvertError);
    EXPECT_THROW(l.add(FT::ftInteger)->SetValue(QVariant(QString("1.2.3"))), EConvertError);
    EXPECT_THROW(l.add(FT::ftFloat)->SetValue(QVariant(QStringList{"1"})), EConvertError);
    TCustomAttribute *s = l.add(FT::ftString);
    // A text column takes any text. The error comes only when the text is read as a number, so
    // storing "abc" succeeds and both numeric reads raise.
    s->SetAsString("abc");
    EXPECT_THROW(s->GetAsInteger(), EConvertError);
    EXPECT_THROW(s->GetAsFloat(), EConvertError);
    // A boolean is stored in a text column as the word "True", and that word reads back as true,
    // whereas the number texts in the table read as false.
    s->SetAsBoolean(true);
    EXPECT_EQ(s->GetAsString(), "True");
    EXPECT_TRUE(s->GetAsBoolean());
    TCustomAttribute *b = l.add(FT::ftGraphic);
    // A blob has no numeric or boolean form. Both setters leave it null and unmarked instead of
    // raising.
    b->SetAsInteger(9);
    b->SetAsBoolean(true);
    EXPECT_TRUE(b->IsNull());
    EXPECT_FALSE(b->GetValueChange());
}

// A text column given the text it holds in place keeps it; any other text, a shorter one over the
// same characters or an empty one of the other nullness included, replaces it.
TEST(Conversions, TextColumnTakesEachTextItIsGiven)
{
    const QString whole = QStringLiteral("ABCD");
    // Shares the characters of the whole text instead of copying them, so both strings start at
    // the same address and differ only in length, 2 against 4. A shortcut that compared addresses
    // alone would take "AB" for "ABCD". The whole text has to outlive this one.
    const QString prefix = QString::fromRawData(whole.constData(), 2);
    // Empty but not null. Qt's == treats it as equal to a null QString, which is why nullness gets
    // its own check in the loop.
    const QString empty = QStringLiteral("");
    const struct {
        const char *Name;
        QString Before, After;
    } cases[] = {
        {"SameText", whole, whole},
        {"EqualTextElsewhere", whole, QStringLiteral("ABCD")},
        {"PrefixInPlace", whole, prefix},
        {"WholeOverItsPrefix", prefix, whole},
        {"EmptyAfterNull", QString(), empty},
        {"NullAfterEmpty", empty, QString()},
        {"NullAfterNull", QString(), QString()},
        {"NullAfterText", whole, QString()},
        {"TextAfterNull", QString(), whole},
        {"EmptyAfterEmpty", empty, QStringLiteral("")},
    };
    for (const auto &c : cases) {
        AttrList l;
        // Text() is reached through the concrete string column, so the cast has to succeed before
        // anything is read from it. The assertion ends the test on null instead of dereferencing
        // it.
        auto *text = dynamic_cast<TStringAttribute *>(l.add(FT::ftString));
        ASSERT_NE(text, nullptr);
        text->SetAsString(c.Before);
        // Takes down the mark left by the first text, so the last check sees only the effect of
        // the second. It must be set even when the same text is given again.
        text->SetValueChange(false);
        text->SetAsString(c.After);
        EXPECT_EQ(text->Text(), c.After) << c.Name;
        EXPECT_EQ(text->Text().size(), c.After.size()) << c.Name;
        EXPECT_EQ(text->Text().isNull(), c.After.isNull()) << c.Name;
        EXPECT_TRUE(text->GetValueChange()) << c.Name;
    }
}

// A small component with one text and one number property, used as blob content. Streaming works
// through the published properties registered at the end of the file, and comparisons read the
// public fields directly.
class TBlobSample : public TObject {
    KV_CLASS(TBlobSample)
public:
    QString GetName() const { return Name; }
    void SetName(const QString &v) { Name = v; }
    double GetRatio() const { return Ratio; }
    void SetRatio(double v) { Ratio = v; }
    QString Name;
    double Ratio = 0;
};

TEST(Conversions, BlobKeepsAComponentInTheBinaryForm)
{
    AttrList l;
    TCustomAttribute *b = l.add(FT::ftBlob);
    TBlobSample a, back;
    // An empty blob answers false and raises nothing. Damaged content, tried below, raises, so
    // callers can tell "no component" from "unreadable component".
    EXPECT_FALSE(b->ReadComponent(back)); // empty blob
    // The line break and 0.1, which has no exact binary form, show values that a careless text
    // step would alter. The ratio is then compared for exact equality, not nearness.
    a.Name = QStringLiteral("x\ny");
    a.Ratio = 0.1;
    b->SetComponent(a);
    EXPECT_TRUE(b->GetValueChange());
    // TPF0 is the signature that opens a binary component stream.
    EXPECT_TRUE(b->SaveToStream().startsWith("TPF0"));
    EXPECT_TRUE(b->ReadComponent(back));
    EXPECT_EQ(back.Name, a.Name);
    EXPECT_EQ(back.Ratio, 0.1);
    // Only the last three bytes are cut, so the signature is still in place and the blob is still
    // taken as binary. Reading then runs out of data and raises EReadError instead of trying the
    // text form.
    b->LoadFromStream(b->SaveToStream().chopped(3));
    EXPECT_THROW(b->ReadComponent(back), EReadError);

    // A blob in the text form reads through the fallback.
    TBlobSample fromText;
    a.Name = QStringLiteral("text form");
    b->LoadFromStream(WriteComponentText(a));
    EXPECT_TRUE(b->ReadComponent(fromText));
    EXPECT_EQ(fromText.Name, a.Name);
    EXPECT_EQ(fromText.Ratio, 0.1);

    // As object text (copy, paste, undo) the binary form keeps every byte: a ratio whose bytes
    // run above 0x7F comes back, and a name in the text form keeps its letters.
    a.Name = QStringLiteral("Gr\u00f8n");
    // A negative double has its sign bit set, which puts its top byte at 0x80 or above. That
    // guarantees the kind of byte this part is about.
    a.Ratio = -1.0e-300;
    b->SetComponent(a);
    const QByteArray stream = b->SaveToStream();
    // Checks the premise first: with no high byte in the stream, the round trip below would pass
    // without testing anything.
    ASSERT_TRUE(std::any_of(stream.begin(), stream.end(), [](char c) { return uchar(c) > 0x7f; }));
    const QString asText = b->GetAsString();
    TCustomAttribute *copy = l.add(FT::ftBlob);
    copy->SetAsString(asText);
    EXPECT_EQ(copy->SaveToStream(), b->SaveToStream());
    TBlobSample pasted;
    EXPECT_TRUE(copy->ReadComponent(pasted));
    EXPECT_EQ(pasted.Name, a.Name);
    EXPECT_EQ(pasted.Ratio, a.Ratio);
    // Here the text handed over is the readable component form and not the text of a binary
    // stream. The same setter has to accept both.
    copy->SetAsString(QString::fromUtf8(WriteComponentText(a)));
    EXPECT_TRUE(copy->ReadComponent(pasted));
    EXPECT_EQ(pasted.Name, a.Name);
}

// Regional formats must not leak into object text: "." is written, "." and "," are both read.
TEST(Conversions, FloatTextIsInvariantAndReadsBothSeparators)
{
    AttrList l;
    TCustomAttribute *f = l.add(FT::ftFloat);
    f->SetAsFloat(1234.25);
    EXPECT_EQ(f->GetAsString(), "1234.25");
    // With two different separators the later one is the decimal sign and the earlier one groups
    // thousands, so "1.234,25" and "1,234.25" are the same number. A single separator is the
    // decimal sign.
    for (const char *text : {"1234.25", "1234,25", "1.234,25", "1,234.25"}) {
        f->SetAsString(text);
        EXPECT_DOUBLE_EQ(f->GetAsFloat(), 1234.25) << text;
    }
    // The sum is 0.30000000000000004, not 0.3. Text cut to 15 digits would come back as a
    // different double, so the text must carry enough digits to restore the exact value.
    f->SetAsFloat(0.1 + 0.2);
    const double exact = f->GetAsFloat();
    f->SetAsString(f->GetAsString());
    EXPECT_EQ(f->GetAsFloat(), exact);
}

TEST(Conversions, DateTimeTextRoundTripsToTheMillisecond)
{
    AttrList l;
    TCustomAttribute *d = l.add(FT::ftDateTime);
    d->SetAsString("24-12-2023 18:30:05:250");
    EXPECT_EQ(d->GetAsString(), "24-12-2023 18:30:05:250");
    d->SetAsString("24-12-2023 18.30.05.250"); // any separator: the parts stand at fixed places
    EXPECT_EQ(d->GetAsString(), "24-12-2023 18:30:05:250");
    d->SetAsString("");
    EXPECT_DOUBLE_EQ(d->GetAsDateTime(), 1.0); // 31 December 1899
    TCustomAttribute *s = l.add(FT::ftString);
    // The text column stores the date-time in the fixed layout, .75 of a day being 18:00, and
    // GetAsDateTime parses that same layout back. This is the date-time reading that the
    // conversion table leaves out for text columns.
    s->SetAsDateTime(45284.75);
    EXPECT_EQ(s->GetAsString(), "24-12-2023 18:00:00:000");
    EXPECT_DOUBLE_EQ(s->GetAsDateTime(), 45284.75);
    EXPECT_THROW(d->SetAsString("32-01-2023"), EConvertError);
    EXPECT_THROW(d->SetAsString("01-01-2023 25:00"), EConvertError);
}

TEST(Conversions, DateTimeOutsideTheFourDigitYearsIsRefused)
{
    AttrList l;
    TCustomAttribute *s = l.add(FT::ftString);
    // The two ends of the range: -693593 is the first day of year 1 and 2958465 is the last day of
    // year 9999, where .5 adds twelve hours.
    s->SetAsDateTime(-693593.0);
    EXPECT_EQ(s->GetAsString(), "01-01-0001 00:00:00:000");
    s->SetAsDateTime(2958465.5);
    EXPECT_EQ(s->GetAsString(), "31-12-9999 12:00:00:000");
    // NaN fails every ordered comparison, so a plain "below or above" check would let it pass. The
    // value 2958465.999999997 lies about a quarter of a millisecond before midnight; rounded to
    // the millisecond it would become the first day of year 10000, which has five digits.
    for (const double v : {1e300, -1e300, std::nan(""), HUGE_VAL, -693593.5, 2958465.999999997, 2958466.0}) {
        EXPECT_THROW(s->SetAsDateTime(v), EConvertError) << v;
        EXPECT_EQ(s->GetAsString(), "31-12-9999 12:00:00:000") << v; // the value before stays
    }
}

TEST(Conversions, BooleanDefaultAnswersWhileEmpty)
{
    TAttributeList list;
    TCustomAttribute *t = list.GetItem(list.AddAttributeBoolDefaultTrue("Visible"));
    EXPECT_TRUE(t->GetAsBoolean());
    EXPECT_FALSE(t->IsNull()); // the default takes part: it is exported
    t->SetAsBoolean(false);
    // False is the null value of a boolean column, so storing it leaves the column empty and the
    // default of true answers again.
    EXPECT_TRUE(t->GetAsBoolean());
    TCustomAttribute *f = list.GetItem(list.AddAttributeBoolDefaultFalse("Hidden"));
    EXPECT_FALSE(f->GetAsBoolean());
    EXPECT_TRUE(f->IsNull());
}

// A default given, replaced or taken away later (a null variant of any kind is none) decides the
// empty value's answer as the variant it holds at that time does.
TEST(Conversions, BooleanDefaultFollowsEachChangeOfIt)
{
    TAttributeList list;
    TCustomAttribute *a = list.GetItem(list.AddAttributeBoolDefaultTrue("Visible"));
    // Real defaults and null ones alternate, so a default kept from an earlier round would show up
    // in the next. The last one is the integer 1, which has to act as true.
    const QVariant defaults[] = {QVariant(false), QVariant(),       QVariant(true),  QVariant(QString()),
                                 QVariant(true),  QVariant(QMetaType::fromType<bool>()), QVariant(1)};
    for (const QVariant &d : defaults) {
        a->SetDefaultValue(d);
        for (const bool value : {false, true}) {
            a->SetAsBoolean(value);
            // The default matters only while the stored value is false. With a default of true,
            // false reads as true; with no default it stays false; a stored true stays true
            // whatever the default is.
            const bool expected = !d.isNull() && !value ? d.toBool() : value; // the null value is false
            EXPECT_EQ(a->GetAsBoolean(), expected) << qPrintable(d.toString()) << " " << value;
        }
    }
}

TEST(Conversions, ConvertValueDefUsesTheDefault)
{
    EXPECT_EQ(ConvertValue("12", FT::ftSmallint), 12);
    // Unlike SetAsString on a column, which raises for such text, ConvertValue falls back to a
    // neutral value.
    EXPECT_EQ(ConvertValue("x", FT::ftInteger), 0);
    EXPECT_EQ(ConvertValue("True", FT::ftBoolean), true);
    EXPECT_EQ(ConvertValue("TRUE", FT::ftBoolean), false);
    EXPECT_EQ(ConvertValue("2,5", FT::ftFloat), 2.5);
    EXPECT_EQ(ConvertValue("abc", FT::ftMemo), QString("abc"));
    // The default is itself text and is converted to the target kind, giving -1. An empty default
    // on the next line ends at 0.
    EXPECT_EQ(ConvertValueDef("", FT::ftInteger, QString("-1")), -1);
    EXPECT_EQ(ConvertValueDef("", FT::ftInteger, QString("")), 0);
    EXPECT_EQ(ConvertValueDef("7", FT::ftInteger, QString("-1")), 7);
    // Here boolean words are accepted in other letter cases, "true" and "FALSE" among them, while
    // ConvertValue above takes "TRUE" as false. Text that is neither word returns the default as
    // the text it was given.
    EXPECT_EQ(ConvertValueDef("true", FT::ftBoolean, QString("")), true);
    EXPECT_EQ(ConvertValueDef("maybe", FT::ftBoolean, QString("True")), QString("True"));
    EXPECT_EQ(ConvertValueDef("FALSE", FT::ftBoolean, QString("True")), false);
    // Unreadable date text yields the current moment, so only a lower bound can be checked. Day
    // 45000 falls in March 2023.
    const double before = ConvertValue("not a date", FT::ftDateTime).toDouble();
    EXPECT_GT(before, 45000.0); // now
}

// ---- object text ---------------------------------------------------------------------------------

TEST(ObjectText, ValueItemsSkipNullsAndWriteIntegerForeignKeysAsZero)
{
    TAttributeList list;
    list.AddAttribute("IDX", FT::ftAutoInc, 0, true);
    list.AddAttribute("Name", FT::ftString, 50);
    list.AddAttribute("Area", FT::ftFloat);
    list.AddAttribute("Count", FT::ftInteger);
    list.AddAttribute("CustomerIDX", FT::ftInteger, 0, false, false, true);
    list.AddAttribute("Owner", FT::ftString, 12, false, false, true);
    list.GetItem(1)->SetAsString("Hall 2");
    list.GetItem(3)->SetAsInteger(7);
    // Each item is the column's position, a colon and the value, with a leading comma so that it
    // can follow a class name. Positions 0, 2, 4 and 5 hold nothing yet and are left out.
    EXPECT_EQ(list.Export(0), R"(,"1:Hall 2","3:7")");
    // A set integer foreign key is written as 0 and not as 345, and a set text foreign key is not
    // written at all. The argument of Export is added to each position, so 10 turns item 1 into
    // item 11.
    list.GetItem(4)->SetAsInteger(345);
    list.GetItem(5)->SetAsString("K1");
    EXPECT_EQ(list.Export(0), R"(,"1:Hall 2","3:7","4:0")");
    EXPECT_EQ(list.Export(10), R"(,"11:Hall 2","13:7","14:0")");
}

TEST(ObjectText, QuoteAndTabSurviveARoundTrip)
{
    TAttributeList out;
    out.AddAttribute("Name", FT::ftString, 50);
    out.AddAttribute("Note", FT::ftMemo, 120);
    out.GetItem(0)->SetAsString("say \"hi\"");
    out.GetItem(1)->SetAsString("a\tb\r\nc");
    // The encoding runs over the finished line, because it has to tell quotes that delimit items
    // from quotes inside a value. Each special character becomes the converter and two decimal
    // digits: 34 for a quote, 09 for a tab, 13 and 10 for the line break. The converter used is
    // appended as the last item.
    const QString line = TAttributeList::RemoveTerminaterNEW("\"TRoom\"" + out.Export(0));
    EXPECT_EQ(line, "\"TRoom\",\"0:say #34hi#34\",\"1:a#09b#13#10c\",\"#C:#\"");

    TAttributeList in;
    in.AddAttribute("Name", FT::ftString, 50);
    in.AddAttribute("Note", FT::ftMemo, 120);
    // Import needs the converter passed in, so it is first read from the "#C:" item of the same
    // line. The receiving list must have its columns in the same order, since items carry
    // positions and not names.
    in.Import(line, TAttributeList::GetProperty("#C:", line), 0);
    EXPECT_EQ(in.GetItem(0)->GetAsString(), "say \"hi\"");
    EXPECT_EQ(in.GetItem(1)->GetAsString(), "a\tb\r\nc");
}

TEST(ObjectText, ConverterAvoidsCharactersOfTheLine)
{
    // The text already contains "#", so "$" is chosen and the tab becomes "$09". The original "#5"
    // then needs no escaping, because decoding looks only for "$".
    const QString encoded = TAttributeList::RemoveTerminaterNEW("\"#5\tx\"");
    EXPECT_EQ(encoded, "\"#5$09x\",\"#C:$\"");
    EXPECT_EQ(TAttributeList::InsertTerminaterNEW("#5$09x", "$"), "#5\tx");
    // With nothing to encode, no converter item is added. Decoding with an empty converter
    // accordingly leaves "#09" as it stands.
    EXPECT_EQ(TAttributeList::RemoveTerminaterNEW("plain, text"), "plain, text");
    EXPECT_EQ(TAttributeList::InsertTerminaterNEW("#09", ""), "#09");
}

TEST(ObjectText, OnlyTheConverterWithTwoDecimalDigitsIsDecoded)
{
    // Signs and spaces are tried because common number parsers accept "+1" or " 9" as
    // two-character numbers. In "##34" the first "#" has no digits after it and stays, then "#34"
    // becomes a quote. "#00" gives a NUL character and "#99" the letter c. A converter may be
    // longer than one character, as in the last case.
    const struct {
        const char *Text, *Converter;
        QString Decoded;
    } cases[] = {
        {"a#-4b", "#", "a#-4b"},
        {"#4", "#", "#4"},
        {"x#", "#", "x#"},
        {"#ab#+1# 9", "#", "#ab#+1# 9"},
        {"##34", "#", "#\""},
        {"#00#99", "#", QString(QChar(0)) + QChar(99)},
        {"$!13$!-1$!", "$!", "\r$!-1$!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAttributeList::InsertTerminaterNEW(c.Text, c.Converter), c.Decoded) << c.Text;
}

TEST(ObjectText, ImportClearsKeysSkipsForeignItemsAndStopsAtTheEnd)
{
    TAttributeList list;
    list.AddAttribute("IDX", FT::ftAutoInc, 0, true);
    list.AddAttribute("Name", FT::ftString, 50);
    list.AddAttribute("Count", FT::ftInteger);
    list.GetItem(0)->SetAsInteger(99);
    // The key's item "0:5" is ignored and the key ends at 0, not 5 or its earlier 99. "Owner:11"
    // and "x:1" have no numeric position and are skipped. Position 7 lies past the three columns
    // and ends the import, so "2:3" is never applied.
    list.Import(R"(12 "TRoom","0:5","1:Office","Owner:11","x:1","7:9","2:3")", "", 0);
    EXPECT_EQ(list.GetItem(0)->GetAsInteger(), 0);
    EXPECT_EQ(list.GetItem(1)->GetAsString(), "Office");
    EXPECT_EQ(list.GetItem(2)->GetAsInteger(), 0); // after "7:" nothing is read
    // Outside quotes both a space and a comma separate items, and two commas in a row give an
    // empty item. Inside quotes both are plain text.
    EXPECT_EQ(TAttributeList::SplitCommaText(R"(a b,"c, d",,"")"), QStringList({"a", "b", "c, d", "", ""}));
    // A NUL outside quotes used to be neither consumed nor refused: empty items without end.
    const QString nul = QStringLiteral("\"TRoom\",\"1:x\",") + QChar(0) + QStringLiteral("\"2:y\"");
    try {
        TAttributeList::SplitCommaText(nul);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &e) {
        // The position counts from 1: seven characters for the quoted class name, a comma, five
        // for the first item, a comma, then the NUL as the fifteenth. The message shows it as a
        // backslash and a zero so that it can be read.
        EXPECT_EQ(e.Message(), QStringLiteral(R"(Invalid object text line (NUL character at position 15): "TRoom","1:x",\0"2:y")"));
    }
    EXPECT_EQ(TAttributeList::SplitCommaText(QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\"")),
              QStringList({QStringLiteral("a") + QChar(0) + QStringLiteral("b")})); // quoted: data
}

// ---- empty records, sub-lists and SQL ------------------------------------------------------------

TEST(AttributeList, EmptyRecordNeedsExplicitNullValues)
{
    TAttributeList list;
    list.AddAttribute("IDX", FT::ftAutoInc, 0, true);
    list.AddAttribute("Factor", FT::ftFloat);
    list.AddAttribute("Code", FT::ftString, 10);
    // Nothing has been stored yet, and still the record does not count as empty, because its
    // columns have not been told which value means "nothing".
    EXPECT_FALSE(list.IsEmpty());
    list.GetItem(1)->SetNullValue(1.0);
    list.GetItem(2)->SetNullValue(QString("-"));
    // Clearing puts each column back to its null value, so Factor reads 1.0 and not 0. The record
    // is empty while the columns hold these values, and "A" in place of "-" ends that.
    list.ClearValues();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetItem(1)->GetAsFloat(), 1.0);
    list.GetItem(2)->SetAsString("A");
    EXPECT_FALSE(list.IsEmpty());
}

TEST(AttributeList, SubListsFollowTheFlagsAndDeletion)
{
    // The flags after the size are, in order, key, direct load and foreign key. The sub-lists are
    // built from them, and a key is loaded directly without having the second flag.
    TAttributeList list;
    list.AddAttribute("IDX", FT::ftAutoInc, 0, true);
    list.AddAttribute("ID", FT::ftString, 12, false, true);
    list.AddAttribute("CustomerIDX", FT::ftInteger, 0, false, false, true);
    list.AddAttribute("Previous", FT::ftInteger, 0, false, false, true);
    TIndexItem *index = list.IndexList().Add();
    index->Name = "idxCustPrev";
    index->Attributes().Add(list.AttByName("CustomerIDX"));
    index->Attributes().Add(list.AttByName("Previous"));
    EXPECT_EQ(list.KeyList().GetNames(), "IDX");
    EXPECT_EQ(list.DirectLoadList().GetNames(), "IDX;ID");
    EXPECT_EQ(list.GetOwnerKeyNames(), "CustomerIDX;Previous");
    EXPECT_EQ(index->GetSQL("Levels"), "Create Index idxCustPrev On \"Levels\"(CustomerIDX, Previous)");

    // Dropping the key flag also takes the column out of the direct load list, which it was in
    // only as a key. With no key column left, KeyValue answers -1.
    list.AttByName("IDX")->SetIsKey(false);
    EXPECT_EQ(list.DirectLoadList().GetNames(), "ID");
    EXPECT_EQ(list.KeyValue(), -1);
    // Deleting a column removes it from the foreign keys and from the index that refers to it, so
    // neither keeps a reference to a deleted column.
    list.AttByName("Previous")->Delete();
    EXPECT_EQ(list.ForeignKeyList().GetNames(), "CustomerIDX");
    EXPECT_EQ(index->Attributes().GetNames(), "CustomerIDX");
    // An index without columns covers an empty column list. The key list is empty here because the
    // key flag was removed above.
    EXPECT_TRUE(TIndexItem().InIndex(list.KeyList()));

    TAttributeView two;
    two.Add(list.GetItem(0));
    two.Add(list.GetItem(1));
    list.GetItem(0)->SetAsInteger(4);
    list.GetItem(1)->SetAsString("R1");
    // A view of several columns gives one list with their values, in the order the columns were
    // added to the view.
    EXPECT_EQ(two.AsVariant(), QVariant(QVariantList{4, QString("R1")}));
}

TEST(AttributeList, SqlFragmentsAreCachedAndParameterised)
{
    TAttributeList list;
    list.SetTableName("Levels");
    list.AddAttribute("IDX", FT::ftAutoInc, 0, true);
    list.AddAttribute("Name", FT::ftString, 50);
    list.AddAttribute("CustomerIDX", FT::ftInteger, 0, false, true, true);
    EXPECT_EQ(list.GetSelecteAttributes(), R"("Levels"."IDX", "Levels"."Name", "Levels"."CustomerIDX")");
    // The select text has been built by the call above, so changing the quotes now does not alter
    // what the second call returns. Quotes have to be set before the first request to take effect
    // on it.
    list.SetQuotes("", "");
    EXPECT_EQ(list.GetSelecteAttributes(), R"("Levels"."IDX", "Levels"."Name", "Levels"."CustomerIDX")");
    EXPECT_EQ(list.ForeignKeyList().GetWhereClause(), R"(Where "CustomerIDX" = :CustomerIDXKey )");
    // Only the key and the columns flagged for direct load are selected, so Name is absent. The
    // condition comes from the foreign key, whose parameter is the column name followed by "Key".
    EXPECT_EQ(list.GetSelectList(), R"(Select "IDX", "CustomerIDX" From "Levels" Where "CustomerIDX" = :CustomerIDXKey )");
    TWhereClauseList bare;
    // A quote string made of one NUL character stands for no quoting: the clause comes out with a
    // bare column name and no NUL in it.
    bare.SetQuotes(QString(QChar(0)), QString(QChar(0)));
    bare.Add(list.GetItem(0));
    EXPECT_EQ(bare.GetWhereClause(), "Where IDX = :IDXKey ");
}

} // namespace

// Registers the two properties under the names used in component streams, each with its getter and
// setter. The blob round trips above depend on both entries.
KV_IMPLEMENT_CLASS(TBlobSample, TObject, nullptr, Published("Name", &TBlobSample::GetName, &TBlobSample::SetName),
                   Published("Ratio", &TBlobSample::GetRatio, &TBlobSample::SetRatio))
} // namespace kv
