/*
 * Turns a value's number into a published property name and writes the value under it, so renaming
 * a property means changing the names here too.
 */
#include "domain/levels/tests/RecordDoubles.h"

#include "platform/typinfo/TypInfo.h"

#include <array>

namespace kv::test {

KV_IMPLEMENT_CLASS(TTestParameterInfo, TParameterInfo, KV_FACTORY(TTestParameterInfo))
KV_IMPLEMENT_CLASS(TTestWPParameterInfo, TWPParameterInfo, KV_FACTORY(TTestWPParameterInfo))
KV_IMPLEMENT_CLASS(TTestFactorInfo, TFactorInfo, KV_FACTORY(TTestFactorInfo))

void TTestParameterInfo::SetValue(int N, double V)
{
    const QString name = N == 0 ? QStringLiteral("ParameterValuePersons") : QStringLiteral("ParameterValue%1").arg(N);
    SetPropValue(*this, name, V);
}

void TTestWPParameterInfo::SetValue(int N, double V)
{
    static const std::array<const char *, 8> named{"Amount",     "Area",       "Circumference", "SmallPanes",
                                                   "NormalPanes", "LargePanes", "Length",        "Width"};
    // Numbers from 10 index the table: 10 gives Amount, 17 gives Width, and 18 makes at() throw.
    const QString name = N <= 9 ? QStringLiteral("ParameterValue%1").arg(N)
                                : QLatin1String(named.at(std::size_t(N - 10)));
    SetPropValue(*this, name, V);
}

void TTestFactorInfo::SetValue(int N, int V)
{
    static const std::array<const char *, 7> named{"Inventory", "Floor",  "Wall",   "Ceiling",
                                                   "SupplementaryTime", "Window", "Outdoor"};
    // Numbering starts at 1, so 1 is Inventory and 7 is Outdoor; 0 wraps to a huge index, and at()
    // throws for it as for 8.
    SetPropValue(*this, QLatin1String(named.at(std::size_t(N - 1))), V);
}

} // namespace kv::test
