// The calculation trace file of a model and the row texts it is made of (units UCalcModel and
// UCalcElements).

#include "app/calc/UCalcModel.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/ProcessVariables.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <climits>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kv::calc {

namespace {

// Opens Name for writing without following a symbolic link (a link planted under the name is
// refused, not written through); Truncate empties the file.
int openTraceFile(const QString &Name, bool Truncate)
{
    const QByteArray path = QFile::encodeName(Name);
    // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the descriptor
    // out of programs started meanwhile. Mode 0600 gives a newly created file to its owner alone.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | (Truncate ? O_TRUNC : 0);
    const int fd = ::open(path.constData(), flags, 0600);
    if (fd < 0)
        throw EFCreateError(QStringLiteral("Cannot open file \"%1\". %2").arg(Name, QString::fromLocal8Bit(std::strerror(errno))));
    return fd;
}

void writeAll(int Fd, const QByteArray &Bytes, const QString &Name)
{
    const char *p = Bytes.constData();
    qsizetype left = Bytes.size();
    // One write may take fewer bytes than asked: if 4096 of 5000 go out, the next turn sends the
    // other 904. A call interrupted by a signal is simply repeated.
    while (left > 0) {
        const ssize_t n = ::write(Fd, p, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 is treated as a failure too, otherwise the loop could go on forever
        // without progress.
        if (n <= 0)
            throw EFCreateError(QStringLiteral("Cannot write file \"%1\". %2").arg(Name, QString::fromLocal8Bit(std::strerror(errno))));
        p += n;
        left -= n;
    }
}

// The shown period columns: each period, its shown trim rounds, periodic 1 and 2, spring.
bool hasShownTime(const TCalcElement &Row)
{
    using P = TPeriodType;
    for (P p : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3})
        if (Row.GetTime(Ord(p)) != 0 || Row.GetShownTrimTime(p) != 0)
            return true;
    return Row.GetTime(Ord(P::ptPeriodic1)) != 0 || Row.GetTime(Ord(P::ptPeriodic2)) != 0 ||
           Row.GetTime(Ord(P::ptSpring)) != 0;
}

// The rows hanging under an OID sort together, by index; one 64-bit key sorts faster than a pair.
std::uint64_t underKey(std::int32_t RelationIndex, int Index)
{
    // Flipping the sign bit makes negative OIDs sort below positive ones as unsigned numbers: -1
    // becomes 0x7FFFFFFF, 0 becomes 0x80000000. The index sits in the low half and can be read
    // back from there.
    return std::uint64_t(std::uint32_t(RelationIndex) ^ 0x80000000u) << 32 | std::uint32_t(Index);
}

TPeriodTypes timePeriodTypes(const TCalcElement &Row)
{
    TPeriodTypes result;
    for (int p = 1; p <= 30; ++p)
        if (Row.GetTime(p) != 0)
            result.Include(TPeriodType(p));
    return result;
}

} // namespace

// --- TCalcElements: texts of the trace ----------------------------------------------------------

bool TCalcElements::HasShownTime(int Index) const
{
    // Time of a later row that hangs under this one is enough, wherever it stands down to the end
    // of the list; rows before this one do not count.
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return false;
    if (hasShownTime(*row))
        return true;
    for (int i = Index + 1; i < Count(); ++i) {
        const TCalcElement *later = m_rows[std::size_t(i)];
        if (later->RelationIndex == row->OID && hasShownTime(*later))
            return true;
    }
    return false;
}

// Has to run before ownShownTime and shownTime, and again once rows, their times or the shown trim
// rounds change, because Times holds row indexes and remembered answers.
void TCalcElements::beginShownTimes(TShownTimes &Times) const
{
    const int n = Count();
    // State 0 means that neither answer of a row is known yet.
    Times.States.assign(std::size_t(n), 0);
    Times.Under.clear();
    Times.Under.reserve(std::size_t(n));
    // Only the relation of each row is read here, not its times.
    for (int i = 0; i < n; ++i)
        Times.Under.push_back(underKey(m_rows[std::size_t(i)]->RelationIndex, i));
    std::sort(Times.Under.begin(), Times.Under.end());
    // Runs parallel to Under, but only the slot at the first row of each group is used, as the
    // answer for that whole group.
    Times.LastOwn.assign(Times.Under.size(), kUnknownLast);
    using P = TPeriodType;
    constexpr P periods[] = {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3};
    for (std::size_t k = 0; k < 3; ++k) {
        Times.TrimPeriods[k].clear();
        // Without a model the lists stay empty; ownShownTime then asks the row itself instead.
        if (!m_model)
            continue;
        const TPeriodTypes types = TrimRoundsToPeriodTypes(m_model->GetSelectedTrimRoundsShown(), periods[k]);
        for (int p = 1; p <= 30; ++p)
            if (types.Contains(EnumValue<P>(p)))
                Times.TrimPeriods[k].push_back(std::size_t(p));
    }
}

bool TCalcElements::ownShownTime(TShownTimes &Times, int Index) const
{
    // Two bits for each answer, one for "known" and one for its value, so that a "no" is
    // remembered as well and the times are read once.
    std::uint8_t &state = Times.States[std::size_t(Index)];
    if (state & kOwnKnown)
        return state & kOwn;
    const TCalcElement &row = *m_rows[std::size_t(Index)];
    bool own = false;
    if (!m_model) {
        own = hasShownTime(row);
    } else {
        // Every row here is this list's, so the model's shown trim rounds found once hold for it.
        using P = TPeriodType;
        constexpr P periods[] = {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3};
        const TPeriodValues &t = row.Times;
        // Stops at the first period with time. Trim times are summed before the test, so rounds of
        // 5 and -5 cancel out and do not make the row shown.
        for (std::size_t k = 0; k < 3 && !own; ++k) {
            double trim = 0;
            for (std::size_t p : Times.TrimPeriods[k])
                trim += t[p];
            own = t[std::size_t(Ord(periods[k]))] != 0 || trim != 0;
        }
        own = own || t[std::size_t(Ord(P::ptPeriodic1))] != 0 || t[std::size_t(Ord(P::ptPeriodic2))] != 0 ||
              t[std::size_t(Ord(P::ptSpring))] != 0;
    }
    state |= kOwnKnown | (own ? kOwn : 0);
    return own;
}

bool TCalcElements::shownTime(TShownTimes &Times, int Index) const
{
    std::uint8_t &state = Times.States[std::size_t(Index)];
    if (state & kShownKnown)
        return state & kShown;
    // Shown with time of its own, or when the last row hanging under it with time of its own
    // comes after it.
    bool shown = ownShownTime(Times, Index);
    if (!shown) {
        const std::int32_t oid = m_rows[std::size_t(Index)]->OID;
        // Index 0 gives the smallest key a group can have, so this finds its first row. Equal
        // upper halves then tell whether there is a group for this OID at all, or whether the
        // search landed on the next one.
        const auto first = std::lower_bound(Times.Under.begin(), Times.Under.end(), underKey(oid, 0));
        if (first != Times.Under.end() && *first >> 32 == underKey(oid, 0) >> 32) {
            // Rows sharing an OID share this slot, so the group is searched once for all of them.
            int &last = Times.LastOwn[std::size_t(first - Times.Under.begin())];
            if (last == kUnknownLast) {
                // From the end: the rows under a row mostly follow it closely, and are read
                // here shortly before they are written.
                last = -1;
                // INT_MAX as index lies past every row of the group, which gives its end.
                auto it = std::upper_bound(first, Times.Under.end(), underKey(oid, INT_MAX));
                while (it != first) {
                    --it;
                    const int row = int(std::uint32_t(*it));
                    if (ownShownTime(Times, row)) {
                        last = row;
                        break;
                    }
                }
            }
            // With rows 4, 6 and 9 under the OID and own time in 4 and 6, the search from the end
            // stops at 6. A row at index 3 with that OID is then shown, one at index 7 is not. A
            // group without time leaves -1, which no index is below.
            shown = last > Index;
        }
    }
    state |= kShownKnown | (shown ? kShown : 0);
    return shown;
}

// Answers for all rows what HasShownTime answers for one. Sorting the relations once takes the
// place of a scan through the later rows for every row, which matters in long lists.
std::vector<bool> TCalcElements::GetShownTimeFlags() const
{
    TShownTimes times;
    beginShownTimes(times);
    const int n = Count();
    std::vector<bool> result(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        result[std::size_t(i)] = shownTime(times, i);
    return result;
}

// Looks at the row's own shown columns only; unlike in HasShownTime, rows hanging under it play no
// part.
bool TCalcElements::HasNegativeTime(int Index) const
{
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return false;
    using P = TPeriodType;
    for (P p : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3})
        if (row->GetTime(Ord(p)) < 0 || row->GetShownTrimTime(p) < 0)
            return true;
    return row->GetTime(Ord(P::ptPeriodic1)) < 0 || row->GetTime(Ord(P::ptPeriodic2)) < 0 ||
           row->GetTime(Ord(P::ptSpring)) < 0;
}

// Takes all 30 periods, shown or not, and of the rows under this one only those that follow it
// without a gap. After a row with OID 7, relation indexes 7, 7, 0, 7 let the first two rows count
// and not the last.
TPeriodTypes TCalcElements::GetTimePeriodTypes(int Index) const
{
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return {};
    TPeriodTypes result = timePeriodTypes(*row);
    for (int i = Index + 1; i < Count(); ++i) {
        const TCalcElement *next = m_rows[std::size_t(i)];
        if (next->RelationIndex != row->OID)
            break;
        result += timePeriodTypes(*next);
    }
    return result;
}

QString TCalcElements::GetParameterNameText(TParameterType ParameterA, TParameterType ParameterB) const
{
    // The caption of a parameter value or work-plan parameter, its short text when it has none.
    const auto isNamed = [](int p) { return (p >= 3 && p <= 12) || (p >= 18 && p <= 26) || (p >= 79 && p <= 88); };
    // Three ranges of the type map to numbers: 3-12 to parameters 1-10, 79-88 to 11-20, and 18-26
    // to work-plan parameters 1-9. So 5 gives "P3", 79 gives "P11" and 20 gives "WP3" when no
    // caption is set. These ranges read captions from m_model, which has to be there.
    const auto nameOf = [this](int p) -> QString {
        QString text, shortText;
        if (p >= 3 && p <= 12) {
            text = m_model->GetParamText(p - 2);
            shortText = QStringLiteral("P%1").arg(p - 2);
        } else if (p >= 79 && p <= 88) {
            text = m_model->GetParamText(p - 68);
            shortText = QStringLiteral("P%1").arg(p - 68);
        } else if (p >= 18 && p <= 26) {
            text = m_model->GetWPParameterText(p - 17);
            shortText = QStringLiteral("WP%1").arg(p - 17);
        } else if (p == 17) {
            // Persons is outside isNamed, so it is named as the first parameter but adds nothing
            // as the second.
            return QStringLiteral("Persons");
        } else {
            return QString();
        }
        return text.isEmpty() ? shortText : text;
    };
    const int a = Ord(ParameterA), b = Ord(ParameterB);
    QString result = nameOf(a);
    // Types 3 and 18 without captions give "P1*WP1". A first type that has no name but is not 0
    // leaves the second name alone, while a first type of 0 gives an empty text whatever the
    // second is.
    if (a != 0 && isNamed(b))
        result = result.isEmpty() ? nameOf(b) : result + QLatin1Char('*') + nameOf(b);
    return result;
}

TStringList &TCalcElements::GetTraceRow() const { return m_model->GetTraceRow(); }

// --- TCalcModel: the trace file ------------------------------------------------------------------

void TCalcModel::SetTestTextFile(const QString &Name)
{
    // Setting the same name again must not reopen the file, as that could empty a trace already
    // being written.
    if (Name == m_testTextFile)
        return;
    m_testTextFile = Name;
    if (Name.isEmpty())
        return;
    // The file is opened and closed at once, which creates or empties it and raises an error for
    // an unusable path here rather than at the first line. An existing file keeps its lines only
    // with m_writeToSameTestFile on.
    const bool keep = m_writeToSameTestFile && QFile::exists(Name);
    ::close(openTraceFile(Name, !keep));
}

void TCalcModel::AppendTraceLine(const QString &Text)
{
    // With no file name set tracing is off, so callers need not ask first.
    if (Text.isEmpty() || m_testTextFile.isEmpty())
        return;
    // Each line opens the file anew without truncating, so earlier lines stay. The guard closes
    // the descriptor even when writeAll throws.
    const int fd = openTraceFile(m_testTextFile, false);
    const auto close = OnScopeExit([fd] { ::close(fd); });
    writeAll(fd, (Text + QLatin1Char('\n')).toUtf8(), m_testTextFile);
}

void TCalcModel::AddTraceColumns(TPeriodTypes, TObjectType, TWorkType, TPlanType, bool) {}

void TCalcModel::AddObjectTraceRow(int Index)
{
    const TCalcElement *row = m_elements->GetElement(Index);
    // Returning without adding a text leaves m_traceRow empty, which WriteTraceRows takes as "no
    // line for this row". Rows with a model floor type are left out this way.
    if (!row || !m_elements->HasShownTime(Index) || row->ModelFloorType != TModelFloorType::mftNo)
        return;
    m_traceRow.Add(TCalcElements::GetObjectTypeHeader(row->ObjectType));
    m_traceRow.Add(m_elements->GetParameterNameText(row->ParameterA, row->ParameterB));
    m_traceRow.Add(row->NameText);
    // A local frequency is formatted from the row's own count and kind; otherwise the text found
    // by the basis set lookup is used.
    m_traceRow.Add(row->UseLocalFreq ? TStdFunctions::FormatFrequencyText(row->LocFreqMultiDiv, row->LocFreqPeriodType)
                                     : row->GlobalFreqText);
    m_traceRow.Add(FloatToStr(row->GetMaxAvgDailyFactor()));
}

void TCalcModel::AddMethodTraceRow(int Index)
{
    const TCalcElement *row = m_elements->GetElement(Index);
    if (!row || !m_elements->HasShownTime(Index))
        return;
    // The method's row names its object first: owner "Desk" and method "Wipe" give "Desk, Wipe".
    // If no row has that OID, the text starts with the comma.
    const TCalcElement *owner = m_elements->FindElementByOID(row->RelationIndex);
    m_traceRow.Add(TCalcElements::GetObjectTypeHeader(row->ObjectType));
    m_traceRow.Add(m_elements->GetParameterNameText(row->ParameterA, row->ParameterB));
    m_traceRow.Add((owner ? owner->NameText : QString()) + QStringLiteral(", ") + row->NameText);
    m_traceRow.Add(row->UseLocalFreq ? TStdFunctions::FormatFrequencyText(row->LocFreqMultiDiv, row->LocFreqPeriodType)
                                     : row->GlobalFreqText);
}

void TCalcModel::WriteTraceRows()
{
    // Both lists need the same delimiter, as their texts are joined into one line further down.
    m_traceRow.SetDelimiter(WinListSeparator);
    m_tracePrefix.SetDelimiter(WinListSeparator);
    for (int i = 0, n = m_elements->Count(); i < n; ++i) {
        const TCalcElement *row = m_elements->GetElement(i);
        if (row->ItemType != TItemType::itObject && row->ItemType != TItemType::itMethod)
            continue;
        const TPeriodTypes periods = m_elements->GetTimePeriodTypes(i);
        // A row with time only in a period that is not shown passes this test, but is stopped by
        // HasShownTime in the two methods called here.
        if (!periods.Empty()) {
            if (row->ItemType == TItemType::itObject)
                AddObjectTraceRow(i);
            else
                AddMethodTraceRow(i);
        }
        if (m_traceRow.Count() > 0)
            AddTraceColumns(periods, row->ObjectType, row->WorkType, row->PlanType, false);
        if (m_traceRow.Count() > 0)
            AppendTraceLine(m_tracePrefix.DelimitedText() + WinListSeparator + m_traceRow.DelimitedText());
        // The list is shared by all rows, so without this the texts of one row would also stand in
        // the next line.
        m_traceRow.Clear();
    }
}

} // namespace kv::calc
