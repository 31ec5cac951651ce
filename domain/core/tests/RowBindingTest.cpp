/*
 * Checks how a table row is loaded into the published properties of an object, with columns
 * matched to properties by their stored names. Small record classes publish their fields through
 * class macros, recordTable builds one filled and one all-null row, and the tests ask a table for
 * a binding and load rows through it. A binding depends on the class, on the columns left out and
 * on the table's current columns, so a test that adds a column asks for its binding again before
 * it loads.
 */
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kv {

// The tests store shades as ordinals: 0 is rsLight, 1 is rsDark and 2 is rsStriped. Reordering the
// values changes what the stored numbers mean and breaks the expected results.
enum class TRowShade { rsLight, rsDark, rsStriped };
KV_ENUM_INFO(TRowShade, "rsLight", "rsDark", "rsStriped")

namespace rowbinding_test {

// Each field is declared once, as a published property; nothing else names it.
class TRecord : public TObject {
    KV_CLASS(TRecord)
public:
    int Count() const { return m_count; }
    void SetCount(int v) { m_count = v; }
    std::int64_t Big() const { return m_big; }
    void SetBig(std::int64_t v) { m_big = v; }
    bool Active() const { return m_active; }
    void SetActive(bool v) { m_active = v; }
    double Ratio() const { return m_ratio; }
    void SetRatio(double v) { m_ratio = v; }
    double Changed() const { return m_changed; }
    void SetChanged(double v) { m_changed = v; }
    Currency Price() const { return m_price; }
    void SetPrice(Currency v) { m_price = v; }
    QString Name() const { return m_name; }
    void SetName(const QString &v) { m_name = v; }
    TRowShade Shade() const { return m_shade; }
    void SetShade(TRowShade v) { m_shade = v; }
    // Returns 42 while the table's Fixed column holds 99. There is no setter, so the column must
    // stay unbound.
    int Fixed() const { return 42; }
    std::int16_t Small() const { return m_small; }
    void SetSmall(std::int16_t v) { m_small = v; }

private:
    // The starting values differ from what a null column loads, so a field that was left alone can
    // be told from one that was emptied: m_count is -1 here, 0 after a null and 7 after the filled
    // row.
    int m_count = -1;
    std::int64_t m_big = -1;
    bool m_active = true;
    double m_ratio = -1;
    double m_changed = -1;
    Currency m_price = Currency::FromDouble(-1);
    QString m_name = QStringLiteral("unset");
    TRowShade m_shade = TRowShade::rsStriped;
    std::int16_t m_small = -1;
};

// A descendant: one more field, one more declaration.
class TLongRecord : public TRecord {
    // Registered with TRecord as its parent and with Remark as its sole own property; Count and
    // the others reach its binding through the parent.
    KV_CLASS(TLongRecord)
public:
    QString Remark() const { return m_remark; }
    void SetRemark(const QString &v) { m_remark = v; }

private:
    QString m_remark;
};

// The strings are the names that columns must match, including case. Small is the exception:
// StoredAs makes its column SmallValue, so a column called Small does not reach it.
KV_IMPLEMENT_CLASS(TRecord, TObject, KV_FACTORY(TRecord),
                   Published("Count", &TRecord::Count, &TRecord::SetCount),
                   Published("Big", &TRecord::Big, &TRecord::SetBig),
                   Published("Active", &TRecord::Active, &TRecord::SetActive),
                   Published("Ratio", &TRecord::Ratio, &TRecord::SetRatio),
                   Published("Changed", &TRecord::Changed, &TRecord::SetChanged, TTypeKind::tkDateTime),
                   Published("Price", &TRecord::Price, &TRecord::SetPrice),
                   Published("Name", &TRecord::Name, &TRecord::SetName),
                   Published("Shade", &TRecord::Shade, &TRecord::SetShade),
                   PublishedReadOnly("Fixed", &TRecord::Fixed),
                   Published("Small", &TRecord::Small, &TRecord::SetSmall).StoredAs("SmallValue"))
KV_IMPLEMENT_CLASS(TLongRecord, TRecord, KV_FACTORY(TLongRecord),
                   Published("Remark", &TLongRecord::Remark, &TLongRecord::SetRemark))

// A key whose published setter registers it, loaded as stored; a shade read from rows of older
// versions, whose unknown ordinals fall back.
class TKeyedRecord : public TObject {
    KV_CLASS(TKeyedRecord)
public:
    QString Key() const { return m_key; }
    // Counts each call, which lets a test see whether loading went through this setter or through
    // LoadKey.
    void SetKey(const QString &v) { m_key = v; ++Registered; }
    void LoadKey(const QString &v) { m_key = v; }
    TRowShade Shade() const { return m_shade; }
    void SetShade(TRowShade v) { m_shade = v; }
    int Registered = 0;

private:
    QString m_key;
    TRowShade m_shade = TRowShade::rsLight;
};

// Key is read from column ID and written by LoadKey, bypassing the counting setter. Shade names
// rsStriped as its fallback, which differs from the ordinal 0 that a null gives, so the two cases
// stay distinguishable.
KV_IMPLEMENT_CLASS(TKeyedRecord, TObject, KV_FACTORY(TKeyedRecord),
                   Published("Key", &TKeyedRecord::Key, &TKeyedRecord::SetKey)
                       .StoredAs("ID")
                       .StoredThrough(&TKeyedRecord::Key, &TKeyedRecord::LoadKey),
                   Published("Shade", &TKeyedRecord::Shade, &TKeyedRecord::SetShade).OutOfRangeAs(TRowShade::rsStriped))

namespace {

// The order is shared with the values in recordTable. Fixed, Unknown, Remark and count match no
// writable property of TRecord, and Small is there to show that the published name does not count
// when a stored name is set.
const char *const kColumns[] = {"Name", "Count", "Big", "Active", "Ratio", "Changed", "Price", "Shade",
                                "Fixed", "Unknown", "Remark", "count", "Small"};

TDataBaseTable recordTable()
{
    TDataBaseTable t;
    for (const char *c : kColumns)
        t.AddField(QString::fromLatin1(c), 0);
    t.AddRow();
    // One value per entry of kColumns, in the same order; a column added there needs a value here,
    // or the loop below reads past the end. The 1 shifted by 40 does not fit in 32 bits, so it
    // shows that Big keeps its full width.
    const QVariant row[] = {QStringLiteral("Hall"), 7, qlonglong(1) << 40, true, 0.25, 45000.5, 12.75, 1,
                            99, QStringLiteral("x"), QStringLiteral("dusty"), 5, 9};
    for (int c = 0; c < t.FieldCount(); ++c)
        t.SetField(0, c, row[c]);
    t.AddRow(); // all null
    return t;
}

} // namespace

TEST(RowBinding, ARowMovesIntoEveryWritablePropertyOfItsNameAndNullsGiveTheEmptyValues)
{
    TDataBaseTable t = recordTable();
    TRecord r;
    const TRowBinding &b = t.Binding(TRecord::StaticClassInfo());
    b.Load(t, 0, r);
    EXPECT_EQ(r.Name(), QStringLiteral("Hall"));
    EXPECT_EQ(r.Count(), 7); // names match exactly: "count" is no column of Count
    EXPECT_EQ(r.Big(), qlonglong(1) << 40);
    EXPECT_TRUE(r.Active());
    EXPECT_DOUBLE_EQ(r.Ratio(), 0.25);
    EXPECT_DOUBLE_EQ(r.Changed(), 45000.5);
    EXPECT_EQ(r.Price(), Currency::FromDouble(12.75));
    EXPECT_EQ(r.Shade(), TRowShade::rsDark);
    EXPECT_EQ(r.Small(), -1); // stored under another name
    EXPECT_FALSE(b.Binds(QStringLiteral("Small")));
    EXPECT_FALSE(b.Binds(QStringLiteral("Fixed"))); // read-only
    EXPECT_FALSE(b.Binds(QStringLiteral("Remark"))); // not a property of TRecord
    EXPECT_FALSE(b.Binds(QStringLiteral("Unknown")));

    // The same object is loaded again, so the nulls have to overwrite what row 0 left behind:
    // Count goes from 7 to 0 rather than keeping its value.
    b.Load(t, 1, r);
    EXPECT_EQ(r.Name(), QString());
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(r.Big(), 0);
    EXPECT_FALSE(r.Active());
    EXPECT_EQ(r.Ratio(), 0.0);
    EXPECT_EQ(r.Changed(), 0.0);
    EXPECT_EQ(r.Price(), Currency());
    EXPECT_EQ(r.Shade(), TRowShade::rsLight);
}

TEST(RowBinding, EachClassHasItsOwnBindingAndANewColumnRebindsTheTable)
{
    TDataBaseTable t = recordTable();
    const TRowBinding &shortOne = t.Binding(TRecord::StaticClassInfo());
    // Comparing addresses shows that the second request returns the existing binding instead of
    // building an equal one.
    EXPECT_EQ(&t.Binding(TRecord::StaticClassInfo()), &shortOne); // made once per column layout
    TLongRecord l;
    t.Binding(TLongRecord::StaticClassInfo()).Load(t, 0, l);
    EXPECT_EQ(l.Remark(), QStringLiteral("dusty"));
    EXPECT_EQ(l.Count(), 7);

    // This changes the column layout, so the binding is requested again below and shortOne is no
    // longer used. The new column is the last one, hence the index FieldCount() - 1.
    t.AddField(QStringLiteral("SmallValue"), 0); // the column it is stored in
    t.SetField(0, t.FieldCount() - 1, 3);
    TRecord r;
    t.Binding(TRecord::StaticClassInfo()).Load(t, 0, r);
    EXPECT_EQ(r.Small(), 3);

    // Loading must still work from the table that took over the columns and rows, including the
    // column added late.
    TDataBaseTable moved = std::move(t);
    TRecord m;
    moved.Binding(TRecord::StaticClassInfo()).Load(moved, 0, m);
    EXPECT_EQ(m.Small(), 3);
}

// A loader that moves some columns itself (a key through its own store) binds the rest; each
// choice of columns left out is a binding of its own, and the full one stays whole.
TEST(RowBinding, ColumnsLeftOutStayWithTheLoaderAndEachChoiceIsItsOwnBinding)
{
    TDataBaseTable t = recordTable();
    const TRowBinding &without = t.Binding(TRecord::StaticClassInfo(), {"Name", "Count"});
    TRecord r;
    without.Load(t, 0, r);
    EXPECT_EQ(r.Name(), QStringLiteral("unset"));
    EXPECT_EQ(r.Count(), -1);
    EXPECT_DOUBLE_EQ(r.Ratio(), 0.25); // the others move
    EXPECT_EQ(r.Shade(), TRowShade::rsDark);
    EXPECT_FALSE(without.Binds(QStringLiteral("Name")));
    EXPECT_TRUE(without.Binds(QStringLiteral("Ratio")));

    const TRowBinding &full = t.Binding(TRecord::StaticClassInfo());
    EXPECT_NE(&full, &without);
    EXPECT_TRUE(full.Binds(QStringLiteral("Name")));
    // The same list of names gives back the same object even though the full binding was made in
    // between, so a binding must keep its address while the layout is unchanged.
    EXPECT_EQ(&t.Binding(TRecord::StaticClassInfo(), {"Name", "Count"}), &without);
    const TRowBinding &withoutName = t.Binding(TRecord::StaticClassInfo(), {"Name"});
    EXPECT_NE(&withoutName, &without);
    EXPECT_TRUE(withoutName.Binds(QStringLiteral("Count")));
    // Names match exactly, as the columns do.
    EXPECT_TRUE(t.Binding(TRecord::StaticClassInfo(), {"name"}).Binds(QStringLiteral("Name")));

    t.AddField(QStringLiteral("SmallValue"), 0); // a new layout binds again, leaving the same out
    t.SetField(0, t.FieldCount() - 1, 3);
    TRecord again;
    t.Binding(TRecord::StaticClassInfo(), {"Name", "Count"}).Load(t, 0, again);
    EXPECT_EQ(again.Name(), QStringLiteral("unset"));
    EXPECT_EQ(again.Count(), -1);
    EXPECT_EQ(again.Small(), 3);
}

TEST(RowBinding, AValueThePropertyRefusesRaisesWithItsName)
{
    TDataBaseTable t;
    t.AddField(QStringLiteral("SmallValue"), 0);
    t.AddRow();
    // The largest 16-bit value is 32767, so the conversion has to raise instead of cutting the
    // number down.
    t.SetField(0, 0, 100000); // beyond a 16-bit field
    TRecord r;
    try {
        t.Binding(TRecord::StaticClassInfo()).Load(t, 0, r);
        FAIL() << "no error";
    } catch (const EPropertyError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Small"))) << e.Message().toStdString();
    }
    // The refused value never reached the field, which still has its starting value.
    EXPECT_EQ(r.Small(), -1);
}

TEST(RowBinding, ARowMovesThroughTheStoredFormAndUnknownOrdinalsFallBack)
{
    TDataBaseTable t;
    t.AddField(QStringLiteral("ID"), 0);
    t.AddField(QStringLiteral("Shade"), 0);
    // Valid ordinals run from 0 to 2. So 1 loads as rsDark, 3 and -4 fall back to rsStriped, and
    // the null gives ordinal 0, rsLight, without using the fallback.
    for (const QVariant &shade : {QVariant(1), QVariant(3), QVariant(-4), QVariant()}) {
        t.AddRow();
        const int row = t.RowCount() - 1;
        t.SetField(row, 0, QStringLiteral("K%1").arg(row));
        t.SetField(row, 1, shade);
    }
    const TRowShade expected[] = {TRowShade::rsDark, TRowShade::rsStriped, TRowShade::rsStriped, TRowShade::rsLight};
    for (int row = 0; row < t.RowCount(); ++row) {
        TKeyedRecord r;
        t.Binding(TKeyedRecord::StaticClassInfo()).Load(t, row, r);
        EXPECT_EQ(r.Key(), QStringLiteral("K%1").arg(row));
        EXPECT_EQ(r.Registered, 0); // stored as it is, not registered again
        EXPECT_EQ(r.Shade(), expected[row]) << row;
    }
}

} // namespace rowbinding_test
} // namespace kv
