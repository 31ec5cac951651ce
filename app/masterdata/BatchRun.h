#pragma once
// The run that the batch windows over levels share (copying plan-type data, the recalls, the
// correction centre, the info-list conversion): which levels are walked and in what order, which
// are skipped, which target plan types each level gets, the guard around each plan type's work,
// the progress ticks with their speed figure and the result. The window supplies its per-plan-type
// work as a callback and shows the ticks; nothing here needs a widget.
//
// Ownership: the run holds the levels and customers it was given but owns none of them.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/Translate.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class ICollector;
class TCustomer;
class TLevel;

// A window's selection of data items: item n is bit n mod 32 of word n div 32 (91 recall fields
// fill three words; the other windows use the first word only).
class TBatchItems {
public:
    TBatchItems() = default;
    explicit TBatchItems(std::array<std::uint32_t, 3> Words) : m_words(Words) {}
    bool Contains(int Item) const;
    // Items outside 0-95 are ignored.
    void Set(int Item, bool On);
    bool Empty() const { return m_words == std::array<std::uint32_t, 3>{}; }
    const std::array<std::uint32_t, 3> &Words() const { return m_words; }
    bool operator==(const TBatchItems &) const = default;

private:
    std::array<std::uint32_t, 3> m_words{};
};

// The change synchronisation with the other users, held for the length of a run.
struct TSyncHold {
    std::function<void()> Pause;
    std::function<void()> Resume;
};
// Pause and resume through the collector (none: nothing).
TSyncHold CollectorSyncHold(ICollector *Collector);

// What the "Regarding" choice offers for a selection.
struct TRegardingChoice {
    bool LevelsEnabled = true;
    bool CustomersChecked = false;
    QString LevelsCaption = ResourceString("All selected levels");
    QString CustomersCaption = ResourceString("Current selected customer");
};
// Levels below customer parts count as deep; a selection without deep levels works on its
// customers only.
TRegardingChoice ChooseRegarding(const std::vector<TLevel *> &Levels, int CustomerCount);

class TBatchRun {
public:
    enum class TMode { Levels, Customers };
    // The work of one target plan type on one level of Customer; an exception fails that plan type.
    using TPlanTypeWork = std::function<void(TLevel &Level, TCustomer &Customer, TPlanType PlanType)>;
    // The work on the level itself, before its plan types, guarded as they are; false or an exception
    // leaves the level's plan types alone (an exception fails the level).
    using TLevelWork = std::function<bool(TLevel &Level, TCustomer &Customer)>;
    // After every level, skipped or not: the position, the count and the info text.
    using TTick = std::function<void(int Position, int Count, const QString &Info)>;
    // Shows a failure of one plan type's work (empty: the "Error!" box).
    using TErrorReport = std::function<void(const QString &Message)>;
    // Milliseconds of a steady clock (empty: the system's).
    using TClock = std::function<std::int64_t()>;

    TBatchRun(std::vector<TLevel *> Levels, std::vector<TCustomer *> Customers)
        : m_levels(std::move(Levels)), m_customers(std::move(Customers))
    {
    }

    void SetMode(TMode Mode) { m_mode = Mode; }
    TMode GetMode() const { return m_mode; }
    void SetSkipLocked(bool Skip) { m_skipLocked = Skip; }
    // Codes 2 to 6 (ptPlanType0 to ptPlanType4); others are ignored.
    void SetTargetPlanTypes(const std::vector<TPlanType> &PlanTypes);
    void SetWork(TPlanTypeWork Work) { m_work = std::move(Work); }
    void SetLevelWork(TLevelWork Work) { m_levelWork = std::move(Work); }
    void SetOnTick(TTick Tick) { m_onTick = std::move(Tick); }
    void SetOnError(TErrorReport Report) { m_onError = std::move(Report); }
    void SetClock(TClock Clock) { m_clock = std::move(Clock); }
    void SetSyncHold(TSyncHold Hold) { m_sync = std::move(Hold); }
    // Levels mode stores every this many levels together; customers mode stores per customer.
    void SetLevelsPerTransaction(int Count) { m_levelsPerTransaction = Count > 0 ? Count : 1; }

    // Walks the levels: true when no level's or plan type's work failed (levels mode ends at the
    // first level that failed). The synchronisation is paused for the whole run and resumed also
    // when an exception passes (the count's or a tick's).
    bool Run();
    // Asked by the tick handler: no further level is entered.
    void Stop() { m_stopRequested = true; }
    bool Stopped() const { return m_stopRequested; }
    // The levels a run walks: the given levels, or the customers with every level below them.
    int CountLevels() const;
    int Position() const { return m_position; }

    // "57 01:40  (0.57/sek.)": the position, the elapsed time (h:mm:ss from one hour on) and the
    // levels per second with two decimals in the locale's notation.
    static QString InfoText(int Position, std::int64_t ElapsedMs);

private:
    // One level: skipped levels only tick; the result is false when a plan type failed.
    bool stepLevel(TLevel &Level, TCustomer *Customer);
    // The subtree below Level, children first; false once a step failed.
    bool walkCustomer(TLevel &Level, TCustomer &Customer);
    void tick();
    std::int64_t now() const;

    std::vector<TLevel *> m_levels;
    std::vector<TCustomer *> m_customers;
    TMode m_mode = TMode::Levels;
    bool m_skipLocked = true;
    std::vector<TPlanType> m_planTypes;
    TPlanTypeWork m_work;
    TLevelWork m_levelWork;
    TTick m_onTick;
    TErrorReport m_onError;
    TClock m_clock;
    TSyncHold m_sync;
    int m_levelsPerTransaction = 250;
    bool m_stopRequested = false;
    int m_position = 0;
    int m_count = 0;
    std::int64_t m_start = 0;
};

} // namespace kv
