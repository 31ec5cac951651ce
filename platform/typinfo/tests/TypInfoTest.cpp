/*
 * Exercises run-time property information on small classes declared here. A class registers its
 * getters and setters under names; the tests then read and write by name, or through a property's
 * description, and compare the result with the plain accessors. Some setters also raise a public
 * counter, which lets a test tell a write that ran the setter from one that went past it to the
 * member. The registry tests change state shared by the whole process and undo it as they go: a
 * scoped registration ends with its block, and the loaded library is unloaded before the next
 * round.
 */
#include "platform/tests/support/TestPaths.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/typinfo/FieldType.h"

#include "platform/typinfo/ClassRegistrations.h"

#include <gtest/gtest.h>

#include <QLibrary>

#include <cstdint>
#include <memory>

namespace kv {

enum class TTestColour { tcRed, tcGreen, tcBlue };
// The names must stand in the order of the enumerators, because a name's position is its ordinal:
// tcRed 0, tcGreen 1, tcBlue 2. The tests write these numbers directly.
KV_ENUM_INFO(TTestColour, "tcRed", "tcGreen", "tcBlue")
using TTestColours = TSet<TTestColour>;

namespace typinfo_test {

// Base half of the inheritance pair. Its properties must show up in TTestItem too, ahead of that
// class's own.
class TTestBase : public TObject {
    KV_CLASS(TTestBase)
public:
    int Count() const { return m_count; }
    void SetCount(int v) { m_count = v; }
    const QString &Name() const { return m_name; }
    void SetName(const QString &v) { m_name = v; }
    // Has no setter and is registered as read-only, which gives the error test a property that
    // exists but refuses a write.
    int Fixed() const { return 42; }

private:
    int m_count = 0;
    QString m_name;
};

// Adds the property kinds the base lacks, so one object covers integer, string, 64-bit, float,
// date-time, currency, Boolean, enumeration, set and object reference.
class TTestItem : public TTestBase {
    KV_CLASS(TTestItem)
public:
    std::int64_t Big() const { return m_big; }
    void SetBig(std::int64_t v) { m_big = v; }
    double Ratio() const { return m_ratio; }
    void SetRatio(double v) { m_ratio = v; }
    // A plain double like Ratio. The C++ type cannot tell the two apart, so the registration
    // passes tkDateTime explicitly; without it the kind would be deduced as for Ratio.
    double Changed() const { return m_changed; }
    void SetChanged(double v) { m_changed = v; }
    Currency Price() const { return m_price; }
    void SetPrice(Currency v) { m_price = v; }
    bool Active() const { return m_active; }
    void SetActive(bool v) { m_active = v; }
    TTestColour Colour() const { return m_colour; }
    void SetColour(TTestColour v) { m_colour = v; }
    TTestColours Colours() const { return m_colours; }
    void SetColours(TTestColours v) { m_colours = v; }
    // A plain pointer that the class neither owns nor follows. A test may therefore link a local
    // that is destroyed before the item, as happens with `other` below.
    TTestBase *Link() const { return m_link; }
    void SetLink(TTestBase *v) { m_link = v; }

private:
    std::int64_t m_big = 0;
    double m_ratio = 0;
    double m_changed = 0;
    Currency m_price;
    bool m_active = false;
    TTestColour m_colour = TTestColour::tcRed;
    TTestColours m_colours;
    TTestBase *m_link = nullptr;
};

// Abstract: registered, but the registry cannot create it.
class TTestAbstract : public TTestBase {
    // There is no pure virtual function here. What stops creation is the nullptr passed at
    // registration where the other classes pass a factory.
    KV_CLASS(TTestAbstract)
};

// The order of the Published entries is part of the contract: Properties() returns them in this
// order and the first test compares the full list, so a new property must also be added there.
KV_IMPLEMENT_CLASS(TTestBase, TObject, KV_FACTORY(TTestBase),
                   Published("Count", &TTestBase::Count, &TTestBase::SetCount),
                   Published("Name", &TTestBase::Name, &TTestBase::SetName),
                   PublishedReadOnly("Fixed", &TTestBase::Fixed))
KV_IMPLEMENT_CLASS(TTestItem, TTestBase, KV_FACTORY(TTestItem),
                   Published("Big", &TTestItem::Big, &TTestItem::SetBig),
                   Published("Ratio", &TTestItem::Ratio, &TTestItem::SetRatio),
                   Published("Changed", &TTestItem::Changed, &TTestItem::SetChanged, TTypeKind::tkDateTime),
                   Published("Price", &TTestItem::Price, &TTestItem::SetPrice),
                   Published("Active", &TTestItem::Active, &TTestItem::SetActive),
                   Published("Colour", &TTestItem::Colour, &TTestItem::SetColour),
                   Published("Colours", &TTestItem::Colours, &TTestItem::SetColours),
                   Published("Link", &TTestItem::Link, &TTestItem::SetLink))
KV_IMPLEMENT_CLASS(TTestAbstract, TTestBase, nullptr)

// A key whose setter registers it, a total its getter sums and an enumeration with a fallback:
// the stored form moves the stored values only.
class TTestStored : public TObject {
    KV_CLASS(TTestStored)
public:
    QString Key() const { return m_key; }
    // The counter stands for a side effect of setting the key. LoadKey makes the same assignment
    // without it and is what the stored form is given for writing.
    void SetKey(const QString &v) { m_key = v; ++Registered; }
    void LoadKey(const QString &v) { m_key = v; }
    // The added 100 makes the published read differ from the stored one: with m_total at 2.5 this
    // returns 102.5 and StoredTotal returns 2.5.
    double Total() const { return m_total + 100; }
    double StoredTotal() const { return m_total; }
    // Total has no counterpart that only stores, so a stored write comes through here as well and
    // raises RolledUp.
    void SetTotal(double v) { m_total = v; ++RolledUp; }
    TTestColour Colour() const { return m_colour; }
    void SetColour(TTestColour v) { m_colour = v; }
    TTestColour Shade() const { return m_shade; }
    void SetShade(TTestColour v) { m_shade = v; }
    bool Open() const { return m_open; }
    void SetOpen(bool v) { m_open = v; }
    bool Lit() const { return m_lit; }
    void SetLit(bool v) { m_lit = v; ++Registered; }
    void LoadLit(bool v) { m_lit = v; }
    // Values whose stored form writes their members.
    double Weight() const { return m_weight; }
    void SetWeight(double v) { m_weight = v; ++Registered; }
    TTestColour Tone() const { return m_tone; }
    void SetTone(TTestColour v) { m_tone = v; ++Registered; }
    // Sixteen bits wide on purpose for the range checks: -300 fits, 70000 does not.
    std::int16_t Count() const { return m_count; }
    void SetCount(std::int16_t v) { m_count = v; ++Registered; }
    QString Label() const { return m_label; }
    void SetLabel(const QString &v) { m_label = v; ++Registered; }
    // Registered is shared by the setters of Key, Lit, Weight, Tone, Count and Label, so a test
    // that wants to blame one of them must start from a known count.
    int Registered = 0, RolledUp = 0;

private:
    double m_weight = 0;
    TTestColour m_tone = TTestColour::tcRed;
    std::int16_t m_count = 0;
    QString m_label;
    QString m_key;
    double m_total = 0;
    // The two flags start with opposite values, so the inverted tests meet a write that changes
    // the flag and one that confirms it from either side.
    bool m_open = true, m_lit = false;
    TTestColour m_colour = TTestColour::tcRed, m_shade = TTestColour::tcRed;
};

// StoredThrough takes a getter and one of three writers: a method (Key, Lit), a data member
// (Weight, Tone, Count, Label) or nullptr, which falls back to the published setter (Total,
// Shade). The data members are private, so these expressions must be compiled with the class's own
// access. OutOfRangeAs may follow StoredThrough and still has to hold for both forms, as Shade
// checks.
KV_IMPLEMENT_CLASS(TTestStored, TObject, KV_FACTORY(TTestStored),
                   Published("Key", &TTestStored::Key, &TTestStored::SetKey).StoredThrough(&TTestStored::Key, &TTestStored::LoadKey),
                   Published("Total", &TTestStored::Total, &TTestStored::SetTotal).StoredThrough(&TTestStored::StoredTotal, nullptr),
                   Published("Colour", &TTestStored::Colour, &TTestStored::SetColour).OutOfRangeAs(TTestColour::tcGreen),
                   Published("Shade", &TTestStored::Shade, &TTestStored::SetShade)
                       .StoredThrough(&TTestStored::Shade, nullptr)
                       .OutOfRangeAs(TTestColour::tcBlue),
                   Published("Open", &TTestStored::Open, &TTestStored::SetOpen).StoredInvertedAs("Closed"),
                   Published("Lit", &TTestStored::Lit, &TTestStored::SetLit)
                       .StoredThrough(&TTestStored::Lit, &TTestStored::LoadLit)
                       .StoredInvertedAs("Dark"),
                   Published("Weight", &TTestStored::Weight, &TTestStored::SetWeight)
                       .StoredThrough(&TTestStored::Weight, &TTestStored::m_weight),
                   Published("Tone", &TTestStored::Tone, &TTestStored::SetTone)
                       .StoredThrough(&TTestStored::Tone, &TTestStored::m_tone)
                       .OutOfRangeAs(TTestColour::tcBlue),
                   Published("Count", &TTestStored::Count, &TTestStored::SetCount)
                       .StoredThrough(&TTestStored::Count, &TTestStored::m_count),
                   Published("Label", &TTestStored::Label, &TTestStored::SetLabel)
                       .StoredThrough(&TTestStored::Label, &TTestStored::m_label))

// Fields that declare their columns, and one that does not.
class TTestCopied : public TObject {
    KV_CLASS(TTestCopied)
public:
    double Weight() const { return m_weight; }
    // Counts its calls because the stored form of Weight writes m_weight directly: a copy that
    // leaves the counter at 0 did not come through here.
    void SetWeight(double v) { m_weight = v; ++Registered; }
    QString Label() const { return m_label; }
    void SetLabel(const QString &v) { m_label = v; }
    QString Note() const { return m_note; }
    void SetNote(const QString &v) { m_note = v; }
    int Count() const { return m_count; }
    void SetCount(int v) { m_count = v; }
    int Registered = 0;

private:
    double m_weight = 0;
    QString m_label, m_note;
    int m_count = 0;
};

// Another class with a column of the same name.
class TTestOtherLabel : public TObject {
    // Its Label has the same name, field type and size as the one in TTestCopied, so a copy that
    // matched columns by those alone would wrongly move the text.
    KV_CLASS(TTestOtherLabel)
public:
    QString Label() const { return m_label; }
    void SetLabel(const QString &v) { m_label = v; }

private:
    QString m_label;
};

// Count has no StoredIn and so takes no part in a copy. Label alone fixes its column position; a
// property without ColumnAt reports -1.
KV_IMPLEMENT_CLASS(TTestCopied, TObject, KV_FACTORY(TTestCopied),
                   Published("Weight", &TTestCopied::Weight, &TTestCopied::SetWeight)
                       .StoredThrough(&TTestCopied::Weight, &TTestCopied::m_weight)
                       .StoredIn(TFieldType::ftFloat),
                   Published("Label", &TTestCopied::Label, &TTestCopied::SetLabel).StoredIn(TFieldType::ftString, 20).ColumnAt(2),
                   Published("Note", &TTestCopied::Note, &TTestCopied::SetNote).StoredIn(TFieldType::ftMemo),
                   Published("Count", &TTestCopied::Count, &TTestCopied::SetCount))
KV_IMPLEMENT_CLASS(TTestOtherLabel, TObject, KV_FACTORY(TTestOtherLabel),
                   Published("Label", &TTestOtherLabel::Label, &TTestOtherLabel::SetLabel).StoredIn(TFieldType::ftString, 20))

namespace {

// Keeps the order of Properties(), so comparing the lists checks the order as well as the names.
QStringList namesOf(const TClassInfo &info)
{
    QStringList names;
    for (const TPropInfo *p : info.Properties())
        names.append(p->Name);
    return names;
}

TEST(TypInfo, InheritedPropertiesComeFirstInDeclarationOrder)
{
    EXPECT_EQ(namesOf(TTestBase::StaticClassInfo()), QStringList({"Count", "Name", "Fixed"}));
    EXPECT_EQ(namesOf(TTestItem::StaticClassInfo()), QStringList({"Count", "Name", "Fixed", "Big", "Ratio", "Changed",
                                                                  "Price", "Active", "Colour", "Colours", "Link"}));
    TTestItem item;
    EXPECT_EQ(item.ClassName(), QStringLiteral("TTestItem"));
    EXPECT_TRUE(item.InheritsFrom(TTestBase::StaticClassInfo()));
    // Descent runs one way: a base object must not pass for the derived class.
    EXPECT_FALSE(TTestBase().InheritsFrom(TTestItem::StaticClassInfo()));
}

TEST(TypInfo, KindsAreDeduced)
{
    const TClassInfo &info = TTestItem::StaticClassInfo();
    // Count and Name come from the base class, so the table also checks that a lookup on TTestItem
    // reaches inherited properties.
    const std::pair<const char *, TTypeKind> kinds[] = {
        {"Count", TTypeKind::tkInteger}, {"Name", TTypeKind::tkString},      {"Big", TTypeKind::tkInt64},
        {"Ratio", TTypeKind::tkFloat},   {"Changed", TTypeKind::tkDateTime}, {"Price", TTypeKind::tkCurrency},
        {"Active", TTypeKind::tkBoolean}, {"Colour", TTypeKind::tkEnumeration}, {"Colours", TTypeKind::tkSet},
        {"Link", TTypeKind::tkClass}};
    for (const auto &[name, kind] : kinds) {
        // The name is upper-cased first, "Colours" becoming "COLOURS", so the lookup has to ignore
        // case.
        const TPropInfo *p = info.FindProperty(QString::fromLatin1(name).toUpper());
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->Kind, kind) << name;
    }
    const TEnumInfo *colours = info.FindProperty("Colours")->EnumType;
    ASSERT_NE(colours, nullptr);
    // A set property describes its element enumeration, and by the very same object as the plain
    // enumeration property, so comparing pointers is enough.
    EXPECT_EQ(colours, info.FindProperty("Colour")->EnumType);
    EXPECT_EQ(colours->TypeName, QStringLiteral("TTestColour"));
    EXPECT_EQ(colours->Names.value(2), QStringLiteral("tcBlue"));
    EXPECT_EQ(colours->Ordinal("TCGREEN"), 1);
    // An unknown name gives -1, which cannot be mistaken for tcRed at 0.
    EXPECT_EQ(colours->Ordinal("tcPink"), -1);
}

TEST(TypInfo, EveryKindReadsAndWritesByName)
{
    TTestItem item;
    TTestBase other;
    SetPropValue(item, "count", 7);
    SetPropValue(item, "Name", QStringLiteral("Room 1"));
    // 2 to the power 40 needs more than 32 bits, so a path that narrows to int would lose the
    // value.
    SetPropValue(item, "Big", qlonglong(1) << 40);
    // 0.25 and 45000.5 are exact in binary, which is why the reads below can compare doubles for
    // plain equality.
    SetPropValue(item, "Ratio", 0.25);
    SetPropValue(item, "Changed", 45000.5);
    // Raw currency counts ten-thousandths, so 123456 is 12.3456.
    SetPropValue(item, "Price", QVariant::fromValue(Currency::FromRaw(123456)));
    SetPropValue(item, "Active", true);
    SetPropValue(item, "Colour", 2);
    // A set travels as its bit mask: tcRed is bit 0 and tcBlue bit 2, so 1 + 4 = 5, the number
    // read back below.
    SetPropValue(item, "Colours", qulonglong(TTestColours{TTestColour::tcRed, TTestColour::tcBlue}.Bits()));
    // The pointer goes in as TObject *, the type the read-back asks for, although the property
    // itself is declared as TTestBase *.
    SetPropValue(item, "Link", QVariant::fromValue<TObject *>(&other));

    EXPECT_EQ(item.Count(), 7);
    EXPECT_EQ(item.Name(), QStringLiteral("Room 1"));
    EXPECT_EQ(item.Big(), std::int64_t(1) << 40);
    EXPECT_EQ(item.Colour(), TTestColour::tcBlue);
    EXPECT_EQ(item.Colours(), (TTestColours{TTestColour::tcRed, TTestColour::tcBlue}));
    EXPECT_EQ(item.Link(), &other);

    EXPECT_EQ(GetPropValue(item, "Count").toLongLong(), 7);
    EXPECT_EQ(GetPropValue(item, "NAME").toString(), QStringLiteral("Room 1"));
    EXPECT_EQ(GetPropValue(item, "Big").toLongLong(), qlonglong(1) << 40);
    EXPECT_EQ(GetPropValue(item, "Ratio").toDouble(), 0.25);
    EXPECT_EQ(GetPropValue(item, "Changed").toDouble(), 45000.5);
    EXPECT_EQ(GetPropValue(item, "Price").value<Currency>(), Currency::FromRaw(123456));
    EXPECT_EQ(GetPropValue(item, "Active").toBool(), true);
    EXPECT_EQ(GetPropValue(item, "Colour").toInt(), 2);
    EXPECT_EQ(GetPropValue(item, "Colours").toULongLong(), 5u);
    EXPECT_EQ(GetPropValue(item, "Link").value<TObject *>(), &other);
    EXPECT_EQ(GetPropValue(item, "Fixed").toInt(), 42);

    // Money given as a number is rounded to four decimals; nil clears a reference.
    SetPropValue(item, "Price", 2.34567);
    // 2.34567 is 23456.7 ten-thousandths. Rounding gives 23457, while cutting off would give
    // 23456.
    EXPECT_EQ(item.Price(), Currency::FromRaw(23457));
    SetPropValue(item, "Link", QVariant::fromValue<TObject *>(nullptr));
    EXPECT_EQ(item.Link(), nullptr);
}

TEST(TypInfo, ErrorsNameThePropertyAndTheClass)
{
    TTestItem item;
    try {
        GetPropValue(item, "Missing");
        // Reached when the call returns normally; without it a missing exception would let the
        // test pass.
        FAIL() << "no exception";
    } catch (const EPropertyError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Class TTestItem has no published property \"Missing\""));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EPropertyError"));
    }
    EXPECT_THROW(SetPropValue(item, "Missing", 1), EPropertyError);
    try {
        SetPropValue(item, "Fixed", 1);
        FAIL() << "no exception";
    } catch (const EPropertyError &e) {
        // Fixed is declared in TTestBase, yet the message names TTestItem, the class of the object
        // that was passed.
        EXPECT_EQ(e.Message(), QStringLiteral("Property \"Fixed\" of class TTestItem is read-only"));
    }
    // Asking whether a property exists answers false for an unknown name instead of raising.
    EXPECT_FALSE(IsPublishedProp(item, "Missing"));
    EXPECT_TRUE(IsPublishedProp(item, "fixed"));
}

TEST(TypInfo, BadValuesRaiseInsteadOfStoringSomethingElse)
{
    TTestItem item;
    TTestItem unrelatedHolder;
    // Known values go in first, so the checks after the refused writes can show that nothing was
    // changed.
    SetPropValue(item, "Count", 5);
    SetPropValue(item, "Link", QVariant::fromValue<TObject *>(&unrelatedHolder));
    EXPECT_THROW(SetPropValue(item, "Count", QStringLiteral("five")), EPropertyError);
    // 2 to the power 33 has its low 32 bits clear, so a wrapped write would quietly store 0.
    EXPECT_THROW(SetPropValue(item, "Count", qlonglong(1) << 33), EPropertyError); // would wrap in 32 bits
    EXPECT_THROW(SetPropValue(item, "Ratio", QStringLiteral("x")), EPropertyError);
    EXPECT_THROW(SetPropValue(item, "Link", 17), EPropertyError); // not an object: must not become nil
    EXPECT_EQ(item.Count(), 5);
    EXPECT_EQ(item.Link(), &unrelatedHolder);

    // A reference of the wrong class is refused.
    struct TUnrelated : TObject {};
    // The variant holds a TObject *, so the compiler cannot catch the mismatch; the write has to
    // test the object's class at run time before it becomes a TTestBase *.
    TUnrelated stranger;
    EXPECT_THROW(SetPropValue(item, "Link", QVariant::fromValue<TObject *>(&stranger)), EPropertyError);
}

TEST(TypInfo, ClassRegistryFindsAndCreatesByName)
{
    EXPECT_EQ(TClassRegistry::Find("ttestitem"), &TTestItem::StaticClassInfo());
    EXPECT_EQ(TClassRegistry::Find("TTESTBASE"), &TTestBase::StaticClassInfo());
    EXPECT_EQ(TClassRegistry::Find("TNoSuchClass"), nullptr);

    TObjectPtr<> created = TClassRegistry::Create("TTestItem");
    ASSERT_NE(created, nullptr);
    // The factory must build the real class and not just a TObject. The static_cast below relies
    // on it.
    EXPECT_EQ(created->ClassType(), &TTestItem::StaticClassInfo());
    SetPropValue(*created, "Name", QStringLiteral("made"));
    EXPECT_EQ(static_cast<TTestItem &>(*created).Name(), QStringLiteral("made"));

    EXPECT_NE(TClassRegistry::Find("TTestAbstract"), nullptr);
    // Create returns null both for a class without a factory and for an unknown name. Find tells
    // the two cases apart.
    EXPECT_EQ(TClassRegistry::Create("TTestAbstract"), nullptr);
    EXPECT_EQ(TClassRegistry::Create("TNoSuchClass"), nullptr);
}

TEST(TypInfo, ClassRegistryHoldsAClassWhileSomeoneRegistersItAndGivesANameBack)
{
    const TClassInfo *item = &TTestItem::StaticClassInfo();
    {
        // A second registration (a library that streams the class) outlives neither the first ...
        TScopedClassRegistration streamed(item);
        // The class is already registered by its own KV_IMPLEMENT_CLASS, so the same description
        // is now held twice, and ending one hold must leave the other.
        EXPECT_EQ(TClassRegistry::Find("TTestItem"), item);
    }
    // ... nor takes it away when it ends.
    EXPECT_EQ(TClassRegistry::Find("TTestItem"), item);

    // Another class of the same name is found while it is registered; the first comes back after it.
    const TClassInfo other(QStringLiteral("TTestItem"), &TObject::StaticClassInfo(), nullptr, {});
    UnregisterClass(&other); // never registered: nothing changes
    EXPECT_EQ(TClassRegistry::Find("TTestItem"), item);
    {
        // The inner block ends this registration while `other` is still alive. The registry hands
        // out the pointer it was given, so the description must outlive its registration.
        TScopedClassRegistration clash(&other);
        // The latest registration of a name wins, again without regard to case.
        EXPECT_EQ(TClassRegistry::Find("ttestitem"), &other);
    }
    EXPECT_EQ(TClassRegistry::Find("TTestItem"), item);
}

TEST(TypInfo, AnUnloadedLibraryLeavesNoClassBehind)
{
    QLibrary library(kv::test::BinPath(QStringLiteral("plugin-tests/" KALVORA_TYPINFO_TEST_LIBRARY)));
    for (int round = 0; round < 2; ++round) { // and a library loaded again registers its class again
        // In the second round these two checks also confirm that the first unload cleared both
        // names.
        ASSERT_EQ(TClassRegistry::Find("TLibraryShape"), nullptr);
        ASSERT_EQ(TClassRegistry::Find("TLibraryBadge"), nullptr);
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        TObjectPtr<> badge = TClassRegistry::Create("TLibraryBadge");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(GetPropValue(*badge, "Label").toString(), "badge");
        // The object must go before the unload, because the code that destroys it belongs to the
        // library and is no longer mapped afterwards. The same holds for `made` below.
        badge.reset();
        const TClassInfo *shape = TClassRegistry::Find("TLibraryShape");
        ASSERT_NE(shape, nullptr);
        TObjectPtr<> made = TClassRegistry::Create("TLibraryShape");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(GetPropValue(*made, "Corners").toInt(), 4);
        made.reset();
        ASSERT_TRUE(library.unload());
        // An entry left behind would point into unmapped memory. `shape` itself must not be
        // followed from here on, so the check asks by name again.
        EXPECT_EQ(TClassRegistry::Find("TLibraryShape"), nullptr);
        EXPECT_EQ(TClassRegistry::Create("TLibraryShape"), nullptr);
        EXPECT_EQ(TClassRegistry::Find("TLibraryBadge"), nullptr);
    }
}

// A copy moves every field that declares its column through its stored form, except those named,
// and nothing of another class's table.
TEST(TypInfo, ACopyOfTheStoredPropertiesTakesTheDeclaredColumnsOnly)
{
    TTestCopied from, to;
    from.SetWeight(2.5);
    from.SetLabel("Grüße");
    from.SetNote("n");
    from.SetCount(7);
    // Note declares a column like Weight and Label, and stays behind because it is named here.
    CopyStoredProperties(from, to, {"Note"});
    EXPECT_DOUBLE_EQ(to.Weight(), 2.5);
    EXPECT_EQ(to.Registered, 0) << "the stored form writes the member";
    EXPECT_EQ(to.Label(), "Grüße");
    EXPECT_EQ(to.Note(), "");
    // The 7 does not arrive, since Count declares no column.
    EXPECT_EQ(to.Count(), 0);
    EXPECT_EQ(TTestCopied::StaticClassInfo().FindProperty("Label")->ColumnOrdinal, 2);
    EXPECT_EQ(TTestCopied::StaticClassInfo().FindProperty("Weight")->ColumnOrdinal, -1);

    TTestOtherLabel other;
    CopyStoredProperties(from, other);
    // Nothing is moved and nothing is raised when the two objects belong to different classes.
    EXPECT_EQ(other.Label(), "");
}

TEST(TypInfo, TheStoredFormReadsAndWritesTheStoredValueOnly)
{
    TTestStored o;
    const TClassInfo &info = TTestStored::StaticClassInfo();
    const TPropInfo &key = *info.FindProperty("Key"), &total = *info.FindProperty("Total");
    key.Stored().SetText(o, "K1");
    // SetText is the typed route and Set the variant route; both must reach LoadKey and leave the
    // counter alone.
    key.Stored().Set(o, QString("K2"));
    EXPECT_EQ(o.Key(), "K2");
    EXPECT_EQ(o.Registered, 0);
    key.SetText(o, "K3"); // the published write still registers
    EXPECT_EQ(o.Registered, 1);
    EXPECT_EQ(key.Stored().GetText(o), "K3");

    total.SetFloat(o, 2.5);
    EXPECT_EQ(o.RolledUp, 1);
    // The setter stored 2.5 and the published getter adds its 100.
    EXPECT_DOUBLE_EQ(total.GetFloat(o), 102.5);
    EXPECT_DOUBLE_EQ(total.Stored().GetFloat(o), 2.5); // the stored value, not the getter's answer
    EXPECT_DOUBLE_EQ(total.Stored().Get(o).toDouble(), 2.5);
    total.Stored().SetFloat(o, 4); // no write declared: the published one
    EXPECT_EQ(o.RolledUp, 2);
    EXPECT_FALSE(total.Stored().ReadOnly());
    // A property with no stored form of its own returns itself, so a caller can go through
    // Stored() without asking first.
    EXPECT_EQ(&info.FindProperty("Colour")->Stored(), info.FindProperty("Colour"));
}

TEST(TypInfo, AStoredFormThroughAMemberWritesTheMemberWithTheChecksOfTheWrite)
{
    TTestStored o;
    const TClassInfo &info = TTestStored::StaticClassInfo();
    const TPropInfo &weight = info.FindProperty("Weight")->Stored(), &tone = info.FindProperty("Tone")->Stored(),
                    &count = info.FindProperty("Count")->Stored(), &label = info.FindProperty("Label")->Stored();
    EXPECT_EQ(weight.Name, "Weight");
    // The typed setters follow the kind of value: float for a double, ordinal for enumerations and
    // integers, text for strings. The others are absent, as the next line checks.
    EXPECT_TRUE(weight.HasSetFloat() && tone.HasSetOrdinal() && count.HasSetOrdinal() && label.HasSetText());
    EXPECT_FALSE(weight.HasSetOrdinal() || label.HasSetFloat());

    weight.SetFloat(o, 2.5);
    tone.SetOrdinal(o, 1);
    count.SetOrdinal(o, -300);
    label.SetText(o, "L1");
    EXPECT_DOUBLE_EQ(o.Weight(), 2.5);
    EXPECT_EQ(o.Tone(), TTestColour::tcGreen);
    EXPECT_EQ(o.Count(), -300);
    EXPECT_EQ(o.Label(), "L1");
    weight.Set(o, 4.0);
    tone.Set(o, 2);
    // The variant route converts, so the text "12" is stored as the number 12, while "x" is
    // refused further down.
    count.Set(o, QString("12"));
    label.Set(o, QString("L2"));
    EXPECT_DOUBLE_EQ(weight.GetFloat(o), 4.0);
    EXPECT_EQ(o.Tone(), TTestColour::tcBlue);
    EXPECT_EQ(count.GetOrdinal(o), 12);
    EXPECT_EQ(label.GetText(o), "L2");
    EXPECT_EQ(o.Registered, 0); // the setters were passed by

    // The declared fallback, and a value the member cannot hold, as the write would take them.
    tone.SetOrdinal(o, 9);
    EXPECT_EQ(o.Tone(), TTestColour::tcBlue);
    // 70000 cut to 16 bits would be 4464, so the write raises instead of storing that.
    EXPECT_THROW(count.SetOrdinal(o, 70000), EPropertyError);
    EXPECT_THROW(count.Set(o, QString("x")), EPropertyError);
    EXPECT_EQ(o.Count(), 12);
    // The published pair still goes through the setters.
    info.FindProperty("Weight")->SetFloat(o, 1);
    EXPECT_EQ(o.Registered, 1);
}

TEST(TypInfo, AnInvertedStoredFormMovesTheOppositeUnderItsColumn)
{
    const TClassInfo &info = TTestStored::StaticClassInfo();
    const TPropInfo &open = *info.FindProperty("Open"), &lit = *info.FindProperty("Lit");
    // The inversion changes the column's name and value but not the property's own name, which
    // stays "Open".
    EXPECT_EQ(open.StoredColumn(), "Closed");
    EXPECT_EQ(open.Stored().StoredColumn(), "Closed");
    EXPECT_EQ(open.Stored().Name, "Open");
    EXPECT_EQ(open.Stored().Kind, TTypeKind::tkBoolean);
    // Open declares no StoredThrough; the inversion alone gives it a separate stored form, written
    // through the published setter.
    EXPECT_FALSE(open.Stored().ReadOnly());
    EXPECT_TRUE(open.Stored().HasGetOrdinal() && open.Stored().HasSetOrdinal());
    EXPECT_EQ(lit.StoredColumn(), "Dark");

    // Every road of the stored form, each way: what it writes, the value it leaves, what it reads back.
    struct TCase {
        const char *Road;
        bool Value;  // the property's value
        bool Stored; // what the column holds for it
    };
    const TCase cases[] = {{"ordinal", true, false}, {"ordinal", false, true}, {"variant", true, false}, {"variant", false, true}};
    for (const TPropInfo *p : {&open, &lit})
        for (const TCase &c : cases) {
            // A fresh object for each case keeps the counter at 0 and stops an earlier result from
            // satisfying a later check.
            TTestStored o;
            const TPropInfo &stored = p->Stored();
            if (QByteArray(c.Road) == "ordinal")
                stored.SetOrdinal(o, c.Stored ? 1 : 0);
            else
                stored.Set(o, QVariant(c.Stored));
            const std::string what = p->Name.toStdString() + " " + c.Road + " " + (c.Value ? "on" : "off");
            // Traced for Lit with Stored true: Dark is written as 1, LoadLit receives false, Lit
            // reads false, and the stored form reads back 1.
            EXPECT_EQ(p->GetOrdinal(o) != 0, c.Value) << what;
            EXPECT_EQ(p->Get(o).toBool(), c.Value) << what; // the published pair is the value itself
            EXPECT_EQ(stored.GetOrdinal(o), c.Stored ? 1 : 0) << what;
            EXPECT_EQ(stored.Get(o), QVariant(c.Stored)) << what;
            // This tells something for Lit, whose setter counts and whose stored form uses
            // LoadLit; SetOpen never counts.
            EXPECT_EQ(o.Registered, 0) << what; // through the write that only stores, where declared
        }
    // Any ordinal but 0 and a null variant read as their Booleans.
    TTestStored o;
    // 7 counts as true for Closed, so Open becomes false.
    open.Stored().SetOrdinal(o, 7);
    EXPECT_FALSE(o.Open());
    open.Stored().Set(o, QVariant());
    // A null variant means Closed is false. The write before left Open false, so the true seen
    // here comes from this one.
    EXPECT_TRUE(o.Open());
}

TEST(TypInfo, AnOrdinalOutsideTheEnumerationIsWrittenAsDeclared)
{
    TTestStored o;
    TTestItem plain;
    const TClassInfo &info = TTestStored::StaticClassInfo();
    // One ordinal with the two results expected for it: Colour falls back to tcGreen and Shade to
    // tcBlue, so 3 gives different answers for the two.
    struct TCase {
        qlonglong Ordinal;
        TTestColour Colour, Shade;
    };
    // Declared before and after the stored form: both forms fall back.
    for (const TCase &c : {TCase{2, TTestColour::tcBlue, TTestColour::tcBlue}, TCase{0, TTestColour::tcRed, TTestColour::tcRed},
                           TCase{3, TTestColour::tcGreen, TTestColour::tcBlue}, TCase{-1, TTestColour::tcGreen, TTestColour::tcBlue},
                           TCase{70000, TTestColour::tcGreen, TTestColour::tcBlue}}) {
        for (const TPropInfo *colour : {info.FindProperty("Colour"), &info.FindProperty("Colour")->Stored()}) {
            // Back to tcRed before each write, so a write that did nothing cannot pass on the
            // value left by the one before, except for ordinal 0, which expects tcRed itself.
            o.SetColour(TTestColour::tcRed);
            colour->SetOrdinal(o, c.Ordinal);
            EXPECT_EQ(o.Colour(), c.Colour) << c.Ordinal;
            o.SetColour(TTestColour::tcRed);
            colour->Set(o, QVariant(int(c.Ordinal)));
            EXPECT_EQ(o.Colour(), c.Colour) << c.Ordinal;
        }
        // Shade has a stored form of its own, so the fallback is checked on two separate
        // descriptions here; for Colour, Stored() is the property itself.
        for (const TPropInfo *shade : {info.FindProperty("Shade"), &info.FindProperty("Shade")->Stored()}) {
            o.SetShade(TTestColour::tcRed);
            shade->SetOrdinal(o, c.Ordinal);
            EXPECT_EQ(o.Shade(), c.Shade) << c.Ordinal;
        }
    }
    // Without a declaration the ordinal is taken as it is.
    TTestItem::StaticClassInfo().FindProperty("Colour")->SetOrdinal(plain, 7);
    // A scoped enumeration with no stated type is an int underneath, so 7 is a valid value
    // although no enumerator has it, and the cast returns it unchanged.
    EXPECT_EQ(int(plain.Colour()), 7);
}

} // namespace
} // namespace typinfo_test
} // namespace kv
