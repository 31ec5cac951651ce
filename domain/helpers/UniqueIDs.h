#pragma once
// Identifiers that stay the same when an object is copied between databases, exported or sent to a
// hand-held device: built from the clock, random digits and a random pronounceable five-letter word.
// The clock and the random source can be replaced (tests pin them); by default they are the local
// time (Now) and the process's random engine (RandomEngine.h). The random source is called under
// the lock of these routines, so it must not call back into them.

#include "platform/rtl/DateUtils.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>

namespace kv {

// Returns the current local date and time. A plain function: every object made reads it once.
using TUniqueIDClock = TDateTime (*)();
// Returns a uniform integer 0 … n-1 for n >= 1.
using TUniqueIDRandom = std::function<int(int n)>;

// Replaces the clock used by every routine here; nullptr restores the local time. Only while no
// domain work runs on another thread (tests pin the clock between their steps).
void SetUniqueIDClock(TUniqueIDClock clock);
// Replaces the process's random engine by a scripted source (every draw of the process takes it);
// an empty function restores the engine.
void SetUniqueIDRandom(TUniqueIDRandom random);
// Reseeds the process's random engine.
void SeedUniqueIDRandom(std::uint32_t seed);

// The current time by the clock of these routines (no lock: the stamp of every object made).
TDateTime UniqueIDNow();
// "yymmddhhmmss" + two random digits + a five-letter word (19 characters): the UniqueID of new objects.
// Never one drawn before with the same stamp since the clock or the random source was last set (a
// clash is drawn again; a source that keeps repeating one draw gives up after a few tries).
QString GetUniqueIDStr19();
// GetUniqueIDStr19 stamped with Made (a UniqueIDNow reading, for an object made then that draws its
// identifier later), or with the current time when Made lies more than ten minutes back or is NaN.
QString GetUniqueIDStr19Made(TDateTime Made);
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
