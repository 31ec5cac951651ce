#include "domain/levels/tests/RecordDoubles.h"

namespace kv::test {

KV_IMPLEMENT_CLASS(TTestParameterInfo, TParameterInfo, KV_FACTORY(TTestParameterInfo),
    kv::Published("ParameterValue1", &TTestParameterInfo::Get<1>, &TTestParameterInfo::Set<1>),
    kv::Published("ParameterValue2", &TTestParameterInfo::Get<2>, &TTestParameterInfo::Set<2>),
    kv::Published("ParameterValue3", &TTestParameterInfo::Get<3>, &TTestParameterInfo::Set<3>),
    kv::Published("ParameterValue4", &TTestParameterInfo::Get<4>, &TTestParameterInfo::Set<4>),
    kv::Published("ParameterValue5", &TTestParameterInfo::Get<5>, &TTestParameterInfo::Set<5>),
    kv::Published("ParameterValue6", &TTestParameterInfo::Get<6>, &TTestParameterInfo::Set<6>),
    kv::Published("ParameterValue7", &TTestParameterInfo::Get<7>, &TTestParameterInfo::Set<7>),
    kv::Published("ParameterValue8", &TTestParameterInfo::Get<8>, &TTestParameterInfo::Set<8>),
    kv::Published("ParameterValue9", &TTestParameterInfo::Get<9>, &TTestParameterInfo::Set<9>),
    kv::Published("ParameterValue10", &TTestParameterInfo::Get<10>, &TTestParameterInfo::Set<10>),
    kv::Published("ParameterValue11", &TTestParameterInfo::Get<11>, &TTestParameterInfo::Set<11>),
    kv::Published("ParameterValue12", &TTestParameterInfo::Get<12>, &TTestParameterInfo::Set<12>),
    kv::Published("ParameterValue13", &TTestParameterInfo::Get<13>, &TTestParameterInfo::Set<13>),
    kv::Published("ParameterValue14", &TTestParameterInfo::Get<14>, &TTestParameterInfo::Set<14>),
    kv::Published("ParameterValue15", &TTestParameterInfo::Get<15>, &TTestParameterInfo::Set<15>),
    kv::Published("ParameterValue16", &TTestParameterInfo::Get<16>, &TTestParameterInfo::Set<16>),
    kv::Published("ParameterValue17", &TTestParameterInfo::Get<17>, &TTestParameterInfo::Set<17>),
    kv::Published("ParameterValue18", &TTestParameterInfo::Get<18>, &TTestParameterInfo::Set<18>),
    kv::Published("ParameterValue19", &TTestParameterInfo::Get<19>, &TTestParameterInfo::Set<19>),
    kv::Published("ParameterValue20", &TTestParameterInfo::Get<20>, &TTestParameterInfo::Set<20>),
    kv::Published("ParameterValuePersons", &TTestParameterInfo::Get<0>, &TTestParameterInfo::Set<0>))

KV_IMPLEMENT_CLASS(TTestWPParameterInfo, TWPParameterInfo, KV_FACTORY(TTestWPParameterInfo),
    kv::Published("ParameterValue1", &TTestWPParameterInfo::Get<1>, &TTestWPParameterInfo::Set<1>),
    kv::Published("ParameterValue2", &TTestWPParameterInfo::Get<2>, &TTestWPParameterInfo::Set<2>),
    kv::Published("ParameterValue3", &TTestWPParameterInfo::Get<3>, &TTestWPParameterInfo::Set<3>),
    kv::Published("ParameterValue4", &TTestWPParameterInfo::Get<4>, &TTestWPParameterInfo::Set<4>),
    kv::Published("ParameterValue5", &TTestWPParameterInfo::Get<5>, &TTestWPParameterInfo::Set<5>),
    kv::Published("ParameterValue6", &TTestWPParameterInfo::Get<6>, &TTestWPParameterInfo::Set<6>),
    kv::Published("ParameterValue7", &TTestWPParameterInfo::Get<7>, &TTestWPParameterInfo::Set<7>),
    kv::Published("ParameterValue8", &TTestWPParameterInfo::Get<8>, &TTestWPParameterInfo::Set<8>),
    kv::Published("ParameterValue9", &TTestWPParameterInfo::Get<9>, &TTestWPParameterInfo::Set<9>),
    kv::Published("Amount", &TTestWPParameterInfo::Get<10>, &TTestWPParameterInfo::Set<10>),
    kv::Published("Area", &TTestWPParameterInfo::Get<11>, &TTestWPParameterInfo::Set<11>),
    kv::Published("Circumference", &TTestWPParameterInfo::Get<12>, &TTestWPParameterInfo::Set<12>),
    kv::Published("SmallPanes", &TTestWPParameterInfo::Get<13>, &TTestWPParameterInfo::Set<13>),
    kv::Published("NormalPanes", &TTestWPParameterInfo::Get<14>, &TTestWPParameterInfo::Set<14>),
    kv::Published("LargePanes", &TTestWPParameterInfo::Get<15>, &TTestWPParameterInfo::Set<15>),
    kv::Published("Length", &TTestWPParameterInfo::Get<16>, &TTestWPParameterInfo::Set<16>),
    kv::Published("Width", &TTestWPParameterInfo::Get<17>, &TTestWPParameterInfo::Set<17>))

KV_IMPLEMENT_CLASS(TTestFactorInfo, TFactorInfo, KV_FACTORY(TTestFactorInfo),
    kv::Published("Inventory", &TTestFactorInfo::Get<1>, &TTestFactorInfo::Set<1>),
    kv::Published("Floor", &TTestFactorInfo::Get<2>, &TTestFactorInfo::Set<2>),
    kv::Published("Wall", &TTestFactorInfo::Get<3>, &TTestFactorInfo::Set<3>),
    kv::Published("Ceiling", &TTestFactorInfo::Get<4>, &TTestFactorInfo::Set<4>),
    kv::Published("SupplementaryTime", &TTestFactorInfo::Get<5>, &TTestFactorInfo::Set<5>),
    kv::Published("Window", &TTestFactorInfo::Get<6>, &TTestFactorInfo::Set<6>),
    kv::Published("Outdoor", &TTestFactorInfo::Get<7>, &TTestFactorInfo::Set<7>))

} // namespace kv::test
