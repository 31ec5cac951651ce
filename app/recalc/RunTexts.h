#pragma once
// The texts both recalculation windows write while they run: durations, the description of the
// instance the engine is working on, and the progress head.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {
class TBaseObject;
class TCustomer;
} // namespace kv

namespace kv::recalc {

// The windows' clock (wall time); tests set their own.
using TClock = std::function<QDateTime()>;
TClock SystemClock();

// Pausing and resuming the synchronisation of other users' changes around a whole-customer run;
// the collector's unless a test sets its own.
struct TSynchronization {
    std::function<void()> Pause, Resume;
    static TSynchronization Collector();
};

// A duration as "mm:ss", or "h:mm:ss" from one hour on; negative durations show as 0.
QString FormatMinSec(qint64 Milliseconds);
// The same with hundredths of a second after a colon ("mm:ss:zz").
QString FormatMinSecHundredths(qint64 Milliseconds);
// Seconds as in FormatMinSec.
QString FormatSeconds(qint64 Seconds);
// The time of day as "hh:mm:ss".
QString FormatTimeOfDay(const QDateTime &Time);

// What the engine works on for Customer, for the progress text: a level as the customer's name and
// that of its building (else its floor), a work plan or a department as the customer's name and
// the kind; empty for anything else.
QString DescribeInstance(TBaseObject *Instance, TCustomer *Customer);

// floor(Position / Maximum × 100) held in 0 … 100; 0 for a maximum of 0.
int Percent(int Position, int Maximum);

// The log lines of a step: "hh:mm:ss - Text" when it starts, with " (Amount: n Time: duration)"
// when it ends.
QString StepStartLine(const QDateTime &Now, const QString &Text);
QString StepEndLine(const QDateTime &Now, const QString &Text, int Amount, const QString &Duration);
// The lines that close one customer's (or one pass's) part of the log.
QStringList CustomerEndLines(qint64 Milliseconds);
// The progress text of an engine call of State (0 deleting, 1 recalculating) on Instance.
QString InstanceText(int State, TBaseObject *Instance, TCustomer *Customer);
// Asks whether wrong program codes may be changed for good; true for Yes.
bool ConfirmProgramCodeCorrection();

} // namespace kv::recalc
