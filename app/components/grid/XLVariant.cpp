/*
 * Converts variants to the value types of the cells and raises EVariantTypeCastError where no
 * conversion exists. VarToDouble is the common path: the integer, boolean, currency and date
 * conversions handle their own special cases first and pass the rest to it, so a type added there
 * becomes available to them too. VarToStr works separately.
 */
#include "app/components/grid/XLVariant.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace kv {

namespace {

// Being noreturn, it may end a case or a function that has to return a value.
[[noreturn]] void CastError(const QVariant &v, const char *target)
{
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(QString::fromLatin1(v.typeName() ? v.typeName() : "Empty"),
                                         QString::fromLatin1(target)));
}

bool IsString(const QVariant &v) { return v.typeId() == QMetaType::QString; }

} // namespace

double VarToDouble(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    // Dates and currency are registered metatypes without a case label of their own, so they are
    // tested before the switch.
    if (v.canConvert<TXLDate>() && v.userType() == qMetaTypeId<TXLDate>())
        return v.value<TXLDate>().Value;
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>().ToDouble();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? -1 : 0;
    case QMetaType::QString: {
        double d;
        if (TryStrToFloat(v.toString().trimmed(), d))
            return d;
        CastError(v, "Double");
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    default:
        CastError(v, "Double");
    }
}

std::int32_t VarToInt(const QVariant &v)
{
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    if (IsString(v)) {
        int i;
        if (TryStrToInt(v.toString().trimmed(), i))
            return i;
    }
    // A text that is not an integer gets a second chance as a floating-point number, which is then
    // rounded.
    const double d = VarToDouble(v);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with values that are too large.
    if (!(std::fabs(d) < 2147483648.0))
        CastError(v, "Integer");
    return std::int32_t(Round(d));
}

QString VarToStr(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.userType() == qMetaTypeId<TXLDate>())
        return DateTimeToStr(v.value<TXLDate>().Value);
    if (v.userType() == qMetaTypeId<Currency>())
        return CurrToStr(v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    default:
        if (v.canConvert<QString>())
            return v.toString();
        CastError(v, "String");
    }
}

bool VarToBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (IsString(v)) {
        const QString s = v.toString().trimmed();
        if (SameText(s, QStringLiteral("True")))
            return true;
        if (SameText(s, QStringLiteral("False")))
            return false;
    }
    // Any other text has to be a number: "2" gives true, "0" false, and "abc" raises the cast
    // error.
    return VarToDouble(v) != 0;
}

Currency VarToCurr(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    if (IsString(v)) {
        Currency c;
        if (TryStrToCurr(v.toString().trimmed(), c))
            return c;
        CastError(v, "Currency");
    }
    // An amount that FromDouble refuses with EInvalidOp is reported as a cast error, like a text
    // that does not convert.
    try {
        return Currency::FromDouble(VarToDouble(v));
    } catch (const EInvalidOp &) {
        CastError(v, "Currency");
    }
}

double VarToDate(const QVariant &v)
{
    if (IsString(v)) {
        TDateTime d;
        if (TryStrToDateTime(v.toString().trimmed(), d))
            return d;
        CastError(v, "Date");
    }
    // Values other than texts count as days: 1.5 is noon on 31 December 1899.
    return VarToDouble(v);
}

QVariant VarFromDate(double value) { return QVariant::fromValue(TXLDate{value}); }
QVariant VarFromCurr(Currency value) { return QVariant::fromValue(value); }

} // namespace kv
