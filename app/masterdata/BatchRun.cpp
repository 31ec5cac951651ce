/*
 * Walks levels, or whole customer trees, and calls the window's callbacks for each level and
 * target plan type. Run pauses synchronisation, counts the levels, then steps through them inside
 * transactions; stepLevel decides what is skipped, guards the callbacks and ends with a tick. The
 * stop flag, position and start time are shared by these methods and reset at each run. The file
 * also holds the bit set of selected items and the captions of the choice between levels and
 * customers.
 */
#include "app/masterdata/BatchRun.h"

#include "domain/core/MapperTransaction.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QLocale>

#include <algorithm>
#include <chrono>

namespace kv {

namespace {

constexpr int kFirstCode = int(TPlanType::ptPlanType0);
constexpr int kLastCode = int(TPlanType::ptPlanType4);

// Below customer parts.
bool deepLevel(const TLevel *Level) { return int(Level->GetLevelType()) > 6; }

// Counts the level itself and everything below it; no child list counts as no children. A customer
// with two children, one of which has three of its own, gives 1 + 1 + (1 + 3) = 6.
int subtreeCount(TLevel &Level)
{
    int count = 1;
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children ? children->GetCount() : 0; i < n; ++i)
        count += subtreeCount(*children->GetItems(i));
    return count;
}

QString itemsSelected(int Count) { return ResourceString(" [%1 items selected]").arg(Count); }

} // namespace

// ---- items ------------------------------------------------------------------------------------------

bool TBatchItems::Contains(int Item) const
{
    // The range is tested first, so the array is never indexed outside its three words. Item 40 is
    // bit 8 of word 1.
    return Item >= 0 && Item < 96 && (m_words[std::size_t(Item / 32)] >> (Item % 32) & 1u) != 0;
}

void TBatchItems::Set(int Item, bool On)
{
    if (Item < 0 || Item >= 96)
        return;
    const std::uint32_t bit = 1u << (Item % 32);
    std::uint32_t &word = m_words[std::size_t(Item / 32)];
    word = On ? word | bit : word & ~bit;
}

// ---- synchronisation, regarding ----------------------------------------------------------------------

TSyncHold CollectorSyncHold(ICollector *Collector)
{
    if (!Collector)
        return {};
    // Both callbacks keep the bare pointer, so the collector must outlive the hold.
    return {[Collector] { Collector->PauseSynchronization(); }, [Collector] { Collector->ResumeSynchronization(false); }};
}

TRegardingChoice ChooseRegarding(const std::vector<TLevel *> &Levels, int CustomerCount)
{
    TRegardingChoice choice;
    if (CustomerCount > 1)
        choice.CustomersCaption = ResourceString("All selected customers") + itemsSelected(CustomerCount);
    // Only deep levels are counted in the levels caption: five selected levels with three deep
    // ones read "[3 items selected]".
    const int deep = int(std::count_if(Levels.begin(), Levels.end(), deepLevel));
    if (CustomerCount > 0 && deep == 0) {
        choice.CustomersChecked = true;
        choice.LevelsEnabled = false;
    } else if (Levels.size() == 1 && deep == 1) {
        choice.LevelsCaption = ResourceString("Current selected level");
    } else if (Levels.size() == 1) {
        // Reached for one level that is not deep when no customer is counted; the levels choice
        // stays enabled.
        choice.CustomersChecked = true;
    } else {
        choice.LevelsCaption += itemsSelected(deep);
    }
    return choice;
}

// ---- the run -------------------------------------------------------------------------------------------

void TBatchRun::SetTargetPlanTypes(const std::vector<TPlanType> &PlanTypes)
{
    // Scanning the codes in ascending order, not the argument, sorts the targets and drops
    // duplicates and foreign codes.
    m_planTypes.clear();
    for (int code = kFirstCode; code <= kLastCode; ++code)
        if (std::find(PlanTypes.begin(), PlanTypes.end(), TPlanType(code)) != PlanTypes.end())
            m_planTypes.push_back(TPlanType(code));
}

int TBatchRun::CountLevels() const
{
    if (m_mode == TMode::Levels)
        return int(m_levels.size());
    int count = 0;
    for (TCustomer *customer : m_customers)
        count += subtreeCount(*customer);
    return count;
}

std::int64_t TBatchRun::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TBatchRun::Run()
{
    if (m_sync.Pause)
        m_sync.Pause();
    // Set up after Pause has returned, so a Pause that throws is not followed by Resume. Counting
    // comes later and is covered.
    const auto resume = OnScopeExit([this] {
        if (m_sync.Resume)
            m_sync.Resume();
    });
    m_stopRequested = false;
    m_position = 0;
    m_count = CountLevels();
    m_start = now();
    bool result = true;
    if (m_mode == TMode::Levels) {
        // A bounded transaction per group of levels: one per run would hold the others' writes.
        std::size_t next = 0;
        bool going = true;
        // The index lives outside the lambda and carries on from group to group: 600 levels at 250
        // per transaction run as 250, 250 and 100.
        while (going && next < m_levels.size()) {
            RunInTransaction([&] {
                for (int done = 0; done < m_levelsPerTransaction && next < m_levels.size(); ++done) {
                    if (m_stopRequested) {
                        going = false;
                        return;
                    }
                    // The index moves on before the step, so each entry is taken once.
                    TLevel *level = m_levels[next++];
                    // The failure has already been caught and reported in stepLevel; the lambda
                    // returns normally instead of throwing, and the flag ends the outer loop.
                    if (!stepLevel(*level, level->GetCustomerLevel())) {
                        result = false;
                        going = false;
                        return;
                    }
                }
            });
        }
    } else {
        // A failed level does not end the run; the result shows it.
        for (TCustomer *customer : m_customers) {
            if (m_stopRequested)
                break;
            RunInTransaction([&] {
                if (!walkCustomer(*customer, *customer))
                    result = false;
            });
        }
    }
    return result;
}

bool TBatchRun::walkCustomer(TLevel &Level, TCustomer &Customer)
{
    // Once Stop was asked no level is entered; those entered already still get their step.
    if (m_stopRequested)
        return true;
    // The recursive call stands left of the && so that a failed child does not keep its siblings
    // from being walked. The step below is placed the same way, so a parent gets its own work even
    // after a child failed.
    bool ok = true;
    if (TLevelList *children = Level.GetLevelList())
        for (int i = 0; i < children->GetCount(); ++i)
            ok = walkCustomer(*children->GetItems(i), Customer) && ok;
    return stepLevel(Level, &Customer) && ok;
}

bool TBatchRun::stepLevel(TLevel &Level, TCustomer *Customer)
{
    bool ok = true;
    // The level's own work and each plan type's are guarded alike: a failure is shown, fails the
    // level and leaves the rest of the run alone (a failed level work skips the level's plan types).
    const auto guarded = [&](const std::function<void()> &Work) {
        // Only exceptions derived from std::exception are held here. Others leave the run, and the
        // guard in Run still resumes synchronisation.
        try {
            Work();
            return true;
        } catch (const std::exception &e) {
            ok = false;
            const QString message = QString::fromUtf8(e.what());
            if (m_onError)
                m_onError(message);
            else
                MessageDlgCaption(ResourceString("Error!"), message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
            return false;
        }
    };
    // A level without a customer, or a locked one while locked levels are skipped, does no work
    // but still ticks and counts as successful.
    bool planTypes = Customer && !(m_skipLocked && Level.LockStateSelfOrParent());
    if (planTypes && m_levelWork) {
        bool wanted = false;
        // Both parts are needed: an exception makes guarded return false and fails the level,
        // while a plain false from the callback only skips the plan types.
        planTypes = guarded([&] { wanted = m_levelWork(Level, *Customer); }) && wanted;
    }
    if (planTypes) {
        // With 3 plan types in use, code 4 is worked on (3 < 3 is false) and code 5 is passed over
        // (3 < 4).
        const int used = Customer->GetPlanTypeAmountUsed();
        for (TPlanType planType : m_planTypes) {
            // Code c is plan type c - 2: a customer using n plan types has codes 2 to n + 1.
            if (used < int(planType) - 1)
                continue;
            if (m_work)
                guarded([&] { m_work(Level, *Customer, planType); });
        }
    }
    // Ticking after skips and failures too keeps the position in line with CountLevels, which
    // counts those levels as well.
    tick();
    return ok;
}

void TBatchRun::tick()
{
    ++m_position;
    if (m_onTick)
        m_onTick(m_position, m_count, InfoText(m_position, now() - m_start));
}

QString TBatchRun::InfoText(int Position, std::int64_t ElapsedMs)
{
    // A clock that steps back would give a negative time; it is shown as zero.
    const std::int64_t elapsed = std::max<std::int64_t>(ElapsedMs, 0);
    const std::int64_t seconds = elapsed / 1000;
    const auto two = [](std::int64_t Value) { return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0')); };
    // 100000 ms are 100 seconds and read "01:40"; 3725 seconds read "1:02:05", the hours without a
    // leading zero.
    const QString time = seconds >= 3600 ? QString::number(seconds / 3600) + QLatin1Char(':') + two(seconds / 60 % 60) + QLatin1Char(':')
                                               + two(seconds % 60)
                                         : two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
    // Uses the milliseconds, not the whole seconds, so a run shorter than a second has a speed
    // too; zero elapsed time gives 0 instead of a division by zero.
    const double speed = elapsed > 0 ? Position / (double(elapsed) / 1000.0) : 0.0;
    return ResourceString("%1 %2  (%3/sek.)").arg(QString::number(Position), time, QLocale().toString(speed, 'f', 2));
}

} // namespace kv
