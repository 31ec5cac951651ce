#include "domain/helpers/UniqueIDs.h"

#include "domain/helpers/RandomEngine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <map>
#include <unordered_set>

namespace kv {

namespace {

// The five-letter words no identifier may carry.
constexpr const char *kBlockedWords[] = {"PUSSY", "PUZZY"};

// How long the identifiers drawn for a second stay known: one for a moment longer ago (an object
// first asked for its identifier long after it was made) takes the stamp of the current time.
constexpr TDateTime kStampKept = 10.0 / (24 * 60);

// The drawn parts (digits and word, see DrawnKey) of the identifiers of one stamp, and when the
// first of them was drawn.
struct TDrawnOfStamp {
    TDateTime Since = 0;
    std::unordered_set<std::uint32_t> Keys;
};

struct TUniqueIDState {
    std::mutex Lock;
    std::int32_t LastUniqueID = 0;
    // The "yymmddhhmmss" of the last GetUniqueIDStr19 and the moment it was worked out for.
    TDateTime StampMoment = std::numeric_limits<double>::quiet_NaN();
    char16_t Stamp[12] = {};
    // The identifiers of GetUniqueIDStr19 by their stamp (as the number it reads), so that two
    // never match; a stamp is forgotten once no identifier can be drawn with it any more.
    std::map<std::uint64_t, TDrawnOfStamp> Drawn;
};

TUniqueIDState &State()
{
    static TUniqueIDState state;
    return state;
}

// Read without the lock by every object made. Relaxed: a test sets it between its steps, never
// while another thread makes objects.
std::atomic<TUniqueIDClock> g_clock{&Now};

TDateTime CurrentTime()
{
    return g_clock.load(std::memory_order_relaxed)();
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

// "yymmddhhmmss" (or without the seconds, or the date only) of moment.
QString ShortStamp(TDateTime moment, bool withTime, bool withSeconds)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDateTime(moment, year, month, day, hour, minute, second, ms);
    QString text = TwoDigits(year % 100) + TwoDigits(month) + TwoDigits(day);
    if (withTime) {
        text += TwoDigits(hour) + TwoDigits(minute);
        if (withSeconds)
            text += TwoDigits(second);
    }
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

// A new source starts a new record of the drawn identifiers: a test that pins both expects its
// scripted draws whatever an earlier one drew.
void SetUniqueIDClock(TUniqueIDClock clock)
{
    TUniqueIDState &state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    g_clock.store(clock ? clock : &Now, std::memory_order_relaxed);
    state.Drawn.clear();
}

void SetUniqueIDRandom(TUniqueIDRandom random)
{
    TUniqueIDState &state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    TRandomEngine::Instance().SetSource(std::move(random));
    state.Drawn.clear();
}

void SeedUniqueIDRandom(std::uint32_t seed)
{
    TRandomEngine::Instance().Seed(seed);
}

namespace {

// The draws of GetUniqueIDStr19 in their order (two digits, then the word as FiveLetterWord draws
// it) into Out.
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

// The two digits and five capitals of a drawn identifier as one number (7 + 5 * 5 bits).
std::uint32_t DrawnKey(const char16_t *DigitsAndWord)
{
    std::uint32_t key = std::uint32_t(DigitsAndWord[0] - u'0') * 10 + std::uint32_t(DigitsAndWord[1] - u'0');
    for (int i = 2; i < 7; ++i)
        key = key << 5 | std::uint32_t(DigitsAndWord[i] - u'A');
    return key;
}

// "yymmddhhmmss" of Moment into Out, with the state locked. Identifiers are drawn in bursts (one
// per object made) within one clock reading: the stamp of the last moment is reused.
void StampOf(TUniqueIDState &State, TDateTime Moment, char16_t *Out)
{
    if (Moment != State.StampMoment) {
        // Twelve characters also for a moment outside the years a stamp is made for.
        const QString stamp = ShortStamp(Moment, true, true).leftJustified(12, u'0', true);
        std::copy_n(reinterpret_cast<const char16_t *>(stamp.utf16()), 12, State.Stamp);
        State.StampMoment = Moment;
    }
    std::copy_n(State.Stamp, 12, Out);
}

std::uint64_t StampNumber(const char16_t *Stamp)
{
    std::uint64_t number = 0;
    for (int i = 0; i < 12; ++i)
        number = number * 10 + std::uint64_t(Stamp[i] - u'0');
    return number;
}

} // namespace

TDateTime UniqueIDNow()
{
    return CurrentTime();
}

QString GetUniqueIDStr19()
{
    return GetUniqueIDStr19Made(std::numeric_limits<double>::quiet_NaN());
}

QString GetUniqueIDStr19Made(TDateTime Made)
{
    // A scripted source may give one draw for ever: past this many clashes the last draw stands.
    constexpr int kDraws = 64;
    QString id(19, Qt::Uninitialized);
    char16_t *text = reinterpret_cast<char16_t *>(id.data());
    const TDateTime now = CurrentTime();
    TUniqueIDState &state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    StampOf(state, now - Made <= kStampKept ? Made : now, text);
    const std::uint64_t stamp = StampNumber(text);
    auto record = state.Drawn.find(stamp);
    if (record == state.Drawn.end()) {
        // An identifier with a stamp is drawn at most kStampKept after its second ends, so a
        // stamp first drawn longer ago than twice that can no longer be drawn.
        std::erase_if(state.Drawn, [now](const auto &Entry) { return now - Entry.second.Since > 2 * kStampKept; });
        record = state.Drawn.emplace(stamp, TDrawnOfStamp{now, {}}).first;
    }
    TRandomEngine::Instance().Batch([&](auto &&Draw) {
        for (int i = 0; i < kDraws; ++i) {
            DrawDigitsAndWord(text + 12, Draw);
            if (record->second.Keys.insert(DrawnKey(text + 12)).second)
                break;
        }
    });
    return id;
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
