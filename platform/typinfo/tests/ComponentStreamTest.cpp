/*
 * Writes objects to component streams, resource files and text, reads them back, and checks the
 * exact bytes, the values and the errors. The sample classes publish their fields through property
 * tables; the stream code reaches other content through DefineProperties for binary data and
 * through GetChild and ReadChild for owned objects. The fill helpers give an object known values,
 * which a test writes, reads into a second object and compares. The tests for damaged streams
 * patch a good stream and read it into an object that already holds other values, expecting
 * EReadError and the old values kept.
 */
#include "platform/typinfo/Collection.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/ComponentStreamCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv {

enum class TStreamColour { scRed, scGreen, scBlue };
// The names must stand in the order of the enumerators. A stream holds the name and not the
// number, as the "scBlue" patched in the damage test shows, so renaming one makes older streams
// unreadable.
KV_ENUM_INFO(TStreamColour, "scRed", "scGreen", "scBlue")
using TStreamColours = TSet<TStreamColour>;

namespace stream_test {

class TPart : public TObject {
    KV_CLASS(TPart)
public:
    int GetWidth() const { return Width; }
    void SetWidth(int v) { Width = v; }
    int Width = 1;
};

class TRow : public TCollectionItem {
    KV_CLASS(TRow)
public:
    QString GetCaption() const { return Caption; }
    void SetCaption(const QString &v) { Caption = v; }
    bool GetShown() const { return Shown; }
    void SetShown(bool v) { Shown = v; }
    QString Caption;
    bool Shown = false;
};

// Makes its own TRow items, which is why TRow needs no factory in its class table. The static_cast
// to TRow in the helpers below relies on this override.
class TRows : public TCollection {
    KV_CLASS(TRows)
protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override { return std::make_unique<TRow>(); }
};

// One published property of every kind, a sub-object and a collection.
class TSample : public TObject {
    KV_CLASS(TSample)
public:
    // Starts with one row so that reading has something to replace. A filled sample streams three
    // rows, and expectSame wants three in the target; a read that appended would leave four.
    TSample() { Rows.Add(); }
    int GetSmall() const { return Small; }
    void SetSmall(int v) { Small = v; }
    std::int64_t GetBig() const { return Big; }
    void SetBig(std::int64_t v) { Big = v; }
    double GetRatio() const { return Ratio; }
    void SetRatio(double v) { Ratio = v; }
    // Has the same C++ type as Ratio, so the type alone can't mark it as a date. The property
    // table passes tkDateTime for it explicitly.
    double GetWhen() const { return When; }
    void SetWhen(double v) { When = v; }
    Currency GetPrice() const { return Price; }
    void SetPrice(Currency v) { Price = v; }
    QString GetName() const { return Name; }
    void SetName(const QString &v) { Name = v; }
    bool GetActive() const { return Active; }
    void SetActive(bool v) { Active = v; }
    TStreamColour GetColour() const { return Colour; }
    void SetColour(TStreamColour v) { Colour = v; }
    TStreamColours GetColours() const { return Colours; }
    void SetColours(TStreamColours v) { Colours = v; }
    std::int8_t GetTiny() const { return Tiny; }
    void SetTiny(std::int8_t v) { Tiny = v; }
    // A read-only property hands out the address of the member, and the read fills that object in
    // place. The const_cast is needed because the getter is const while the reader must change
    // what it points to.
    TPart *GetPart() const { return const_cast<TPart *>(&Part); }
    TRows *GetRows() const { return const_cast<TRows *>(&Rows); }

    int Small = 0;
    std::int64_t Big = 0;
    double Ratio = 0;
    double When = 0;
    Currency Price;
    QString Name;
    bool Active = false;
    TStreamColour Colour = TStreamColour::scRed;
    TStreamColours Colours;
    std::int8_t Tiny = 0;
    TPart Part;
    TRows Rows;
};

// A published property and a binary one, stored only when it holds bytes; "bad" bytes are refused.
class TBlob : public TObject, public IDefinesProperties {
    KV_CLASS(TBlob)
public:
    int GetWidth() const { return Width; }
    void SetWidth(int v) { Width = v; }
    // One declaration serves both directions: the first lambda takes bytes from a read, the second
    // supplies them to a write. The last argument is evaluated at the call, so an empty Data
    // writes no entry at all.
    void DefineProperties(TFiler &filer) override
    {
        filer.DefineBinaryProperty(
            QStringLiteral("Data"),
            [this](const QByteArray &b) {
                // Stands for a refusal by the object itself. It throws a plain Exception, yet the
                // caller of the read must see EReadError and find Width unchanged.
                if (b.startsWith("bad"))
                    throw Exception(QStringLiteral("refused"));
                Data = b;
            },
            [this] { return Data; }, !Data.isEmpty());
    }
    int Width = 0;
    QByteArray Data;
};

// Owns no children and has no component name, since it doesn't implement IStreamedComponent. In
// text it therefore appears as "object TLeaf" with no name before the class.
class TLeaf : public TObject {
    KV_CLASS(TLeaf)
public:
    double GetSize() const { return Size; }
    void SetSize(double v) { Size = v; }
    double Size = 0;
};

// A named component owning children of any class its reader allows.
class TBox : public TObject, public IStreamedComponent {
    KV_CLASS(TBox)
public:
    QString GetCaption() const { return Caption; }
    void SetCaption(const QString &v) { Caption = v; }
    QString GetComponentName() const override { return Name; }
    int GetChildCount() const override { return int(Children.size()); }
    // The at() call throws on an index out of range. A negative index turns into a huge size_t and
    // is caught the same way.
    const TObject &GetChild(int Index) const override { return *Children.at(std::size_t(Index)); }
    TObject *ReadChild(const TClassInfo &Class, const QString &ChildName) override
    {
        // A class without a factory can't be created here; null tells the caller that no child was
        // made, and Children stays as it was.
        if (!Class.Factory)
            return nullptr;
        // The box owns the new child from this point, before any of its properties are read.
        Children.emplace_back(Class.Factory());
        // Just a nested box keeps its name; for a leaf the name in the stream is dropped.
        if (auto *box = dynamic_cast<TBox *>(Children.back().get()))
            box->Name = ChildName;
        // The pointer is borrowed. It stays valid when Children grows, because the vector moves
        // the owning pointers and not the objects.
        return Children.back().get();
    }
    void ClearChildren() override { Children.clear(); }
    QString Name;
    QString Caption;
    std::vector<TObjectPtr<>> Children;
};

} // namespace stream_test

using namespace stream_test;

// A nullptr factory fits classes that are filled in place or made by their owner. TLeaf and TBox
// need a real one, since TBox::ReadChild creates children through it.
KV_IMPLEMENT_CLASS(TPart, TObject, nullptr, Published("Width", &TPart::GetWidth, &TPart::SetWidth))
KV_IMPLEMENT_CLASS(TRow, TCollectionItem, nullptr, Published("Caption", &TRow::GetCaption, &TRow::SetCaption),
                   Published("Shown", &TRow::GetShown, &TRow::SetShown))
KV_IMPLEMENT_CLASS(TRows, TCollection, nullptr)
KV_IMPLEMENT_CLASS(TSample, TObject, nullptr, Published("Small", &TSample::GetSmall, &TSample::SetSmall),
                   Published("Big", &TSample::GetBig, &TSample::SetBig),
                   Published("Ratio", &TSample::GetRatio, &TSample::SetRatio),
                   Published("When", &TSample::GetWhen, &TSample::SetWhen, TTypeKind::tkDateTime),
                   Published("Price", &TSample::GetPrice, &TSample::SetPrice),
                   Published("Name", &TSample::GetName, &TSample::SetName),
                   Published("Active", &TSample::GetActive, &TSample::SetActive),
                   Published("Colour", &TSample::GetColour, &TSample::SetColour),
                   Published("Colours", &TSample::GetColours, &TSample::SetColours),
                   Published("Tiny", &TSample::GetTiny, &TSample::SetTiny),
                   PublishedReadOnly("Part", &TSample::GetPart), PublishedReadOnly("Rows", &TSample::GetRows))
KV_IMPLEMENT_CLASS(TBlob, TObject, nullptr, Published("Width", &TBlob::GetWidth, &TBlob::SetWidth))
KV_IMPLEMENT_CLASS(TLeaf, TObject, KV_FACTORY(TLeaf), Published("Size", &TLeaf::GetSize, &TLeaf::SetSize))
KV_IMPLEMENT_CLASS(TBox, TObject, KV_FACTORY(TBox), Published("Caption", &TBox::GetCaption, &TBox::SetCaption))

// A switch left out while on, and a text that older streams hold as a number.
class TOption : public TObject {
    KV_CLASS(TOption)
public:
    bool GetOn() const { return On; }
    void SetOn(bool v) { On = v; }
    QString GetBound() const { return Bound; }
    void SetBound(const QString &v) { Bound = v; }
    // Must equal the value given to WithDefault below. A write leaves On out when it is true, so a
    // reader gets true back only because a new object starts that way.
    bool On = true;
    QString Bound;
};
KV_IMPLEMENT_CLASS(TOption, TObject, KV_FACTORY(TOption), Published("On", &TOption::GetOn, &TOption::SetOn).WithDefault(true),
                   Published("Bound", &TOption::GetBound, &TOption::SetBound).ReadingNumbersAsText())

namespace {

// Picks values that differ from the start values, so a skipped property shows. Several also need a
// wider form: -70000 doesn't fit 16 bits, 1 << 40 doesn't fit 32 bits, and a Width of 300 doesn't
// fit a byte. The name mixes quotes, a line break and a character outside Latin-1.
void fill(TSample &s)
{
    s.Small = -70000;
    s.Big = std::int64_t(1) << 40;
    s.Ratio = 0.1;
    s.When = 45354.5876;
    s.Price = Currency::FromRaw(-123456789);
    s.Name = QStringLiteral("Ærø \"x\"\n€");
    s.Active = true;
    s.Colour = TStreamColour::scBlue;
    // Bits 0 and 2 are set, which gives scRed and scBlue with a gap between them.
    s.Colours = TStreamColours::FromBits(0b101);
    s.Tiny = -5;
    s.Part.Width = 300;
    // Drops the row made by the constructor, so the count is exactly three, also when an object is
    // filled again.
    s.Rows.Clear();
    for (const char *c : {"a", "b", "c"}) {
        auto *row = static_cast<TRow *>(s.Rows.Add());
        row->Caption = QString::fromLatin1(c);
        row->Shown = true;
    }
}

void expectSame(const TSample &a, const TSample &b)
{
    EXPECT_EQ(a.Small, b.Small);
    EXPECT_EQ(a.Big, b.Big);
    EXPECT_EQ(a.Ratio, b.Ratio);
    EXPECT_EQ(a.When, b.When);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Active, b.Active);
    EXPECT_EQ(a.Colour, b.Colour);
    EXPECT_EQ(a.Colours.Bits(), b.Colours.Bits());
    EXPECT_EQ(a.Tiny, b.Tiny);
    EXPECT_EQ(a.Part.Width, b.Part.Width);
    // ASSERT and not EXPECT: with unequal counts the loop would ask b for rows it doesn't have. It
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(a.Rows.Count(), b.Rows.Count());
    for (int i = 0; i < a.Rows.Count(); ++i) {
        EXPECT_EQ(static_cast<TRow *>(a.Rows.Item(i))->Caption, static_cast<TRow *>(b.Rows.Item(i))->Caption);
        EXPECT_EQ(static_cast<TRow *>(a.Rows.Item(i))->Shown, static_cast<TRow *>(b.Rows.Item(i))->Shown);
    }
}

} // namespace

TEST(ComponentStreamTest, EveryKindSubObjectAndCollectionRoundTripThroughAResourceFile)
{
    QTemporaryDir dir;
    TSample a;
    fill(a);
    const QString file = dir.filePath(QStringLiteral("s.res"));
    WriteComponentResFile(file, a);
    TSample b;
    ReadComponentResFile(file, b);
    expectSame(a, b);

    // Covers both zeros, a subnormal number, the largest double and a fraction with no exact
    // binary form. The comparison is exact, so the stream must keep every bit of a double.
    for (double real : {0.0, -0.0, 1e-310, std::numeric_limits<double>::max(), -3.25, 1.0 / 3}) {
        TSample x, y;
        x.Ratio = real;
        ReadComponentStream(WriteComponentStream(x), y);
        // Needed beside the value check because -0.0 == 0.0 is true, so a lost sign would pass
        // unseen.
        EXPECT_EQ(std::signbit(y.Ratio), std::signbit(real));
        EXPECT_EQ(y.Ratio, real);
    }
}

TEST(ComponentStreamTest, LayoutIsTheVclBinaryForm)
{
    TPart p;
    p.Width = 300;
    const QByteArray s = WriteComponentStream(p);
    // Reads as the signature, the class name with its length, an empty component name, then Width
    // with kind 3 and two bytes, low byte first: 0x012C is 300. The two closing zeros end the
    // property list and the child list. The length 22 is passed because the literal contains
    // zeros.
    EXPECT_EQ(s, QByteArray("TPF0\x05TPart\x00\x05Width\x03\x2C\x01\x00\x00", 22));
    const QByteArray res = WriteComponentRes(p);
    // The resource header carries the class name in capitals and ends with the size of the stream
    // that follows: 0x16 is 22, the length checked above.
    EXPECT_EQ(res.left(15), QByteArray("\xFF\x0A\x00TPART\x00\x30\x10\x16\x00\x00\x00", 15));
    EXPECT_EQ(res.mid(15), s);
}

TEST(ComponentStreamTest, DamagedOrForeignStreamsRaiseAndChangeNothing)
{
    TSample good;
    fill(good);
    const QByteArray stream = WriteComponentStream(good);
    QByteArray unknownProp = stream;
    // This patch, like the enum and class patches below, keeps the text length, so the layout
    // stays valid and the error must come from the unknown name.
    unknownProp.replace(QByteArray("\x04Tiny"), QByteArray("\x04Tint"));
    QByteArray wrongKind = WriteComponentStream(good);
    wrongKind.replace(QByteArray("\x06" "Active\x09"), QByteArray("\x06" "Active\x02"));
    QByteArray badEnum = stream;
    badEnum.replace(QByteArray("\x06scBlue"), QByteArray("\x06scPink"));
    QByteArray otherClass = stream;
    otherClass.replace(QByteArray("\x07TSample"), QByteArray("\x07TOthers"));
    const QByteArray longString = QByteArray("TPF0\x07TSample\x00\x04Name\x14\xFF\xFF\xFF\x7F", 19);
    // The first case lacks one byte, the end of the last list. All properties have been parsed by
    // then, so this is the hardest case for keeping the target unchanged.
    const std::vector<QByteArray> cases{stream.left(stream.size() - 1), stream.left(40), unknownProp, badEnum,
                                        otherClass, longString, QByteArray(), QByteArray("TPF0"),
                                        wrongKind + QByteArray("x")};
    for (const QByteArray &bad : cases) {
        TSample target;
        fill(target);
        target.Small = 9; // differs from the stream, so a partial read would show
        // Leaves one row against three in the stream, so a collection replaced too early would
        // show in the count.
        target.Rows.Clear();
        target.Rows.Add();
        EXPECT_THROW(ReadComponentStream(bad, target), EReadError) << bad.toHex().toStdString();
        EXPECT_EQ(target.Small, 9);
        EXPECT_EQ(target.Rows.Count(), 1);
        EXPECT_EQ(target.Name, good.Name);
    }
    TSample target;
    EXPECT_THROW(ReadComponentRes(stream, target), EReadError); // a bare stream is no resource
    EXPECT_THROW(ReadComponentResFile(QStringLiteral("/nonexistent/x.res"), target), EFOpenError);
}

TEST(ComponentStreamTest, BinaryPropertiesFollowThePublishedOnesAndReadAllOrNothing)
{
    TBlob a;
    a.Width = 5;
    EXPECT_EQ(WriteComponentStream(a), QByteArray("TPF0\x05TBlob\x00\x05Width\x02\x05\x00\x00", 21)); // no data, no entry
    a.Data = QByteArray("\x00\x01\xFF", 3);
    const QByteArray stream = WriteComponentStream(a);
    EXPECT_EQ(stream, QByteArray("TPF0\x05TBlob\x00\x05Width\x02\x05\x04" "Data\x0A\x03\x00\x00\x00\x00\x01\xFF\x00\x00", 34));
    TBlob b;
    ReadComponentStream(stream, b);
    EXPECT_EQ(b.Width, 5);
    EXPECT_EQ(b.Data, a.Data);

    // Steps over the four letters and the kind byte to the first byte of the 32-bit length.
    const qsizetype lengthAt = stream.indexOf("Data\x0A") + 5;
    // Copies the number in the byte order of the machine, which matches the stream on a
    // little-endian one. A length of 4 against three data bytes takes in a list end, so the stream
    // then runs out; 1 << 30 exceeds what is left, and -1 is negative.
    auto withLength = [&](std::int32_t n) {
        QByteArray s = stream;
        s.replace(lengthAt, 4, QByteArray(reinterpret_cast<const char *>(&n), 4));
        return s;
    };
    QByteArray refused = stream;
    refused.replace(QByteArray("\x00\x01\xFF", 3), QByteArray("bad"));
    QByteArray unknown = stream;
    unknown.replace(QByteArray("\x04" "Data"), QByteArray("\x04" "Date"));
    QByteArray binaryForPublished = stream;
    // Gives the published Width a binary value of one byte. The entry is well formed, so the
    // refusal must come from the mismatch between the value and the property.
    binaryForPublished.replace(QByteArray("\x05Width\x02\x05", 8), QByteArray("\x05Width\x0A\x01\x00\x00\x00\x05", 12));
    QByteArray textForBinary = stream;
    // Replaces the kind, the length and the data, 1 + 4 + 3 bytes, with a short text, the reverse
    // mismatch.
    textForBinary.replace(lengthAt - 1, 8, QByteArray("\x06\x03" "abc"));
    const std::vector<QByteArray> cases{withLength(4), withLength(1 << 30), withLength(-1), stream.left(lengthAt + 2),
                                        refused, unknown, binaryForPublished, textForBinary};
    for (const QByteArray &bad : cases) {
        TBlob target;
        target.Width = 9;
        target.Data = "kept";
        EXPECT_THROW(ReadComponentStream(bad, target), EReadError) << bad.toHex().toStdString();
        EXPECT_EQ(target.Width, 9);
        EXPECT_EQ(target.Data, "kept");
    }
}

namespace {

// Holder "Top" with a leaf and a named inner box holding two leaves.
void fillBox(TBox &top)
{
    top.Name = QStringLiteral("Top");
    top.Caption = QStringLiteral("it's \u00e9\n");
    auto leaf = TObjectPtr<TLeaf>(new TLeaf());
    leaf->Size = 2.5;
    top.Children.push_back(std::move(leaf));
    auto inner = TObjectPtr<TBox>(new TBox());
    inner->Name = QStringLiteral("Inner");
    for (double size : {1e300, -0.125}) {
        auto l = TObjectPtr<TLeaf>(new TLeaf());
        l->Size = size;
        inner->Children.push_back(std::move(l));
    }
    top.Children.push_back(std::move(inner));
}

// Lists the classes that may be created as children. The object is shared between tests, so a test
// that needs a callback copies it first.
const TComponentReadOptions &boxAndLeaf()
{
    static const TComponentReadOptions options{{&TBox::StaticClassInfo(), &TLeaf::StaticClassInfo()}, {}};
    return options;
}

} // namespace

TEST(ComponentStreamTest, ChildComponentsRoundTripInTheBinaryAndTheTextForm)
{
    TBox a;
    fillBox(a);
    const QByteArray stream = WriteComponentStream(a);
    EXPECT_TRUE(stream.startsWith(QByteArray("TPF0\x04TBox\x03Top\x07" "Caption", 17)));
    const QByteArray text = ComponentStreamToText(stream);
    // Shows the quoting rules: a quote inside a text is doubled, and characters outside printable
    // ASCII become codes, so é is #233 and the line break is #10.
    EXPECT_EQ(text.toStdString(), "object Top: TBox\n"
                    "  Caption = 'it''s '#233#10\n"
                    "  object TLeaf\n"
                    "    Size = 2.5\n"
                    "  end\n"
                    "  object Inner: TBox\n"
                    "    Caption = ''\n"
                    "    object TLeaf\n"
                    "      Size = 1e+300\n"
                    "    end\n"
                    "    object TLeaf\n"
                    "      Size = -0.125\n"
                    "    end\n"
                    "  end\n"
                    "end\n");
    EXPECT_EQ(ComponentTextToStream(text), stream);

    for (const bool viaText : {false, true}) {
        TBox b;
        b.Name = QStringLiteral("Top"); // the top's name is the object's own; children get theirs
        int told = 0;
        TComponentReadOptions options = boxAndLeaf();
        options.OnReadComponent = [&told] { ++told; };
        if (viaText)
            ReadComponentText(text, b, options);
        else
            ReadComponentStream(stream, b, options);
        // Counts the children at all depths: the leaf, the inner box and its two leaves. The top
        // object isn't reported.
        EXPECT_EQ(told, 4);
        // Comparing the rewritten bytes covers names, values and the order of children in one
        // check.
        EXPECT_EQ(WriteComponentStream(b), stream);
    }

    // Every value kind survives the way through text; a long text joined by "+" reads as one.
    TSample sample;
    fill(sample);
    const QByteArray sampleStream = WriteComponentStream(sample);
    TSample back;
    ReadComponentText(ComponentStreamToText(sampleStream), back);
    expectSame(sample, back);
    TBlob blob;
    blob.Data = QByteArray(40, '\xAB');
    EXPECT_EQ(ComponentTextToStream(ComponentStreamToText(WriteComponentStream(blob))), WriteComponentStream(blob));
    // Read with no options, so no child class is allowed, and yet the top box itself reads: the
    // list governs children only.
    TBox joined;
    ReadComponentText("object TBox Caption = 'ab' +\n 'c'#65 end", joined);
    EXPECT_EQ(joined.Caption, QStringLiteral("abcA"));
}

TEST(ComponentStreamTest, AChildOfAClassTheCallerDoesNotAllowIsRefusedAndTheOwnerKeepsItsChildren)
{
    TBox a;
    fillBox(a);
    const QByteArray stream = WriteComponentStream(a);
    QByteArray unregistered = stream;
    // Both names have five letters, so the stream stays well formed and the class lookup alone
    // fails.
    unregistered.replace(QByteArray("\x05TLeaf"), QByteArray("\x05TLeak"));
    QByteArray badValue = stream;
    badValue.replace(QByteArray("\x04Size\x05"), QByteArray("\x04Size\x09"));
    const TComponentReadOptions onlyBoxes{{&TBox::StaticClassInfo()}, {}};
    // Allowed under the name, but not the class the registry holds under it (as after its library
    // was unloaded).
    static const TClassInfo strayLeaf(QStringLiteral("TLeaf"), &TObject::StaticClassInfo(), KV_FACTORY(TLeaf), {});
    const TComponentReadOptions unregisteredLeaf{{&TBox::StaticClassInfo(), &strayLeaf}, {}};
    struct TCase {
        QByteArray Stream;
        TComponentReadOptions Options;
        const char *Message;
    };
    const std::vector<TCase> cases{
        {stream, onlyBoxes, "Class TLeaf not found"},            // registered, not allowed
        {stream, TComponentReadOptions{}, "Class TLeaf not found"},
        {stream, unregisteredLeaf, "Class TLeaf not found"},
        {unregistered, boxAndLeaf(), "Class TLeak not found"},
        {badValue, boxAndLeaf(), "Error reading Size: Invalid property value"},
    };
    // In the stream Caption comes before the children, so its new value has been read when a child
    // is refused. The old caption and the old leaf must both still be there.
    for (const TCase &c : cases) {
        TBox target;
        target.Caption = QStringLiteral("old");
        target.Children.push_back(TObjectPtr<TLeaf>(new TLeaf()));
        static_cast<TLeaf &>(*target.Children[0]).Size = 7;
        try {
            ReadComponentStream(c.Stream, target, c.Options);
            ADD_FAILURE() << c.Message;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        }
        EXPECT_EQ(target.Caption, QStringLiteral("old"));
        ASSERT_EQ(target.Children.size(), 1u);
        EXPECT_EQ(static_cast<TLeaf &>(*target.Children[0]).Size, 7);
    }

    // A child inside an object that owns none.
    TLeaf leaf;
    EXPECT_THROW(ReadComponentStream(QByteArray("TPF0\x05TLeaf\x00\x00\x05TLeaf\x00\x00\x00\x00", 20), leaf, boxAndLeaf()),
                 EReadError);
    // Nesting past the bound.
    QByteArray deep("TPF0");
    // Opens forty boxes, each inside the last, with no name and no properties; the forty zeros
    // after the loop close their child lists. The stream is complete, so its depth is what gets
    // refused.
    for (int i = 0; i < 40; ++i)
        deep += QByteArray("\x04TBox\x00\x00", 7);
    deep += QByteArray(40, '\0');
    TBox box;
    EXPECT_THROW(ReadComponentStream(deep, box, boxAndLeaf()), EReadError);
}

// The check raises what the read raises for the stream's layout and classes, on every cut of a
// stream with every value kind, collections and children; what only the objects can refuse passes.
TEST(ComponentStreamTest, ACheckRaisesAsTheReadForLayoutAndClassesWithoutCreatingAnything)
{
    // Returns the message of the error, or an empty text when the read succeeds, so that a read
    // and a check can be compared directly. Another type of exception would escape and fail the
    // test.
    auto readError = [](const QByteArray &Stream, TObject &Target, const TComponentReadOptions &Options) {
        try {
            ReadComponentStream(Stream, Target, Options);
        } catch (const EReadError &e) {
            return e.Message();
        }
        return QString();
    };
    auto checkError = [](const QByteArray &Stream, const QString &ClassName, const TComponentReadOptions &Options) {
        try {
            CheckComponentStream(Stream, ClassName, Options);
        } catch (const EReadError &e) {
            return e.Message();
        }
        return QString();
    };
    TSample sample;
    fill(sample);
    TBox box;
    fillBox(box);
    const QByteArray samples = WriteComponentStream(sample), boxes = WriteComponentStream(box);
    // The upper bound is included, so the uncut stream is compared as well as every shorter one.
    for (qsizetype n = 0; n <= samples.size(); ++n) {
        TSample target;
        EXPECT_EQ(checkError(samples.left(n), QStringLiteral("TSample"), {}), readError(samples.left(n), target, {})) << n;
    }
    for (qsizetype n = 0; n <= boxes.size(); ++n) {
        TBox target;
        EXPECT_EQ(checkError(boxes.left(n), QStringLiteral("TBox"), boxAndLeaf()), readError(boxes.left(n), target, boxAndLeaf()))
            << n;
    }

    QByteArray renamed = boxes;
    renamed.replace(QByteArray("\x05TLeaf"), QByteArray("\x05TLeak"));
    QByteArray badValue = boxes;
    // The first Size is 2.5, whose low bytes are zeros. Once its marker says True, those zeros
    // read as the ends of the leaf's lists and of the top's child list, so the layout still closes
    // and the check passes. A read fails, because Size takes no boolean.
    badValue.replace(QByteArray("\x04Size\x05"), QByteArray("\x04Size\x09"));
    QByteArray deep("TPF0");
    for (int i = 0; i < 40; ++i)
        deep += QByteArray("\x04TBox\x00\x00", 7);
    deep += QByteArray(40, '\0');
    struct TCase {
        QByteArray Stream;
        const char *ClassName;
        TComponentReadOptions Options;
        const char *Message;
    };
    // In the third case TBox is an allowed class, but the check is told to expect TLeaf at the
    // top, and that name must match too.
    const std::vector<TCase> cases{
        {boxes, "TBox", {{&TBox::StaticClassInfo()}, {}}, "Class TLeaf not found"},
        {renamed, "TBox", boxAndLeaf(), "Class TLeak not found"},
        {boxes, "TLeaf", boxAndLeaf(), "Class TBox not found"},
        {deep, "TBox", boxAndLeaf(), "Invalid stream format"},
        {badValue, "TBox", boxAndLeaf(), ""}, // the read refuses it
    };
    for (const TCase &c : cases)
        EXPECT_EQ(checkError(c.Stream, QString::fromLatin1(c.ClassName), c.Options), QString::fromLatin1(c.Message))
            << c.Message;
    TBox target;
    EXPECT_EQ(readError(badValue, target, boxAndLeaf()), QStringLiteral("Error reading Size: Invalid property value"));
}

TEST(ComponentStreamTest, ADefaultIsLeftOutAndANumberReadsIntoAText)
{
    TOption option;
    // Bound is written though empty, because it has no default; On is left out because it equals
    // its own.
    EXPECT_EQ(WriteComponentText(option), "object TOption\n  Bound = ''\nend\n");
    option.SetOn(false);
    EXPECT_EQ(WriteComponentText(option), "object TOption\n  On = False\n  Bound = ''\nend\n");
    for (const auto &[text, bound] : {std::pair{"object TOption Bound = 12 end", "12"}, std::pair{"object TOption Bound = 2.5 end", "2.5"},
                                      std::pair{"object TOption Bound = 'x' end", "x"}}) {
        TOption read;
        ReadComponentText(text, read);
        EXPECT_EQ(read.GetBound(), bound) << text;
        EXPECT_TRUE(read.GetOn()); // left out: the start value stays
    }
    TBox box; // a text without ReadingNumbersAsText still refuses a number
    EXPECT_THROW(ReadComponentText("object TBox Caption = 12 end", box, boxAndLeaf()), EReadError);
}

TEST(ComponentStreamTest, DamagedTextRaises)
{
    // Each text breaks one rule of the grammar. Among them are a token after the final end, a
    // character code out of range, a comma with no element after it, a property placed after a
    // child, and a class name that starts with a digit.
    for (const char *bad : {"", "object", "object TBox", "object TBox Caption = end", "object TBox Caption 'x' end",
                            "object TBox Caption = 'open end", "object TBox end end", "object TBox Caption = {ABC} end",
                            "object TBox Caption = #99999999 end", "object TBox Caption = <item end end",
                            "object TBox Caption = [a, ] end", "object TBox object TLeaf end Caption = 'x' end",
                            "object TBox Caption = 'a' + end", "object 1Box end"}) {
        TBox target;
        EXPECT_THROW(ReadComponentText(bad, target, boxAndLeaf()), EReadError) << bad;
    }
}

} // namespace kv
