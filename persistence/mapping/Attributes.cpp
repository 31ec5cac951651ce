/*
 * Keeps the values of a table's columns as typed attributes, converts them between variants,
 * dataset fields and text, and builds SQL texts from their names. A TAttributeList owns its
 * attributes, while its key, foreign key, direct load and index lists hold plain pointers, which
 * the attributes' setters and destructor keep in step. Changes of structure draw a new layout
 * number. Object text leaves through Export and RemoveTerminaterNEW and returns through Import,
 * which needs the converter text to undo the escapes. TIDList keeps a separate attribute list per
 * dataset row.
 */
#include "persistence/mapping/Attributes.h"

#include "platform/typinfo/ComponentStream.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace kv {

// Each line gives a class and its direct base. TAttributeList comes straight from
// TCustomAttributeList and not from TAttributeView, because it owns its items where the views just
// point to them.
KV_IMPLEMENT_CLASS(TCustomAttribute, TObject, nullptr)
KV_IMPLEMENT_CLASS(TAttribute, TCustomAttribute, nullptr)
KV_IMPLEMENT_CLASS(TStringAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TIntegerAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TFloatAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TDateTimeAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TBooleanAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TBlobAttribute, TAttribute, nullptr)
KV_IMPLEMENT_CLASS(TCustomAttributeList, TObject, nullptr)
KV_IMPLEMENT_CLASS(TAttributeView, TCustomAttributeList, nullptr)
KV_IMPLEMENT_CLASS(TWhereClauseList, TAttributeView, nullptr)
KV_IMPLEMENT_CLASS(TDirectLoadList, TAttributeView, nullptr)
KV_IMPLEMENT_CLASS(TIndexItem, TObject, nullptr)
KV_IMPLEMENT_CLASS(TIndexList, TObject, nullptr)
KV_IMPLEMENT_CLASS(TAttributeList, TCustomAttributeList, nullptr)
KV_IMPLEMENT_CLASS(TIDList, TObject, nullptr)

namespace {

// Day 0 of the date numbers used here: 1900-01-01 is 2, and dates before 1899-12-30 are negative.
const QDate &dayZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// Cuts towards zero. The limits leave room for the fraction: 2147483647.9 still gives 2147483647
// and -2147483648.5 gives -2147483648. NaN, infinity and anything beyond throw, as casting them to
// int would be undefined.
int truncToInt(double v)
{
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    return int(std::trunc(v));
}

// The strict form: blanks around the number are accepted, but empty or other text throws.
// textToIntDef gives its default instead.
int textToInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int textToIntDef(const QString &text, int def)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

// The conversions of variants that are not plain numbers (dates, texts, other types).
double otherVariantToDouble(const QVariant &v)
{
    // Whole days plus the fraction of the day that has passed, also before day 0: 1899-12-29 18:00
    // is -1 + 0.75 = -0.25. AttrDateTimeToText takes the number apart in the same way.
    if (v.metaType().id() == QMetaType::QDateTime)
        return double(dayZero().daysTo(v.toDateTime().date())) + v.toDateTime().time().msecsSinceStartOfDay() / 86400000.0;
    if (v.metaType().id() == QMetaType::QDate)
        return double(dayZero().daysTo(v.toDate()));
    // Text must hold a number here; an empty text throws rather than giving 0.
    if (v.metaType().id() == QMetaType::QString)
        return AttrTextToFloat(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("Could not convert variant to real"));
    return d;
}

// Variant to a number of the kind; Null gives 0. Rows deliver integers and floats as qlonglong and
// double: those are read directly, as the generic conversion dominated list loads.
// (A typed null variant of these types holds 0, so they need no null test.)
inline double variantToDouble(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(v.constData()));
    case QMetaType::Double: return *static_cast<const double *>(v.constData());
    case QMetaType::Int: return double(*static_cast<const int *>(v.constData()));
    default: return v.isNull() ? 0.0 : otherVariantToDouble(v);
    }
}

bool variantToBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool) // as rows deliver it; a typed null holds false
        return *static_cast<const bool *>(v.constData());
    if (v.isNull())
        return false;
    // The words are accepted in any case and an empty text is false. Other text has to be a
    // number: "2" is true, "0" is false and "yes" throws.
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s.isEmpty()) return false;
        return AttrTextToFloat(s) != 0.0;
    }
    return v.toBool();
}

} // namespace

// Object text travels between workstations with different regional settings: write "." and read
// either separator (the later of the two when both occur, the other being a thousands separator).
double AttrTextToFloat(const QString &text)
{
    QString t = text.trimmed();
    const int comma = int(t.lastIndexOf(QLatin1Char(',')));
    const int dot = int(t.lastIndexOf(QLatin1Char('.')));
    // With both separators the last one is the decimal mark: "1.234,5" and "1,234.5" both give
    // 1234.5. A comma alone is a decimal mark as well, so "1,234" gives 1.234, and "1,234,567"
    // ends with two points and throws.
    if (comma >= 0 && dot >= 0) {
        if (comma > dot) {
            t.remove(QLatin1Char('.'));
            t.replace(QLatin1Char(','), QLatin1Char('.'));
        } else {
            t.remove(QLatin1Char(','));
        }
    } else if (comma >= 0) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

QString AttrFloatToText(double value)
{
    // The shortest digits that read back as the same double, with a point whatever the regional
    // settings are.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString AttrDateTimeToText(double value)
{
    // The text has four digits for the year: only years 1 to 9999 (and no NaN) have a text form.
    constexpr double firstDay = -693593.0, lastDay = 2958465.0; // 0001-01-01 and 9999-12-31
    const auto refuse = [] { return EConvertError(QStringLiteral("Invalid argument to date encode")); };
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= firstDay && value < lastDay + 1))
        throw refuse();
    // Rounding down, not towards zero, keeps the time of day positive before day 0: -0.25 becomes
    // day -1 and 0.75 of a day, 18:00.
    double days = std::floor(value);
    qint64 ms = qint64(std::llround((value - days) * 86400000.0));
    // The fraction is rounded to milliseconds and can reach a full day: less than half a
    // millisecond before midnight gives 86400000, which has to become 00:00 of the next day and
    // not hour 24.
    if (ms >= 86400000) {
        ms -= 86400000;
        days += 1;
    }
    // The carry above can step past the last day, so the upper limit is tested again.
    if (days > lastDay)
        throw refuse();
    const QDate d = dayZero().addDays(qint64(days));
    const int h = int(ms / 3600000), mi = int(ms / 60000 % 60), s = int(ms / 1000 % 60), z = int(ms % 1000);
    // Day, month, year and time at fixed widths, with a colon before the milliseconds as well: 2.5
    // gives "01-01-1900 12:00:00:000". AttrTextToDateTime relies on these widths.
    return QStringLiteral("%1-%2-%3 %4:%5:%6:%7")
        .arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0')).arg(h, 2, 10, QLatin1Char('0'))
        .arg(mi, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0')).arg(z, 3, 10, QLatin1Char('0'));
}

// Positions, not separators, carry the parts, so any time separator reads back.
double AttrTextToDateTime(const QString &text)
{
    // Positions count from 1. A part that is missing or no number takes its default, so a date
    // without a time reads as midnight and an empty text as 31-12-1899, which is 1.0.
    auto part = [&text](int from, int count, int def) { return textToIntDef(text.mid(from - 1, count), def); };
    const int day = part(1, 2, 31), month = part(4, 2, 12), year = part(7, 4, 1899);
    const int hour = part(12, 2, 0), minute = part(15, 2, 0), second = part(18, 2, 0), ms = part(21, 3, 0);
    // QDate rejects days that do not exist, such as 31 February, so they throw instead of moving
    // on to the next month.
    const QDate d(year, month, day);
    if (!d.isValid())
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return double(dayZero().daysTo(d)) + (((hour * 60 + minute) * 60 + second) * 1000 + ms) / 86400000.0;
}

namespace {

// Object text that does not carry the fixed date layout cannot be read: the present moment stands in.
double textToDateTimeOrNow(const QString &text)
{
    // Anchored at the start only: a time may follow or be absent. Without this test, text in some
    // other form could be read by position with defaults filling the gaps.
    static const QRegularExpression layout(QStringLiteral("^\\d{2}\\D\\d{2}\\D\\d{4}"));
    if (!layout.match(text).hasMatch())
        return Now();
    // Text can fit the layout and still name no date, such as 31-02-2024; that also ends as the
    // present moment.
    try {
        return AttrTextToDateTime(text);
    } catch (const EConvertError &) {
        return Now();
    }
}

// True for a text that is empty, not for a variant without any value; ConvertValueDef treats the
// two differently.
bool isEmptyText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString && v.toString().isEmpty();
}

} // namespace

// Bad text ends differently by kind: whole numbers become 0, dates become the present moment, and
// floats throw, also for empty text. Booleans need exactly "True"; everything else is false. Types
// not listed keep the text.
QVariant ConvertValue(const QString &text, TFieldType fieldType)
{
    switch (int(fieldType)) {
    case 2: case 3: case 4: case 14: case 25: return textToIntDef(text, 0);
    case 5: return text == QLatin1String("True");
    case 6: case 7: case 8: return AttrTextToFloat(text);
    case 9: case 10: case 11: return textToDateTimeOrNow(text);
    default: return text;
    }
}

QVariant ConvertValueDef(const QString &text, TFieldType fieldType, const QVariant &defaultValue)
{
    switch (int(fieldType)) {
    case 2: case 3: case 4: case 25:
        // The default stands in for empty text and not for bad text: with default "5", an empty
        // text gives 5 but "x" gives 0.
        if (isEmptyText(defaultValue) || !text.isEmpty())
            return textToIntDef(text, 0);
        return textToIntDef(defaultValue.toString(), 0);
    // With a default other than an empty text, anything but the two words gives the default as it
    // was declared, possibly as text; the attribute's SetValue then turns it into a boolean. With
    // an empty default, whatever is not TRUE is false.
    case 5: {
        const QString up = text.toUpper();
        if (isEmptyText(defaultValue))
            return up == QLatin1String("TRUE");
        if (up == QLatin1String("TRUE")) return true;
        if (up == QLatin1String("FALSE")) return false;
        return defaultValue;
    }
    // Kept apart from the other whole numbers because the default is not used here: empty text
    // gives 0.
    case 14: return textToIntDef(text, 0);
    default: return ConvertValue(text, fieldType);
    }
}

// ---- TCustomAttribute ----------------------------------------------------------------------------

TCustomAttribute::TCustomAttribute(TAttributeList *list) : m_list(list) {}
TCustomAttribute::~TCustomAttribute() = default;

// The setters of the base just store the mark. TAttribute extends them to keep the owning list's
// sub-lists in step, so the marks should be changed through the setters and not directly.
void TCustomAttribute::SetDirectLoad(bool value) { m_directLoad = value; }
void TCustomAttribute::SetForeinKey(bool value) { m_foreignKey = value; }
// The flag records that a null value was declared. A constructor may preset m_nullValue without
// it, and then Clear and TAttributeList::IsEmpty treat the attribute as having none.
void TCustomAttribute::SetNullValue(const QVariant &value)
{
    m_nullValue = value;
    m_nullValueSet = true;
}
void TCustomAttribute::SetIsKey(bool value) { m_isKey = value; }

// Stream and component calls do nothing for ordinary attributes; TBlobAttribute replaces those
// that concern it.
void TCustomAttribute::SetComponent(const TObject &) {}
bool TCustomAttribute::ReadComponent(TObject &, const TComponentReadOptions &) const { return false; }
void TCustomAttribute::LoadFromStream(const QByteArray &) {}
QByteArray TCustomAttribute::SaveToStream() const { return {}; }

// Key and direct load marks go through the setters, so that the receiver's own list registers
// them. The foreign key mark, property name and default value are not taken over.
void TCustomAttribute::Assign(const TCustomAttribute &other)
{
    m_fieldType = other.m_fieldType;
    m_name = other.m_name;
    SetIsKey(other.m_isKey);
    m_nullValue = other.m_nullValue;
    m_nullValueSet = other.m_nullValueSet;
    m_size = other.m_size;
    SetDirectLoad(other.m_directLoad);
    SetValue(other.GetValue());
    // Has to follow SetValue, which marks the attribute as changed; the source's mark replaces
    // that.
    m_changed = other.m_changed;
}

// Once handed to the field, the value no longer counts as changed.
void TCustomAttribute::SetFieldValue(TField &field)
{
    field.SetAsVariant(GetValue());
    m_changed = false;
}

void TCustomAttribute::GetFieldValue(const TField &field)
{
    SetValue(field.AsVariant());
}

// The property name is part of what a layout number stands for, so the list takes a new one.
void TCustomAttribute::SetPropertyName(const QString &name)
{
    m_propertyName = name;
    if (m_list)
        m_list->m_layout = TCustomAttributeList::nextLayout();
}

// Also drops the value: Clear puts the declared null value, or the type's zero or empty value, in
// its place. Set the type before the value.
void TCustomAttribute::SetFieldType(TFieldType fieldType)
{
    m_fieldType = fieldType;
    Clear();
}

// Computed on first use and kept; 0 means not yet computed. Just the low byte of a character
// enters, its lower four bits first, so names that differ in the high byte alone share a hash.
int TCustomAttribute::GetHashCode() const
{
    if (m_hashCode == 0) {
        // The reflected CRC-16 step the hash lists use; nothing depends on its values.
        std::uint32_t h = 0xFFFFFFFFu;
        for (const QChar c : m_name) {
            const std::uint32_t b = std::uint32_t(c.unicode() & 0xFF);
            h = (h >> 4) ^ (((h ^ b) & 15u) * 4225u);
            h = (h >> 4) ^ (((h ^ (b >> 4)) & 15u) * 4225u);
        }
        m_hashCode = std::int32_t(h);
    }
    return m_hashCode;
}

// The list owns the attribute, so this destroys the object it is called on: nothing may use the
// attribute afterwards. Without a list it does nothing.
void TCustomAttribute::Delete()
{
    if (m_list) {
        const int i = m_list->IndexOf(this);
        if (i >= 0)
            m_list->Delete(i);
    }
}

// ---- TAttribute ----------------------------------------------------------------------------------

TAttributeList *TAttribute::attributeList() const { return m_list; }

// Takes the pointer out of the sub-lists before it dangles. The list and its sub-lists must still
// exist at this point, which is why TAttributeList frees its attributes in its destructor's body.
TAttribute::~TAttribute()
{
    if (TAttributeList *l = attributeList()) {
        l->m_indexList.RemoveAttribute(this);
        l->m_keyList.extract(this);
        l->m_directLoadList.extract(this);
        l->m_foreignKeyList.extract(this);
    }
}

// Being in the direct load list has two possible reasons, this mark or being a key. Taking the
// mark away therefore leaves a key in the list, and setting it twice does not list the attribute
// twice.
void TAttribute::SetDirectLoad(bool value)
{
    TCustomAttribute::SetDirectLoad(value);
    if (TAttributeList *l = attributeList()) {
        if (value) {
            if (l->m_directLoadList.IndexOf(this) < 0)
                l->m_directLoadList.Add(this);
        } else if (!m_isKey) {
            l->m_directLoadList.extract(this);
        }
    }
}

void TAttribute::SetForeinKey(bool value)
{
    TCustomAttribute::SetForeinKey(value);
    if (TAttributeList *l = attributeList()) {
        // Taken out first, so that setting the mark again moves the attribute to the end instead
        // of listing it twice.
        l->m_foreignKeyList.extract(this);
        if (value)
            l->m_foreignKeyList.Add(this);
    }
}

void TAttribute::SetNullValue(const QVariant &value)
{
    TCustomAttribute::SetNullValue(value);
    // Lets IsEmpty answer at once for lists in which no attribute declares a null value.
    if (TAttributeList *l = attributeList())
        l->m_hasNullValue = true;
}

// A key is loaded directly even when its direct load mark is off. When it stops being a key, it
// leaves the direct load list unless that mark is on.
void TAttribute::SetIsKey(bool value)
{
    TCustomAttribute::SetIsKey(value);
    if (TAttributeList *l = attributeList()) {
        l->m_keyList.extract(this);
        if (value) {
            l->m_keyList.Add(this);
            if (l->m_directLoadList.IndexOf(this) < 0)
                l->m_directLoadList.Add(this);
        } else if (!m_directLoad) {
            l->m_directLoadList.extract(this);
        }
    }
}

// ---- the kinds ---------------------------------------------------------------------------------

TStringAttribute::TStringAttribute(TAttributeList *list) : TAttribute(list) { m_nullValue = QString(); }
// As in the other kinds, setting a value marks the attribute as changed even if the value is the
// same; Clear takes the mark away.
void TStringAttribute::SetValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        m_value = *static_cast<const QString *>(value.constData()); // shares the text, no conversion
    else
        m_value = value.isNull() ? QString() : value.toString();
    m_changed = true;
}
double TStringAttribute::GetAsDateTime() const { return AttrTextToDateTime(m_value); }
void TStringAttribute::SetAsDateTime(double value) { m_value = AttrDateTimeToText(value); m_changed = true; }
double TStringAttribute::GetAsFloat() const { return AttrTextToFloat(m_value); }
void TStringAttribute::SetAsFloat(double value) { m_value = AttrFloatToText(value); m_changed = true; }
void TStringAttribute::SetAsBoolean(bool value) { m_value = value ? QStringLiteral("True") : QStringLiteral("False"); m_changed = true; }
int TStringAttribute::GetAsInteger() const { return textToInt(m_value); }
void TStringAttribute::SetAsInteger(int value) { m_value = QString::number(value); m_changed = true; }
void TStringAttribute::SetAsString(const QString &value)
{
    // A cursor hands the text a column held in the row before again (owner and profile IDs row
    // after row): the same characters in place need no copy, whose two reference counts cost a
    // bulk load more than the test. An empty text is taken, as it may be null or not, but for a
    // null one over a null one (most text columns of most rows): that leaves nothing to copy.
    if (value.isNull() ? !m_value.isNull()
                       : value.isEmpty() || value.constData() != m_value.constData() || value.size() != m_value.size())
        m_value = value;
    m_changed = true;
}
void TStringAttribute::Clear()
{
    m_value = m_nullValueSet ? m_nullValue.toString() : QString();
    m_changed = false;
}
// Compared by content: with the constructor's null value an empty text counts as null.
bool TStringAttribute::IsNull() const { return m_value == m_nullValue.toString(); }

void TIntegerAttribute::SetValue(const QVariant &value)
{
    // The way through double loses nothing, as a double holds every 32-bit integer exactly; a
    // larger number throws instead of wrapping round.
    m_value = truncToInt(variantToDouble(value)); // Null reads as 0
    m_changed = true;
}
void TIntegerAttribute::GetFieldValue(const TField &field)
{
    // A generated key is read back after every insert: it is taken as SetValue takes its variant.
    if (field.Kind() != TField::TKind::LongLong)
        return TCustomAttribute::GetFieldValue(field);
    m_value = truncToInt(double(field.LongLongValue()));
    m_changed = true;
}
// Cuts the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
void TIntegerAttribute::SetAsDateTime(double value) { m_value = truncToInt(value); m_changed = true; }
void TIntegerAttribute::SetAsFloat(double value) { m_value = truncToInt(value); m_changed = true; }
void TIntegerAttribute::SetAsBoolean(bool value) { m_value = value ? 1 : 0; m_changed = true; }
void TIntegerAttribute::SetAsInteger(int value) { m_value = value; m_changed = true; }
void TIntegerAttribute::SetAsString(const QString &value) { m_value = textToInt(value); m_changed = true; }
void TIntegerAttribute::Clear()
{
    m_value = m_nullValueSet ? truncToInt(variantToDouble(m_nullValue)) : 0;
    m_changed = false;
}
bool TIntegerAttribute::IsNull() const { return double(m_value) == variantToDouble(m_nullValue); }

void TFloatAttribute::SetValue(const QVariant &value)
{
    m_value = variantToDouble(value);
    m_changed = true;
}
void TFloatAttribute::SetAsDateTime(double value) { m_value = value; m_changed = true; }
void TFloatAttribute::SetAsFloat(double value) { m_value = value; m_changed = true; }
void TFloatAttribute::SetAsBoolean(bool value) { m_value = value ? 1.0 : 0.0; m_changed = true; }
int TFloatAttribute::GetAsInteger() const { return truncToInt(m_value); }
void TFloatAttribute::SetAsInteger(int value) { m_value = value; m_changed = true; }
void TFloatAttribute::SetAsString(const QString &value) { m_value = AttrTextToFloat(value); m_changed = true; }
void TFloatAttribute::Clear()
{
    m_value = m_nullValueSet ? variantToDouble(m_nullValue) : 0.0;
    m_changed = false;
}
bool TFloatAttribute::IsNull() const { return m_value == variantToDouble(m_nullValue); }

void TDateTimeAttribute::SetValue(const QVariant &value)
{
    m_value = variantToDouble(value);
    m_changed = true;
}
void TDateTimeAttribute::SetAsDateTime(double value) { m_value = value; m_changed = true; }
void TDateTimeAttribute::SetAsFloat(double value) { m_value = value; m_changed = true; }
void TDateTimeAttribute::SetAsBoolean(bool value) { m_value = value ? 1.0 : 0.0; m_changed = true; }
int TDateTimeAttribute::GetAsInteger() const { return truncToInt(m_value); }
void TDateTimeAttribute::SetAsInteger(int value) { m_value = value; m_changed = true; }
void TDateTimeAttribute::SetAsString(const QString &value) { m_value = AttrTextToDateTime(value); m_changed = true; }
void TDateTimeAttribute::Clear()
{
    m_value = m_nullValueSet ? variantToDouble(m_nullValue) : 0.0;
    m_changed = false;
}
bool TDateTimeAttribute::IsEmpty() const { return m_value == variantToDouble(m_nullValue); }

TBooleanAttribute::TBooleanAttribute(TAttributeList *list) : TAttribute(list) { m_nullValue = false; }
void TBooleanAttribute::SetValue(const QVariant &value)
{
    m_value = variantToBool(value);
    m_changed = true;
}
// Numbers above 0 are true in these setters, so -1 gives false.
void TBooleanAttribute::SetAsDateTime(double value) { m_value = value > 0; m_changed = true; }
void TBooleanAttribute::SetAsFloat(double value) { m_value = value > 0; m_changed = true; }
bool TBooleanAttribute::GetAsBoolean() const
{
    // Most columns declare no default: that is asked first, as it is cheaper than the null value.
    if (m_hasDefault && m_value == variantToBool(m_nullValue))
        return variantToBool(m_defaultValue);
    return m_value;
}
void TBooleanAttribute::SetAsBoolean(bool value) { m_value = value; m_changed = true; }
void TBooleanAttribute::SetAsInteger(int value) { m_value = value > 0; m_changed = true; }
// The effective value (the default included), so that the object text reads back the same.
QString TBooleanAttribute::GetAsString() const { return GetAsBoolean() ? QStringLiteral("True") : QStringLiteral("False"); }
void TBooleanAttribute::SetAsString(const QString &value) { m_value = value == QLatin1String("True"); m_changed = true; }
void TBooleanAttribute::Clear()
{
    m_value = m_nullValueSet ? variantToBool(m_nullValue) : false;
    m_changed = false;
}
// IsNull asks for the effective value, IsEmpty for the stored one. With null value false, default
// "True" and a stored false, IsEmpty is true but IsNull is false, so Export still writes "True".
bool TBooleanAttribute::IsNull() const { return variantToBool(m_nullValue) == GetAsBoolean(); }
bool TBooleanAttribute::IsEmpty() const { return m_value == variantToBool(m_nullValue); }

namespace {
// A binary component stream holds bytes of every value (a colour's high byte 0x80, say): as text it
// takes one character per byte, or the bytes above 0x7F would not survive UTF-8.
bool binaryForm(const QByteArray &Stream) { return Stream.startsWith("TPF0"); }
bool binaryForm(const QString &Text) { return Text.startsWith(QLatin1String("TPF0")); }
// Latin-1 maps a character to the byte of the same number: U+0080 becomes the single byte 0x80,
// where UTF-8 would write two.
QByteArray streamOf(const QString &Text) { return binaryForm(Text) ? Text.toLatin1() : Text.toUtf8(); }
} // namespace

void TBlobAttribute::SetValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QByteArray)
        m_stream = value.toByteArray();
    else
        m_stream = value.isNull() ? QByteArray() : streamOf(value.toString());
    m_changed = true;
}
QString TBlobAttribute::GetAsString() const
{
    return binaryForm(m_stream) ? QString::fromLatin1(m_stream) : QString::fromUtf8(m_stream);
}
void TBlobAttribute::SetAsString(const QString &value) { m_stream = streamOf(value); m_changed = true; }

void TBlobAttribute::SetComponent(const TObject &component)
{
    m_stream = WriteComponentStream(component);
    m_changed = true;
}

bool TBlobAttribute::ReadComponent(TObject &component, const TComponentReadOptions &options) const
{
    // Without a stream there is nothing to read: the component stays untouched and the caller
    // learns it from the false.
    if (m_stream.isEmpty())
        return false;
    // Older stores hold the text form; the binary form begins with its signature, so a damaged
    // binary stream reports its own error. A failing read leaves the component as it was.
    if (m_stream.startsWith("TPF0"))
        ReadComponentStream(m_stream, component, options);
    else
        ReadComponentText(m_stream, component, options);
    return true;
}

void TBlobAttribute::LoadFromStream(const QByteArray &stream)
{
    m_stream = stream;
    m_changed = true;
}

// The base copies through variants; between two blobs the bytes are then taken over directly. The
// changed mark stays as the base copied it.
void TBlobAttribute::Assign(const TCustomAttribute &other)
{
    TCustomAttribute::Assign(other);
    if (auto *blob = dynamic_cast<const TBlobAttribute *>(&other))
        m_stream = blob->m_stream;
}

// Hands over the bytes themselves, not the text form, which could alter them.
void TBlobAttribute::SetFieldValue(TField &field)
{
    field.SetAsVariant(m_stream);
    m_changed = false;
}

void TBlobAttribute::GetFieldValue(const TField &field)
{
    const QVariant &v = field.AsVariant();
    m_stream = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : streamOf(v.toString());
    m_changed = true;
}

// ---- TCustomAttributeList ------------------------------------------------------------------------

void TCustomAttributeList::Clear()
{
    // Drops the pointers without destroying the attributes; TAttributeList has its own Clear that
    // frees them.
    m_layout = nextLayout();
    m_selectCache.clear();
    m_items.clear();
}

// One counter for all lists, safe to use from several threads. Numbers start at 1 and are not
// handed out twice, so a remembered number fits just the list state it was drawn for.
std::uint64_t TCustomAttributeList::nextLayout()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void TCustomAttributeList::raiseOutOfBounds(int index)
{
    throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Removes the pointer wherever it stands; an attribute that is not in the list does no harm, which
// the setters and the destructor rely on.
void TCustomAttributeList::extract(const TCustomAttribute *attribute)
{
    m_layout = nextLayout();
    m_items.erase(std::remove(m_items.begin(), m_items.end(), attribute), m_items.end());
}

void TAttributeView::SetItem(int index, TCustomAttribute *attribute)
{
    // The result is not used: the call is there for its bounds check, before anything changes.
    GetItem(index);
    m_layout = nextLayout();
    m_items[size_t(index)] = attribute;
}

void TAttributeView::SetCount(int count)
{
    m_layout = nextLayout();
    // New places hold null until SetItem fills them, which is why IndexOfName tests for null. A
    // negative count empties the view.
    m_items.resize(size_t(std::max(count, 0)), nullptr);
}

int TAttributeView::Add(TCustomAttribute *attribute)
{
    m_layout = nextLayout();
    m_items.push_back(attribute);
    return GetCount() - 1;
}

int TAttributeView::Remove(TCustomAttribute *attribute)
{
    const int i = IndexOf(attribute);
    if (i >= 0) {
        m_layout = nextLayout();
        m_items.erase(m_items.begin() + i);
    }
    return i;
}

void TAttributeView::Delete(int index)
{
    GetItem(index);
    m_layout = nextLayout();
    m_items.erase(m_items.begin() + index);
}

int TCustomAttributeList::IndexOf(const TCustomAttribute *attribute) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), attribute);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

TCustomAttribute *TCustomAttributeList::AttByName(const QString &name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? nullptr : m_items[size_t(i)];
}

int TCustomAttributeList::IndexOfName(const QString &name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)] && m_items[size_t(i)]->Name() == name)
            return i;
    return -1;
}

// One attribute gives its plain value and several give a list of values, as for a key of one or
// more columns; an empty list gives an empty list value.
QVariant TCustomAttributeList::AsVariant() const
{
    if (GetCount() == 1)
        return m_items[0]->GetValue();
    QVariantList values;
    for (const TCustomAttribute *a : m_items)
        values << a->GetValue();
    return values;
}

void TCustomAttributeList::ClearValues()
{
    for (TCustomAttribute *a : m_items)
        a->Clear();
}

QString TCustomAttributeList::GetNames() const
{
    QStringList names;
    for (const TCustomAttribute *a : m_items)
        names << a->Name();
    return names.join(QLatin1Char(';'));
}

QString TCustomAttributeList::GetSelecteAttributes() const
{
    // Built on first use and kept until Clear. With a table name the columns are prefixed by it in
    // double quotes.
    if (m_selectCache.isEmpty()) {
        const QString prefix = m_tableName.isEmpty() ? QString() : QLatin1Char('"') + m_tableName + QStringLiteral("\".");
        QStringList parts;
        for (const TCustomAttribute *a : m_items)
            parts << prefix + m_leftQuote + a->Name() + m_rightQuote;
        m_selectCache = parts.join(QStringLiteral(", "));
    }
    return m_selectCache;
}

void TWhereClauseList::Clear()
{
    // Two texts are kept: the base drops its column list, and the where clause has to be dropped
    // here.
    TAttributeView::Clear();
    m_whereCache.clear();
}

QString TWhereClauseList::GetWhereClause() const
{
    if (m_items.empty())
        return {};
    if (m_whereCache.isEmpty()) {
        // A quote mark of a single NUL character means that names go unquoted.
        const bool noQuote = m_leftQuote == QString(QChar(0));
        const QString l = noQuote ? QString() : m_leftQuote, r = noQuote ? QString() : m_rightQuote;
        QStringList parts;
        for (const TCustomAttribute *a : m_items)
            parts << l + a->Name() + r + QStringLiteral(" = :") + a->Name() + QStringLiteral("Key");
        // A column IDX becomes a comparison with the parameter :IDXKey, and several are joined by
        // "and". The space at the end lets more SQL follow directly.
        m_whereCache = QStringLiteral("Where ") + parts.join(QStringLiteral(" and ")) + QLatin1Char(' ');
    }
    return m_whereCache;
}

void TDirectLoadList::Clear()
{
    TAttributeView::Clear();
    m_columnCache.clear();
}

// Unlike the base's list, the columns carry no table prefix; the text has a cache of its own.
QString TDirectLoadList::GetSelecteAttributes() const
{
    if (m_columnCache.isEmpty()) {
        QStringList parts;
        for (const TCustomAttribute *a : m_items)
            parts << m_leftQuote + a->Name() + m_rightQuote;
        m_columnCache = parts.join(QStringLiteral(", "));
    }
    return m_columnCache;
}

// ---- indexes -------------------------------------------------------------------------------------

QString TIndexItem::GetSQL(const QString &tableName) const
{
    QStringList names;
    for (int i = 0; i < m_attributes.GetCount(); ++i)
        names << m_attributes.GetItem(i)->Name();
    return QStringLiteral("Create Index ") + Name + QStringLiteral(" On \"") + tableName + QStringLiteral("\"(")
        + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Tells whether the given attributes all occur in the index, in whatever order; an empty list
// gives true.
bool TIndexItem::InIndex(const TCustomAttributeList &attributes) const
{
    for (int i = 0; i < attributes.GetCount(); ++i)
        if (m_attributes.IndexOf(attributes.GetItem(i)) < 0)
            return false;
    return true;
}

TIndexItem *TIndexList::Add()
{
    // The list owns the items, and they live on the heap, so the returned pointer stays valid
    // while more are added.
    m_items.push_back(std::make_unique<TIndexItem>());
    return m_items.back().get();
}

TIndexItem *TIndexList::FieldByName(const QString &name) const
{
    for (const auto &item : m_items)
        if (item->Name == name)
            return item.get();
    return nullptr;
}

// Called when an attribute is destroyed. The index itself stays, even when it has no attributes
// left.
void TIndexList::RemoveAttribute(const TCustomAttribute *attribute)
{
    for (const auto &item : m_items)
        item->Attributes().extract(attribute);
}

// ---- TAttributeList ------------------------------------------------------------------------------

TAttributeList::TAttributeList() = default;

TAttributeList::~TAttributeList()
{
    // Must happen here and not in the members' destructors, because the attributes still reach
    // into the sub-lists while they are destroyed.
    freeAttributes();
}

void TAttributeList::freeAttributes()
{
    m_selectCache.clear();
    // Each attribute leaves the sub-lists in its destructor; take it out of this list first.
    while (!m_items.empty()) {
        // Holds the attribute until the end of the round, so it is destroyed after it has left
        // this list.
        const std::unique_ptr<TCustomAttribute> a(m_items.back());
        m_items.pop_back();
        m_layout = nextLayout();
    }
}

void TAttributeList::Delete(int index)
{
    // A bad index throws before anything changes. The attribute is destroyed on return, after its
    // place has been erased.
    const std::unique_ptr<TCustomAttribute> a(GetItem(index));
    m_layout = nextLayout();
    m_items.erase(m_items.begin() + index);
}

void TAttributeList::Clear()
{
    // The sub-lists are emptied first, so the attributes' destructors find nothing left to take
    // out.
    m_keyList.Clear();
    m_indexList.Clear();
    m_foreignKeyList.Clear();
    m_directLoadList.Clear();
    m_ownerKeyNames.clear();
    m_selectList.clear();
    m_hasNullValue = false;
    freeAttributes();
}

// The list becomes the new attribute's parent but is not given the attribute: the caller has to
// add it. Kinds without a class of their own here become text.
std::unique_ptr<TCustomAttribute> TAttributeList::CreateAttribute(TFieldType fieldType, TAttributeList *list)
{
    switch (FieldTypeInfo(fieldType).Kind) {
    case TAttributeKind::Blob: return std::make_unique<TBlobAttribute>(list);
    case TAttributeKind::Integer: return std::make_unique<TIntegerAttribute>(list);
    case TAttributeKind::Boolean: return std::make_unique<TBooleanAttribute>(list);
    case TAttributeKind::Float: return std::make_unique<TFloatAttribute>(list);
    case TAttributeKind::DateTime: return std::make_unique<TDateTimeAttribute>(list);
    case TAttributeKind::String: break;
    }
    return std::make_unique<TStringAttribute>(list);
}

int TAttributeList::AddAttribute(const QString &name, TFieldType fieldType, int size, bool isKey, bool directLoad,
                                 bool foreignKey)
{
    std::unique_ptr<TCustomAttribute> a = CreateAttribute(fieldType, this);
    TCustomAttribute *raw = a.get();
    m_items.push_back(a.release()); // this list owns it now
    m_layout = nextLayout();
    const int index = GetCount() - 1;
    raw->SetPropertyName(name);
    raw->SetName(name);
    // Clears the value as well, so the attribute starts with its type's empty value.
    raw->SetFieldType(fieldType);
    raw->SetIsKey(isKey);
    raw->SetSize(size);
    raw->SetDirectLoad(directLoad);
    raw->SetForeinKey(foreignKey);
    return index;
}

TCustomAttribute *TAttributeList::AddItem(const QString &name, const QString &propertyName, TFieldType fieldType, int size)
{
    TCustomAttribute *a = GetItem(AddAttribute(name, fieldType, size));
    a->SetPropertyName(propertyName.isEmpty() ? name : propertyName);
    return a;
}

TCustomAttribute *TAttributeList::InsertItem(int index, const QString &name, const QString &propertyName,
                                            TFieldType fieldType, int size)
{
    TCustomAttribute *a = AddItem(name, propertyName, fieldType, size);
    // Moves the new last item to the index and shifts those behind it by one. An index below 0 or
    // beyond the end leaves it last.
    if (index >= 0 && index < GetCount() - 1)
        std::rotate(m_items.begin() + index, m_items.end() - 1, m_items.end());
    m_layout = nextLayout();
    return a;
}

int TAttributeList::AddAttributeBoolDefaultFalse(const QString &name)
{
    const int i = AddAttribute(name, TFieldType::ftBoolean);
    // The default is given as text; the boolean attribute converts it when it is needed.
    GetItem(i)->SetDefaultValue(QStringLiteral("False"));
    return i;
}

int TAttributeList::AddAttributeBoolDefaultTrue(const QString &name)
{
    const int i = AddAttribute(name, TFieldType::ftBoolean);
    GetItem(i)->SetDefaultValue(QStringLiteral("True"));
    return i;
}

TCustomAttribute *TAttributeList::AttByPropName(const QString &propertyName) const
{
    for (TCustomAttribute *a : m_items)
        if (a->PropertyName() == propertyName)
            return a;
    return nullptr;
}

QString TAttributeList::GetKeyFieldNames() const
{
    // Names set explicitly win over those of the key list.
    return m_keyFieldNames.isEmpty() ? m_keyList.GetNames() : m_keyFieldNames;
}

QString TAttributeList::GetOwnerKeyNames() const
{
    if (m_ownerKeyNames.isEmpty())
        m_ownerKeyNames = m_foreignKeyList.GetNames();
    return m_ownerKeyNames;
}

int TAttributeList::KeyValue() const
{
    // Takes the first key column alone; -1 stands for a list without a key.
    return m_keyList.GetCount() == 0 ? -1 : m_keyList.GetItem(0)->GetAsInteger();
}

int TAttributeList::AddValue(const QString &name, const QVariant &value, int startIndex)
{
    // The start index lets a caller go on from the last hit when names come in list order. The
    // result 0 means a hit at the first place or no hit at all, so it is no proof of a match.
    for (int i = std::max(startIndex, 0); i < GetCount(); ++i)
        if (m_items[size_t(i)]->Name() == name) {
            m_items[size_t(i)]->SetValue(value);
            return i;
        }
    return 0;
}

int TAttributeList::AddValueText(const QString &name, const QString &text, int startIndex)
{
    for (int i = std::max(startIndex, 0); i < GetCount(); ++i) {
        TCustomAttribute *a = m_items[size_t(i)];
        if (a->Name() == name) {
            // Text is converted by the attribute's type, with its declared default for text that
            // gives no value.
            a->SetValue(ConvertValueDef(text, a->GetFieldType(), a->DefaultValue()));
            return i;
        }
    }
    return 0;
}

bool TAttributeList::IsEmpty() const
{
    // Only attributes with a declared null value take part: all of them must be empty, and there
    // must be at least one. A list without any is not empty.
    if (!m_hasNullValue)
        return false;
    bool any = false;
    for (const TCustomAttribute *a : m_items) {
        if (!a->GetNullValueSet())
            continue;
        any = true;
        if (!a->IsEmpty())
            return false;
    }
    return any;
}

void TAttributeList::AddData(TDataSet &dataSet)
{
    // Dataset columns without an attribute of the same name are skipped.
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (TCustomAttribute *a = AttByName(dataSet.Fields(i).FieldName()))
            a->GetFieldValue(dataSet.Fields(i));
}

QString TAttributeList::GetSelectList() const
{
    // Gives "Select … From "table" Where …" with the foreign keys as parameters. The text is kept
    // until Clear, so the attributes must be in place before the first call.
    if (m_selectList.isEmpty())
        m_selectList = QStringLiteral("Select ") + m_directLoadList.GetSelecteAttributes() + QStringLiteral(" From \"")
            + GetTableName() + QStringLiteral("\" ") + m_foreignKeyList.GetWhereClause();
    return m_selectList;
}

// Stands for a double quote inside exported text. All its characters are control characters, which
// RemoveTerminaterNEW turns into one escape.
const QString &TAttributeList::QuoteMark()
{
    static const QString mark = QString::fromLatin1("\x1F\x1E\x14\x1D\x1C");
    return mark;
}

// An entry is the attribute's position plus the start index, a colon and the text: from start 5
// the third attribute with value a gives ,"7:a". Null values are left out. Both sides must
// therefore have the same attributes in the same order.
QString TAttributeList::Export(int startIndex) const
{
    QString result;
    for (int i = 0; i < GetCount(); ++i) {
        const TCustomAttribute *a = m_items[size_t(i)];
        if (a->IsNull())
            continue;
        // Appended piece by piece: the line grows in place instead of through a temporary per
        // attribute (an undo snapshot of many levels exports every line of each).
        if (!a->GetForeinKey()) {
            // A quote in the value would end the entry early, so the mark takes its place.
            QString text = a->GetAsString();
            text.replace(QLatin1Char('"'), QuoteMark());
            result += u",\"";
            result += QString::number(startIndex + i);
            result += u':';
            result += text;
            result += u'"';
        } else if (a->GetFieldType() == TFieldType::ftInteger) {
            result += u",\"";
            result += QString::number(startIndex + i);
            result += u":0\"";
        }
    }
    return result;
}

QStringList TAttributeList::SplitCommaText(const QString &text)
{
    QStringList items;
    int i = 0;
    const int n = int(text.size());
    // Characters up to the space count as blanks, with NUL excepted so that it is reported below.
    auto skipBlanks = [&] { while (i < n && text[i] <= QLatin1Char(' ') && text[i] != QChar(0)) ++i; };
    skipBlanks();
    while (i < n) {
        // A NUL is neither blank nor part of an item; an exported line never holds one outside quotes.
        if (text[i] == QChar(0)) {
            QString shown = text.left(200);
            shown.replace(QChar(0), QStringLiteral("\\0"));
            throw EConvertError(QStringLiteral("Invalid object text line (NUL character at position %1): %2")
                                    .arg(i + 1).arg(shown));
        }
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    // Two quotes inside a quoted item stand for one; a single quote ends the item.
                    // Without a closing quote the item runs to the end of the text.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // An unquoted item ends at a blank or comma. At a comma it is empty, so the comma that
            // begins an exported line gives an empty first item, which Import skips.
            while (i < n && text[i] > QLatin1Char(' ') && text[i] != QLatin1Char(','))
                item += text[i++];
        }
        items << item;
        skipBlanks();
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            skipBlanks();
            // A comma at the very end is followed by one more, empty item: "a," gives two.
            if (i >= n)
                items << QString();
        }
    }
    return items;
}

void TAttributeList::Import(const QString &line, const QString &converterChar, int startIndex)
{
    const QStringList items = SplitCommaText(line);
    for (const QString &item : items) {
        const int colon = int(item.indexOf(QLatin1Char(':')));
        if (colon < 0)
            continue;
        // The trailing "#C" entry is no number, gives a negative position and is skipped.
        const int n = textToIntDef(item.left(colon), -1) - startIndex;
        // Stops at the first number past this list, as Export writes them in rising order: from
        // start 5 with three attributes, entry 8 ends the reading.
        if (n >= GetCount())
            return;
        if (n < 0)
            continue;
        TCustomAttribute *a = m_items[size_t(n)];
        // A key is not taken from the text; it is reset to its null value.
        if (a->GetIsKey()) {
            a->Clear();
            continue;
        }
        // Cut at the first colon alone, so further colons, as in a time, stay in the value. The
        // escapes are undone after the line was split, so a restored quote or comma cannot split
        // it.
        a->SetAsString(InsertTerminaterNEW(item.mid(colon + 1), converterChar));
    }
}

QString TAttributeList::RemoveTerminaterNEW(const QString &line)
{
    // The converter text: the first code from '#' on that the line does not hold; when all are
    // taken, the same search behind the prefix "$!", repeated as often as needed.
    QString prefix;
    QString conv;
    for (;;) {
        // The text must not occur in the line, or reading would take ordinary characters for an
        // escape. A line that holds "#" gets "$" if that is free.
        for (int code = 35; code <= 254 && conv.isEmpty(); ++code) {
            const QString candidate = prefix + QChar(code);
            if (!line.contains(candidate))
                conv = candidate;
        }
        if (!conv.isEmpty())
            break;
        prefix += QStringLiteral("$!");
    }
    bool changed = false;
    QString work = line;
    if (work.contains(QuoteMark())) {
        // 34 is the code of the double quote, so reading gives back the quote itself. This must
        // precede the loop below, which would escape the mark's characters one by one.
        work.replace(QuoteMark(), conv + QStringLiteral("34"));
        changed = true;
    }
    // Most lines hold no control character: they go out as they are, not copied character by character.
    if (std::none_of(work.cbegin(), work.cend(), [](QChar c) { return c.unicode() < 32; })) {
        // Without an escape there is no "#C" entry, and an empty converter text makes
        // InsertTerminaterNEW return its text unchanged.
        if (changed)
            work += QStringLiteral(",\"#C:") + conv + QLatin1Char('"');
        return work;
    }
    QString out;
    out.reserve(work.size());
    for (const QChar c : work) {
        if (c.unicode() < 32) {
            // The converter text and the code in two digits, appended in place: a drawing's line
            // holds hundreds of control characters.
            out += conv;
            out += QChar(u'0' + c.unicode() / 10);
            out += QChar(u'0' + c.unicode() % 10);
            changed = true;
        } else {
            out += c;
        }
    }
    // The converter goes along at the end of the line. With "#", a tab between a and b gives
    // a#09b,"#C:#".
    if (changed)
        out += QStringLiteral(",\"#C:") + conv + QLatin1Char('"');
    return out;
}

QString TAttributeList::InsertTerminaterNEW(const QString &text, const QString &converterChar)
{
    if (converterChar.isEmpty())
        return text;
    QString out;
    const int len = int(converterChar.size());
    // Tests the position too, so an escape cut off at the end of the text is not read past it.
    const auto digit = [&text](int At) { return At < text.size() && text[At] >= u'0' && text[At] <= u'9'; };
    int i = 0;
    while (i < text.size()) {
        // Only the converter with two decimal digits is an escape ("#-4" or a "#" at the end
        // stays as written): the code of a character from 00 to 99.
        if (QStringView(text).mid(i, len) == converterChar && digit(i + len) && digit(i + len + 1)) {
            // Two digits make the code: "#13" gives 1 * 10 + 3, the carriage return.
            out += QChar(char16_t((text[i + len].unicode() - u'0') * 10 + (text[i + len + 1].unicode() - u'0')));
            i += len + 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Returns what follows the first colon after the key's first occurrence, up to the next quote: key
// "#C" in a line ending in ,"#C:#" gives "#". Without the key or a colon the result is empty.
QString TAttributeList::GetProperty(const QString &key, const QString &line)
{
    const int at = int(line.indexOf(key));
    if (at < 0)
        return {};
    const int colon = int(line.indexOf(QLatin1Char(':'), at));
    if (colon < 0)
        return {};
    const QString rest = line.mid(colon + 1).trimmed();
    const int quote = int(rest.indexOf(QLatin1Char('"')));
    return quote < 0 ? rest : rest.left(quote);
}

// ---- TIDList -------------------------------------------------------------------------------------

TAttributeList *TIDList::Add(TDataSet &dataSet, const TAttributeList &attributes)
{
    auto row = std::make_unique<TAttributeList>();
    const TDirectLoadList &direct = attributes.DirectLoadList();
    for (int i = 0; i < direct.GetCount(); ++i) {
        const TCustomAttribute *source = direct.GetItem(i);
        TCustomAttribute *copy = row->GetItem(row->AddAttribute(source->Name(), source->GetFieldType()));
        // Comes before the field is read, as it copies the source's value as well. It also brings
        // the key mark, so the row's KeyValue works. A column the dataset lacks keeps the source's
        // value.
        copy->Assign(*source);
        if (const TField *f = dataSet.FindField(source->Name()))
            copy->GetFieldValue(*f);
    }
    // The rows are owned here through pointers, so the returned address stays valid while more
    // rows are added.
    m_rows.push_back(std::move(row));
    return m_rows.back().get();
}

} // namespace kv
