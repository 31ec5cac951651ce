#include "domain/helpers/UniqueIDs.h"

#include "domain/helpers/RandomEngine.h"

#include <QDate>
#include <QDateTime>
#include <QStringView>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <iterator>
#include <limits>
#include <mutex>

namespace kv {

namespace {

// The five-letter words no identifier may carry.
constexpr const char *kBlockedWords[] = {"PUSSY", "PUZZY"};

struct TUniqueIDState {
    std::mutex Lock;
    TUniqueIDClock Clock;
    std::int32_t LastUniqueID = 0;
    qint64 StampSecond = -1; // the UTC second Stamp stands for
    char16_t Stamp[12] = {};
    qint64 OffsetQuarter = -1; // the quarter-hour of UTC time OffsetSecs holds for
    int OffsetSecs = 0;
};

// A clock is set; read without the lock by UniqueIDSecondForLater, which every object made asks,
// so it stands apart from the state (no guard of a local static to pass).
std::atomic<bool> g_clockReplaced{false};

TUniqueIDState &State()
{
    static TUniqueIDState state;
    return state;
}

TDateTime CurrentTime()
{
    TUniqueIDClock clock;
    {
        std::lock_guard<std::mutex> guard(State().Lock);
        clock = State().Clock;
        if (!clock)
            return Now();
    }
    return clock();
}

int RandomInt(int n)
{
    return TRandomEngine::Instance().Uniform(n);
}

QChar RandomCapital()
{
    return QChar(u'A' + RandomInt(26));
}

QChar RandomDigit()
{
    return QChar(u'0' + RandomInt(10));
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// "yymmddhhmmss" (or without the seconds, or the date only) of moment. Identifiers are drawn in
// bursts (one per object of a loaded list) within the same millisecond: the last text is reused.
QString ShortStamp(TDateTime moment, bool withTime, bool withSeconds)
{
    struct TLast {
        TDateTime Moment = std::numeric_limits<double>::quiet_NaN();
        bool WithTime = false, WithSeconds = false;
        QString Text;
    };
    thread_local TLast last;
    if (moment == last.Moment && withTime == last.WithTime && withSeconds == last.WithSeconds)
        return last.Text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDateTime(moment, year, month, day, hour, minute, second, ms);
    QString text = TwoDigits(year % 100) + TwoDigits(month) + TwoDigits(day);
    if (withTime) {
        text += TwoDigits(hour) + TwoDigits(minute);
        if (withSeconds)
            text += TwoDigits(second);
    }
    last = {moment, withTime, withSeconds, text};
    return text;
}

// "yyyymmddhhmmsszzz" of moment.
QString LongStamp(TDateTime moment)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDateTime(moment, year, month, day, hour, minute, second, ms);
    return QString::number(year).rightJustified(4, u'0') + TwoDigits(month) + TwoDigits(day) + TwoDigits(hour)
           + TwoDigits(minute) + TwoDigits(second) + QString::number(ms).rightJustified(3, u'0');
}

QString PadWithCapitals(QString text, int length)
{
    while (text.size() < length)
        text += RandomCapital();
    return text;
}

// Each new letter goes before the earlier ones.
QString PrependCapitals(QString text, int count)
{
    for (int i = 0; i < count; ++i)
        text.prepend(RandomCapital());
    return text;
}

QString FourDigits()
{
    QString digits;
    for (int i = 0; i < 4; ++i)
        digits += RandomDigit();
    return digits;
}

QString WordOfPattern(int pattern)
{
    const auto k = [] { return GetRandomCharKonsonant(true); };
    const auto v = [] { return GetRandomCharVokal(); };
    QString word;
    switch (pattern) {
    case 0:
        word += k(); word += v(); word += k(); word += v(); word += k();
        break;
    case 1: {
        word += k(); word += v();
        const QChar x = k();
        word += x; word += x; word += v();
        break;
    }
    case 2:
        word += k(); word += v(); word += k(); word += k(); word += v();
        break;
    case 3: {
        word += k(); word += v(); word += k();
        const QChar y = v();
        word += y; word += y;
        break;
    }
    case 4: {
        word += k();
        const QChar y = v();
        word += y; word += y; word += k(); word += v();
        break;
    }
    default: {
        word += v(); word += k();
        const QChar y = v();
        word += y; word += k(); word += y;
        break;
    }
    }
    return word;
}

bool IsBlocked(const QString &word)
{
    for (const char *blocked : kBlockedWords)
        if (word == QLatin1String(blocked))
            return true;
    return false;
}

bool IsCountingChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

void SetUniqueIDClock(TUniqueIDClock clock)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    State().Clock = std::move(clock);
    g_clockReplaced = bool(State().Clock);
}

void SetUniqueIDRandom(TUniqueIDRandom random)
{
    TRandomEngine::Instance().SetSource(std::move(random));
}

void SeedUniqueIDRandom(std::uint32_t seed)
{
    TRandomEngine::Instance().Seed(seed);
}

namespace {

// "yymmddhhmmss" of the UTC second Second in local time into Out, with the state locked. The text
// is kept for the second it stands for (every new object asks for one, thousands of times a
// second), the offset from UTC for a quarter-hour, the finest step at which zones change it.
void StampOfSecond(TUniqueIDState &state, qint64 Second, char16_t *Out)
{
    if (Second != state.StampSecond) {
        constexpr qint64 kQuarterHour = 15 * 60;
        constexpr qint64 kDay = 24 * 60 * 60;
        constexpr qint64 kUnixEpochJulianDay = 2440588;
        if (Second / kQuarterHour != state.OffsetQuarter) {
            state.OffsetSecs = QDateTime::fromSecsSinceEpoch(Second).offsetFromUtc();
            state.OffsetQuarter = Second / kQuarterHour;
        }
        const qint64 local = Second + state.OffsetSecs;
        const qint64 day = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
        const int inDay = int(local - day * kDay);
        const QDate date = QDate::fromJulianDay(kUnixEpochJulianDay + day);
        const int parts[6] = {date.year() % 100, date.month(), date.day(), inDay / 3600, inDay / 60 % 60, inDay % 60};
        for (int i = 0; i < 6; ++i) {
            state.Stamp[2 * i] = char16_t(u'0' + parts[i] / 10);
            state.Stamp[2 * i + 1] = char16_t(u'0' + parts[i] % 10);
        }
        state.StampSecond = Second;
    }
    std::copy_n(state.Stamp, 12, Out);
}

#ifdef CLOCK_REALTIME_COARSE
constexpr long kTrailNs = 50'000'000;
// The coarse clock ticks finely enough to stand for the precise one (see CurrentSecond); asked once
// at start-up rather than behind a guard at every call. Read before that (false), the precise clock
// answers.
const bool g_coarseClockFine = [] {
    timespec resolution{};
    return clock_getres(CLOCK_REALTIME_COARSE, &resolution) == 0 && resolution.tv_sec == 0 &&
           resolution.tv_nsec <= kTrailNs / 5;
}();
#endif

// The current second; Lasting, when given, tells whether every reading for the next kTrailNs
// gives that second too (false near the end of a second, or without the coarse clock).
qint64 CurrentSecond(bool *Lasting = nullptr)
{
#ifdef CLOCK_REALTIME_COARSE
    // Every object made asks for the second: the coarse clock answers without reading the time
    // counter, at a fraction of the cost. It stands at the last clock tick, so it trails the
    // precise clock by about a tick: while it shows a time well before the end of its second (by
    // more than many ticks) the precise clock shows that second too; near the end of a second the
    // precise clock is asked.
    timespec now{};
    if (g_coarseClockFine && clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && now.tv_nsec < 1'000'000'000L - kTrailNs) {
        if (Lasting)
            *Lasting = now.tv_nsec < 1'000'000'000L - 2 * kTrailNs;
        return qint64(now.tv_sec);
    }
#endif
    if (Lasting)
        *Lasting = false;
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

// The second of the holds on this thread; 0: none, or none that keeps a second. Read by every
// object made, so in the thread's static block (the library is loaded with the program) rather
// than through a look-up call.
[[gnu::tls_model("initial-exec")]] constinit thread_local std::int64_t t_heldSecond = 0;

// "yymmddhhmmss" of the current time into Out.
void CurrentStamp12(char16_t *Out)
{
    TUniqueIDState &state = State();
    {
        std::lock_guard<std::mutex> guard(state.Lock);
        if (!state.Clock) {
            StampOfSecond(state, CurrentSecond(), Out);
            return;
        }
    }
    const QString stamp = ShortStamp(CurrentTime(), true, true);
    std::copy_n(reinterpret_cast<const char16_t *>(stamp.utf16()), 12, Out);
}

// The draws of GetUniqueIDStr19 in their order (two digits, then the word as FiveLetterWord draws
// it), under one lock with the default generator.
template <typename Draw> void DrawDigitsAndWord(char16_t *Out, Draw draw)
{
    static constexpr char16_t vowels[] = u"AEIOUY";
    static constexpr char16_t consonants[] = u"BCDFGHJKLMNPRSTVXZQ";
    const int digits = draw(100);
    Out[0] = char16_t(u'0' + digits / 10);
    Out[1] = char16_t(u'0' + digits % 10);
    char16_t *w = Out + 2;
    const int pattern = draw(6);
    const auto k = [&] { return consonants[draw(18)]; };
    const auto v = [&] { return vowels[draw(6)]; };
    for (;;) {
        switch (pattern) {
        case 0: w[0] = k(); w[1] = v(); w[2] = k(); w[3] = v(); w[4] = k(); break;
        case 1: w[0] = k(); w[1] = v(); w[2] = w[3] = k(); w[4] = v(); break;
        case 2: w[0] = k(); w[1] = v(); w[2] = k(); w[3] = k(); w[4] = v(); break;
        case 3: w[0] = k(); w[1] = v(); w[2] = k(); w[3] = w[4] = v(); break;
        case 4: w[0] = k(); w[1] = w[2] = v(); w[3] = k(); w[4] = v(); break;
        default: w[0] = v(); w[1] = k(); w[2] = w[4] = v(); w[3] = k(); break;
        }
        const auto blocked = [w](const char *Word) { return std::equal(w, w + 5, Word); };
        if (std::none_of(std::begin(kBlockedWords), std::end(kBlockedWords), blocked))
            return;
    }
}

// GetUniqueIDStr19 stamped with Second, or with the clock when Second is 0.
QString UniqueIDStr19(qint64 Second)
{
    // Written in place: this runs for every new object.
    QString id(19, Qt::Uninitialized);
    char16_t *text = reinterpret_cast<char16_t *>(id.data());
    TUniqueIDState &state = State();
    bool stamped = false;
    {
        std::lock_guard<std::mutex> guard(state.Lock);
        if (Second != 0 || !state.Clock) {
            StampOfSecond(state, Second != 0 ? Second : CurrentSecond(), text);
            stamped = true;
        }
    }
    if (!stamped)
        CurrentStamp12(text);
    // The digits and the word in one run of the process's engine.
    TRandomEngine::Instance().Batch([text](auto &&Draw) { DrawDigitsAndWord(text + 12, Draw); });
    return id;
}

} // namespace

QString GetUniqueIDStr19()
{
    return UniqueIDStr19(0);
}

std::int64_t UniqueIDSecondForLater()
{
    if (g_clockReplaced.load(std::memory_order_relaxed) || TRandomEngine::Instance().Scripted())
        return 0;
    return t_heldSecond != 0 ? t_heldSecond : CurrentSecond();
}

// The hold keeps a second only while the clock reading it came from lies at least kTrailNs before
// the end of that second: for that long every reading of CurrentSecond gives the same second, and
// a hold lasts microseconds (an owner's lines of a bulk load).
TUniqueIDSecondHold::TUniqueIDSecondHold() : m_outer(t_heldSecond)
{
    if (m_outer != 0)
        return;
    bool lasting = false;
    const qint64 second = CurrentSecond(&lasting);
    if (lasting)
        t_heldSecond = second;
}

TUniqueIDSecondHold::~TUniqueIDSecondHold()
{
    t_heldSecond = m_outer;
}

QString GetUniqueIDStr19Of(std::int64_t Second)
{
    return Second > 0 ? UniqueIDStr19(Second) : UniqueIDStr19(0);
}

QString GetUniqueIDStr17()
{
    const QString stamp = ShortStamp(CurrentTime(), true, true);
    return stamp + FiveLetterWord();
}

QString GetUniqueIDStr15()
{
    const QString stamp = ShortStamp(CurrentTime(), true, false);
    return stamp + FiveLetterWord();
}

QString GetUniqueIDStr11()
{
    const QString stamp = ShortStamp(CurrentTime(), false, false);
    return stamp + FiveLetterWord();
}

QString GetUniqueIDStr(int Length, bool WithSeconds)
{
    return PadWithCapitals(ShortStamp(CurrentTime(), true, WithSeconds), Length);
}

QString GetUniqueIDStr2(const QString &Prefix, int Length)
{
    QString text = Prefix;
    if (text.isEmpty()) {
        const QString day = ShortStamp(CurrentTime(), false, false);
        text = day.left(2) + u'-' + day.mid(2, 2) + u'-' + day.mid(4, 2);
    }
    return PadWithCapitals(text + u'#', Length);
}

QString GetUniqueIDStr3(int Count)
{
    const QString time = ShortStamp(CurrentTime(), true, true).mid(6);
    QString text = time.left(3) + u' ' + time.mid(3);
    if (Count > 0)
        text.prepend(u' ');
    return PrependCapitals(text, Count);
}

QString GetZVRGlobalUniqueID(int Number, int Count)
{
    QString text = LongStamp(CurrentTime());
    text += FiveLetterWord();
    text += FourDigits();
    text += u'@' + QString::number(Number);
    return PrependCapitals(text, Count);
}

QString GetZVRGlobalUniqueFileID(TDateTime Moment, int Count)
{
    QString text = LongStamp(Moment);
    text += FiveLetterWord();
    text += FourDigits();
    return PrependCapitals(text, Count);
}

std::int32_t GetUniqueIDInt()
{
    // The clock in steps of 8.64 ms, cut to 32 bits. Waiting for the clock to pass the last value
    // would hang after the clock is set back or the value wraps, so the next value is taken at once.
    const double ticks = std::floor(CurrentTime() * 10000000.0);
    std::int32_t now = 0;
    if (std::isfinite(ticks) && std::fabs(ticks) < 9.0e18)
        now = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(ticks)));
    std::lock_guard<std::mutex> guard(State().Lock);
    std::int32_t &last = State().LastUniqueID;
    // At the top of the 32-bit range the sequence has to start again from the clock.
    if (last == std::numeric_limits<std::int32_t>::max() || now > last)
        last = now;
    else
        ++last;
    return last;
}

QString FiveLetterWord()
{
    const int pattern = RandomInt(6);
    QString word;
    do
        word = WordOfPattern(pattern);
    while (IsBlocked(word));
    return word;
}

QChar GetRandomCharVokal()
{
    static constexpr char16_t vowels[] = u"AEIOUY";
    return QChar(vowels[RandomInt(6)]);
}

QChar GetRandomCharKonsonant(bool WithoutQ)
{
    // Q comes last so that both forms draw the same letter for the same random number.
    static constexpr char16_t consonants[] = u"BCDFGHJKLMNPRSTVXZQ";
    return QChar(consonants[RandomInt(WithoutQ ? 18 : 19)]);
}

bool IncreseID(QString &ID)
{
    bool anyBelowMaximum = false;
    for (const QChar c : std::as_const(ID))
        if (IsCountingChar(c) && c != u'9' && c != u'Z' && c != u'z')
            anyBelowMaximum = true;
    if (!anyBelowMaximum)
        return false;

    for (qsizetype i = ID.size() - 1; i >= 0; --i) {
        const QChar c = ID.at(i);
        if (!IsCountingChar(c))
            continue;
        if (c == u'9') {
            ID[i] = u'0';
        } else if (c == u'Z') {
            ID[i] = u'A';
        } else if (c == u'z') {
            ID[i] = u'a';
        } else {
            ID[i] = QChar(c.unicode() + 1);
            break;
        }
    }
    return true;
}

QString RemoveNonAlpha(const QString &Text)
{
    QString result = Text;
    for (QChar &c : result)
        if (!c.isLetter())
            c = u'_';
    return result;
}

} // namespace kv
