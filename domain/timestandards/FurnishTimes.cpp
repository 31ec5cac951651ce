/*
 * Keeps eight times and eight automatic flags per record in two parallel arrays and exposes them
 * as table columns through published properties. The numbered accessors end in SetTime and
 * SetAutoTime or their getters, which turn a furnishing level into an array slot. A change made by
 * a setter, Clear, an assignment or a reload is announced through the static
 * TObjectMethod::OtherTimesChanged, and the setters then call Update. AnyData tells a filled
 * record from one that still holds the defaults.
 */
#include "domain/timestandards/FurnishTimes.h"

#include "domain/helpers/TextHelpers.h"
#include "domain/timestandards/Methods.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The table holds the times of levels 1-4 and 6-9 (5 is the object method's own), then their
// automatic switches, then IDX; every column decides emptiness: all times 0 and every level
// automatic is no record.
#define KV_FURNISH_PROPS(C)                                                                        \
    kv::Published("AutoTime1", &C::GetAutoTime1, &C::SetAutoTime1)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(8),                                 \
    kv::Published("AutoTime2", &C::GetAutoTime2, &C::SetAutoTime2)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(9),                                 \
    kv::Published("AutoTime3", &C::GetAutoTime3, &C::SetAutoTime3)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(10),                                \
    kv::Published("AutoTime4", &C::GetAutoTime4, &C::SetAutoTime4)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(11),                                \
    kv::Published("AutoTime6", &C::GetAutoTime6, &C::SetAutoTime6)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(12),                                \
    kv::Published("AutoTime7", &C::GetAutoTime7, &C::SetAutoTime7)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(13),                                \
    kv::Published("AutoTime8", &C::GetAutoTime8, &C::SetAutoTime8)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(14),                                \
    kv::Published("AutoTime9", &C::GetAutoTime9, &C::SetAutoTime9)                                 \
        .StoredIn(TFieldType::ftBoolean).NullAs(true).ColumnAt(15),                                \
    kv::Published("Time1", &C::GetTime1, &C::SetTime1)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(0),                                    \
    kv::Published("Time2", &C::GetTime2, &C::SetTime2)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(1),                                    \
    kv::Published("Time3", &C::GetTime3, &C::SetTime3)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(2),                                    \
    kv::Published("Time4", &C::GetTime4, &C::SetTime4)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(3),                                    \
    kv::Published("Time6", &C::GetTime6, &C::SetTime6)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(4),                                    \
    kv::Published("Time7", &C::GetTime7, &C::SetTime7)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(5),                                    \
    kv::Published("Time8", &C::GetTime8, &C::SetTime8)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(6),                                    \
    kv::Published("Time9", &C::GetTime9, &C::SetTime9)                                             \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(7)

// The property list goes to the base class alone; the five numbered classes name it as their
// parent and list no properties of their own.
KV_IMPLEMENT_CLASS(TFurnishTime, TSingleObject, KV_FACTORY(TFurnishTime), KV_FURNISH_PROPS(TFurnishTime))
KV_IMPLEMENT_CLASS(TFurnishTime1, TFurnishTime, KV_FACTORY(TFurnishTime1))
KV_IMPLEMENT_CLASS(TFurnishTime2, TFurnishTime, KV_FACTORY(TFurnishTime2))
KV_IMPLEMENT_CLASS(TFurnishTime3, TFurnishTime, KV_FACTORY(TFurnishTime3))
KV_IMPLEMENT_CLASS(TFurnishTime4, TFurnishTime, KV_FACTORY(TFurnishTime4))
KV_IMPLEMENT_CLASS(TFurnishTime5, TFurnishTime, KV_FACTORY(TFurnishTime5))

#undef KV_FURNISH_PROPS

TFurnishTime::TFurnishTime(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    // Nobody reads a new record yet: the defaults without Clear's notice of a change.
    m_auto.fill(true);
    m_time.fill(0.0);
}

// Puts back the constructor's defaults and gives the notice. Unlike the setters it calls neither
// Init nor Update.
void TFurnishTime::Clear()
{
    m_auto.fill(true);
    m_time.fill(0.0);
    TObjectMethod::OtherTimesChanged();
}

void TFurnishTime::SetTime(int Level, double Value)
{
    // Level 4 gives slot 3, level 6 slot 4 and level 9 slot 7; level 5, 0 or 10 gives -1 and the
    // call ends before anything is touched.
    const int s = slot(Level);
    if (s < 0)
        return;
    Init();
    // CompareFloat is true for different values, despite its name, so an unchanged time ends here
    // without a notice or an Update.
    if (!CompareFloat(Value, m_time[std::size_t(s)]))
        return;
    m_time[std::size_t(s)] = Value;
    TObjectMethod::OtherTimesChanged();
    Update();
}

void TFurnishTime::SetAutoTime(int Level, bool Value)
{
    const int s = slot(Level);
    if (s < 0)
        return;
    Init();
    // Setting the flag it already has causes no notice and no Update. The time in the same slot
    // stays as it is, also when the level goes back to automatic.
    if (m_auto[std::size_t(s)] == Value)
        return;
    m_auto[std::size_t(s)] = Value;
    TObjectMethod::OtherTimesChanged();
    Update();
}

bool TFurnishTime::AllAutoTime() const
{
    EnsureInit();
    for (bool a : m_auto)
        if (!a)
            return false;
    return true;
}

bool TFurnishTime::CompareFloat(double A, double B)
{
    // The tolerance works around zero only: a tiny value and 0 count as equal, while 2.50 and 2.51
    // are compared exactly and differ.
    return NearZeroSetResToZero(A) != NearZeroSetResToZero(B);
}

bool TFurnishTime::AnyData() const
{
    EnsureInit();
    // The base class may already report data; after that, one time other than 0 or one flag
    // switched off is enough. With all times 0 and only AutoTime3 false the result is true, so a
    // hand-entered time of 0 is not taken for an empty record.
    if (TSingleObject::AnyData())
        return true;
    for (double t : m_time)
        if (t != 0)
            return true;
    return !AllAutoTime();
}

void TFurnishTime::AssignTo(TBaseObject *Source)
{
    // By hand on purpose: the sixteen values take one times-changed notice, not one per setter.
    if (auto *src = dynamic_cast<TFurnishTime *>(Source)) {
        // The arrays are copied directly, without the getters' EnsureInit, so the source must be
        // initialised first.
        src->Init();
        m_time = src->m_time;
        m_auto = src->m_auto;
        TObjectMethod::OtherTimesChanged();
    }
    TSingleObject::AssignTo(Source);
}

// A reload can bring other times without passing through a setter, so the notice has to be given
// here.
void TFurnishTime::DoReload()
{
    // The next read loads the row again.
    TObjectMethod::OtherTimesChanged();
    TSingleObject::DoReload();
}

} // namespace kv
