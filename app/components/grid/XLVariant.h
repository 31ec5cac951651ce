#pragma once
// Variant conversions of the cell values, with the platform's rules: an unassigned value converts
// to 0, "" or false; true is −1 as a number; texts convert by the locale's formats.

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/typinfo/TypInfo.h"

#include <QVariant>

namespace kv {

// A date-time value in a variant (days since 30 December 1899).
struct TXLDate {
    double Value = 0;
};

KV_DECLARE_EXCEPTION(EVariantTypeCastError, Exception)

double VarToDouble(const QVariant &v);
std::int32_t VarToInt(const QVariant &v);
QString VarToStr(const QVariant &v);
bool VarToBool(const QVariant &v);
Currency VarToCurr(const QVariant &v);
double VarToDate(const QVariant &v);
QVariant VarFromDate(double value);
QVariant VarFromCurr(Currency value);

} // namespace kv

Q_DECLARE_METATYPE(kv::TXLDate)
