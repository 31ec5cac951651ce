#pragma once
// Identifiers that stay the same when an object is copied between databases, exported or sent to a
// hand-held device: built from the clock, random digits and a random pronounceable five-letter word.
// The clock and the random source can be replaced (tests pin them); by default they are the local
// time and the process's random engine (RandomEngine.h).

#include "platform/rtl/DateUtils.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>

namespace kv {

// Returns the current local date and time.
using TUniqueIDClock = std::function<TDateTime()>;
// Returns a uniform integer 0 … n-1 for n >= 1.
using TUniqueIDRandom = std::function<int(int n)>;

// Replaces the clock used by every routine here; an empty function restores the local time.
void SetUniqueIDClock(TUniqueIDClock clock);
// Replaces the process's random engine by a scripted source (every draw of the process takes it);
// an empty function restores the engine.
void SetUniqueIDRandom(TUniqueIDRandom random);
// Reseeds the process's random engine.
void SeedUniqueIDRandom(std::uint32_t seed);

// "yymmddhhmmss" + two random digits + a five-letter word (19 characters): the UniqueID of new objects.
QString GetUniqueIDStr19();
// The UTC second a GetUniqueIDStr19 drawn later by GetUniqueIDStr19Of stands for: the current second
// with the default clock and generator; 0 while a clock or a random source is set (draw at once then,
// so that pinned clocks and scripted draws keep their order).
std::int64_t UniqueIDSecondForLater();
// While one stands, UniqueIDSecondForLater answers on its thread with the second read when the
// hold was made, without reading the clock again, as long as every reading would give that second
// (a reading near the end of a second is not kept: the clock is read at each call then). For runs
// of objects made within microseconds (one owner's lines of a bulk load); holds nest, the
// outermost reading stands. A pinned clock or scripted draws still answer 0.
class TUniqueIDSecondHold {
public:
    TUniqueIDSecondHold();
    ~TUniqueIDSecondHold();
    TUniqueIDSecondHold(const TUniqueIDSecondHold &) = delete;
    TUniqueIDSecondHold &operator=(const TUniqueIDSecondHold &) = delete;

private:
    std::int64_t m_outer; // the second held when this hold was made
};
// GetUniqueIDStr19 stamped with the local time of the UTC second Second (from
// UniqueIDSecondForLater), drawn now.
QString GetUniqueIDStr19Of(std::int64_t Second);
// "yymmddhhmmss" + a five-letter word (17 characters).
QString GetUniqueIDStr17();
// "yymmddhhmm" + a five-letter word (15 characters).
QString GetUniqueIDStr15();
// "yymmdd" + a five-letter word (11 characters).
QString GetUniqueIDStr11();
// "yymmddhhmmss" ("yymmddhhmm" without seconds) padded with random capitals to at least Length characters.
QString GetUniqueIDStr(int Length, bool WithSeconds);
// Prefix + "#" (today as "yy-mm-dd" + "#" for an empty prefix) padded with random capitals to at least Length.
QString GetUniqueIDStr2(const QString &Prefix, int Length);
// The time as "hhm mss"; for Count > 0 a blank and then Count random capitals are put in front.
QString GetUniqueIDStr3(int Count);
// "yyyymmddhhmmsszzz" + word + four random digits + "@" + Number, with Count random capitals in front.
QString GetZVRGlobalUniqueID(int Number, int Count);
// Moment as "yyyymmddhhmmsszzz" + word + four random digits, with Count random capitals in front.
QString GetZVRGlobalUniqueFileID(TDateTime Moment, int Count);
// An integer larger than every earlier result in this process; never waits for the clock.
std::int32_t GetUniqueIDInt();
// A random pronounceable five-letter word in capitals, never one of the blocked words.
QString FiveLetterWord();
// A random vowel (A E I O U Y).
QChar GetRandomCharVokal();
// A random consonant in capitals; Q can only be drawn when WithoutQ is false.
QChar GetRandomCharKonsonant(bool WithoutQ);
// Counts ID up by one like an odometer over its letters and digits; false (ID unchanged) when empty,
// without letters or digits, or already at its maximum.
bool IncreseID(QString &ID);
// Text with every character that is not a letter replaced by "_".
QString RemoveNonAlpha(const QString &Text);

} // namespace kv
