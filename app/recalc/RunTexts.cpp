/*
 * Builds the wording and number formatting that the recalculation windows put into their log and
 * progress text, and supplies their default clock and synchronisation hooks. The duration
 * functions share one helper that works in whole seconds. The step lines are put together from a
 * time of day and a duration the caller has already formatted. No state is kept between calls.
 */
#include "app/recalc/RunTexts.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "persistence/collector/Collector.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <cmath>

namespace kv::recalc {

TClock SystemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

TSynchronization TSynchronization::Collector()
{
    return {[] {
                // The factory is asked at the moment of each call, so a pause or resume without a
                // collector simply does nothing.
                if (ICollector *collector = TCollectorFactory::GetCollector())
                    collector->PauseSynchronization();
            },
            [] {
                if (ICollector *collector = TCollectorFactory::GetCollector())
                    collector->ResumeSynchronization(false);
            }};
}

namespace {

// Pads to two digits but does not cut: 7 gives "07", 125 stays "125".
QString pad2(qint64 Value) { return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0')); }

QString minSec(qint64 Seconds)
{
    Seconds = std::max<qint64>(Seconds, 0);
    const qint64 hours = Seconds / 3600;
    // Minutes are reduced to the hour: 3725 seconds make 62 minutes, 62 % 60 is 2, and the text is
    // "1:02:05". 125 seconds take the short form "02:05".
    const qint64 minutes = Seconds / 60 % 60;
    const qint64 seconds = Seconds % 60;
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + pad2(minutes) + QLatin1Char(':') + pad2(seconds);
    return pad2(minutes) + QLatin1Char(':') + pad2(seconds);
}

} // namespace

QString FormatSeconds(qint64 Seconds) { return minSec(Seconds); }

QString FormatMinSec(qint64 Milliseconds) { return minSec(std::max<qint64>(Milliseconds, 0) / 1000); }

QString FormatMinSecHundredths(qint64 Milliseconds)
{
    Milliseconds = std::max<qint64>(Milliseconds, 0);
    // The rest below a second is cut, not rounded: 65437 ms gives "01:05" and 437 / 10 = 43, so
    // "01:05:43".
    return minSec(Milliseconds / 1000) + QLatin1Char(':') + pad2(Milliseconds % 1000 / 10);
}

QString FormatTimeOfDay(const QDateTime &Time) { return Time.toString(QStringLiteral("hh:mm:ss")); }

QString DescribeInstance(TBaseObject *Instance, TCustomer *Customer)
{
    const QString customer = Customer ? Customer->GetText() : QString();
    if (auto *level = dynamic_cast<TLevel *>(Instance)) {
        QString text = customer;
        // A building above the level wins over a floor; with neither, the customer's name stands
        // alone.
        TLevel *above = level->GetParentObject(TLevelType::ltBuilding);
        if (!above)
            above = level->GetParentObject(TLevelType::ltFloor);
        if (above)
            text += QStringLiteral("  -  ") + above->GetText();
        return text;
    }
    if (dynamic_cast<TWorkPlan *>(Instance))
        return ResourceString("%1  -  Work Plans").arg(customer);
    if (dynamic_cast<TDepartment *>(Instance))
        return ResourceString("%1  -  Departments").arg(customer);
    return {};
}

QString StepStartLine(const QDateTime &Now, const QString &Text) { return FormatTimeOfDay(Now) + QStringLiteral(" - ") + Text; }

QString StepEndLine(const QDateTime &Now, const QString &Text, int Amount, const QString &Duration)
{
    return StepStartLine(Now, ResourceString("%1 (Amount: %2 Time: %3)").arg(Text, QString::number(Amount), Duration));
}

QStringList CustomerEndLines(qint64 Milliseconds)
{
    // The empty last entry leaves a blank line after the block.
    return {QStringLiteral("-----------------------"), ResourceString("Time used: %1").arg(FormatMinSec(Milliseconds)), QString()};
}

QString InstanceText(int State, TBaseObject *Instance, TCustomer *Customer)
{
    const QString instance = DescribeInstance(Instance, Customer);
    // Any State other than 0 reads as recalculating.
    return State == 0 ? ResourceString("  Deleting:   %1").arg(instance) : ResourceString("  Recalculating:   %1").arg(instance);
}

bool ConfirmProgramCodeCorrection()
{
    return MessageDlgCaption(ResourceString("Change incorrect programcodes?"),
                             ResourceString("You have selected to validate and correct programcodes.\r\n"
                                            "This means that all rooms with a \"wrong\" (to high) programcode,\r\n"
                                            "will be changed to a valid one, and can NOT be set back to the original.\r\n\r\n"
                                            "Do you still want to continue?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes;
}

int Percent(int Position, int Maximum)
{
    if (Maximum <= 0)
        return 0;
    // A position past the maximum is held at the end: 12 of 10 would be 120 and gives 100.
    return std::clamp(int(std::floor(double(Position) / Maximum * 100)), 0, 100);
}

} // namespace kv::recalc
