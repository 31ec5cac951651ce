/*
 * Supplies the rules from which the calendar tables are computed at compile time. For each year
 * the build asks a rule whether it applies, takes its date and puts it into a date-sorted list, so
 * the order of rules within a set does not change the result, and two rules meeting on one day
 * give one holiday. Substitute weekdays are worked out only after the whole list stands. The
 * United Kingdom set is shared: it is joined with the sets of England and Wales, Scotland and
 * Northern Ireland. A year with more than 21 holidays, substitutes included, stops the
 * compilation.
 */
#pragma once
// The public holidays of the twenty calendars, one rule set per country, with the dated changes of
// 2000-2029. A holiday here is a day on which work generally stops nationwide; regional days (German
// Länder, Spanish communities, Swiss cantons beyond the days most of them share) are left out.
// calendar/tools/python-holidays-review.md lists where these sets knowingly differ from Debian's
// python3-holidays.

#include "calendar/HolidayRules.h"

namespace kv::calendar::national {

using std::chrono::Friday;
using std::chrono::Monday;
using std::chrono::Saturday;
using std::chrono::Sunday;
using std::chrono::Thursday;

// Easter offsets fix the weekday: 39 and 60 are whole weeks plus four days, hence Thursdays, while
// 49 is a Sunday and 50 a Monday. With Easter on 31 March 2024, Ascension is 9 May and Corpus
// Christi 30 May. In 2008 Easter was 23 March, which puts Ascension on 1 May with Labour Day, so
// the fifteen rules give fourteen holidays.
inline constexpr THolidayRule Austria[] = {
    Fixed(1, 1, "New Year's Day"),   Fixed(1, 6, "Epiphany"),       Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),      Fixed(5, 1, "Labour Day"),     Easter(39, "Ascension Day"),
    Easter(49, "Whit Sunday"),       Easter(50, "Whit Monday"),     Easter(60, "Corpus Christi"),
    Fixed(8, 15, "Assumption Day"),  Fixed(10, 26, "National Day"), Fixed(11, 1, "All Saints' Day"),
    Fixed(12, 8, "Immaculate Conception"), Fixed(12, 25, "Christmas Day"), Fixed(12, 26, "St Stephen's Day"),
};

// Easter Sunday and Whit Sunday have no rule here. Adding them would lengthen the holiday list but
// leave the day counts as they are, because only holidays on Monday to Friday are moved out of the
// ordinary days.
inline constexpr THolidayRule Belgium[] = {
    Fixed(1, 1, "New Year's Day"), Easter(1, "Easter Monday"),    Fixed(5, 1, "Labour Day"),
    Easter(39, "Ascension Day"),   Easter(50, "Whit Monday"),     Fixed(7, 21, "National Day"),
    Fixed(8, 15, "Assumption Day"), Fixed(11, 1, "All Saints' Day"), Fixed(11, 11, "Armistice Day"),
    Fixed(12, 25, "Christmas Day"),
};

// Until names the last year that still has the day: Easter was 9 April 2023, so the last Great
// Prayer Day is Friday 5 May 2023. Whit Monday can meet Constitution Day, as on 5 June 2017, and
// that year then has twelve holidays instead of thirteen.
inline constexpr THolidayRule Denmark[] = {
    Fixed(1, 1, "New Year's Day"),
    Easter(-3, "Maundy Thursday"),
    Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    // Abolished by the act of 2023.
    Easter(26, "Great Prayer Day").Until(2023),
    Easter(39, "Ascension Day"),
    Fixed(6, 5, "Constitution Day"),
    Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),
    Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Second Day of Christmas"),
};

// No rule is substituted, so a fixed day on a weekend stays in the list without freeing a weekday.
// 15 August 2020 was a Saturday: it is listed, but the day counts do not change for it.
inline constexpr THolidayRule Spain[] = {
    Fixed(1, 1, "New Year's Day"),  Fixed(1, 6, "Epiphany"),        Easter(-2, "Good Friday"),
    Fixed(5, 1, "Labour Day"),      Fixed(8, 15, "Assumption Day"), Fixed(10, 12, "National Day"),
    Fixed(11, 1, "All Saints' Day"), Fixed(12, 6, "Constitution Day"), Fixed(12, 8, "Immaculate Conception"),
    Fixed(12, 25, "Christmas Day"),
};

// The start dates 19 and 20 June keep Midsummer Eve and Midsummer Day next to each other: the
// Friday falls on 19 to 25 June and the Saturday on 20 to 26 June. In 2024 they are 21 and 22
// June. All Saints' Day is the Saturday from 31 October to 6 November, 2 November in 2024. Moving
// one midsummer start date without the other could split the pair.
inline constexpr THolidayRule Finland[] = {
    Fixed(1, 1, "New Year's Day"),
    Fixed(1, 6, "Epiphany"),
    Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    Fixed(5, 1, "May Day"),
    Easter(39, "Ascension Day"),
    Easter(49, "Whit Sunday"),
    OnOrAfter(Friday, 6, 19, "Midsummer Eve"),
    OnOrAfter(Saturday, 6, 20, "Midsummer Day"),
    OnOrAfter(Saturday, 10, 31, "All Saints' Day"),
    Fixed(12, 6, "Independence Day"),
    Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "St Stephen's Day"),
};

// Without leaves gaps inside one span and has room for three years, which this rule uses up. 2005
// therefore has ten holidays, the eleven rules less Whit Monday, and the day is back in 2008.
inline constexpr THolidayRule France[] = {
    Fixed(1, 1, "New Year's Day"),
    Easter(1, "Easter Monday"),
    Fixed(5, 1, "Labour Day"),
    Fixed(5, 8, "Victory in Europe Day"),
    Easter(39, "Ascension Day"),
    // The day of solidarity of 2004 made it a working day until the law of 2008.
    Easter(50, "Whit Monday").Without(2005, 2006, 2007),
    Fixed(7, 14, "Bastille Day"),
    Fixed(8, 15, "Assumption Day"),
    Fixed(11, 1, "All Saints' Day"),
    Fixed(11, 11, "Armistice Day"),
    Fixed(12, 25, "Christmas Day"),
};

// A set of its own, not built on Denmark's, so a change there has no effect here. Great Prayer Day
// has no last year: in 2024 it is 26 April, while Denmark's list no longer has it.
inline constexpr THolidayRule FaroeIslands[] = {
    Fixed(1, 1, "New Year's Day"),  Easter(-3, "Maundy Thursday"), Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),     Easter(1, "Easter Monday"),    Easter(26, "Great Prayer Day"),
    Easter(39, "Ascension Day"),    Fixed(6, 5, "Constitution Day"), Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),      Fixed(7, 29, "St Olaf's Day"), Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"), Fixed(12, 26, "Second Day of Christmas"), Fixed(12, 31, "New Year's Eve"),
};

// Once sets the first and last year to the same value, so 31 October counts in 2017 alone and
// brings that year to ten holidays. The usual number is nine; in 2008 it is eight, as Ascension
// falls on Labour Day.
inline constexpr THolidayRule Germany[] = {
    Fixed(1, 1, "New Year's Day"),   Easter(-2, "Good Friday"),   Easter(1, "Easter Monday"),
    Fixed(5, 1, "Labour Day"),       Easter(39, "Ascension Day"), Easter(50, "Whit Monday"),
    Fixed(10, 3, "Day of German Unity"), Once(2017, 10, 31, "Reformation Day (500th anniversary)"),
    Fixed(12, 25, "Christmas Day"),  Fixed(12, 26, "Second Day of Christmas"),
};

// The fixed dates here lie outside the reach of the Easter rules in the covered years, so no two
// rules meet and each year has fifteen holidays.
inline constexpr THolidayRule Greenland[] = {
    Fixed(1, 1, "New Year's Day"),  Fixed(1, 6, "Epiphany"),        Easter(-3, "Maundy Thursday"),
    Easter(-2, "Good Friday"),      Easter(0, "Easter Sunday"),     Easter(1, "Easter Monday"),
    Easter(26, "Great Prayer Day"), Easter(39, "Ascension Day"),    Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),      Fixed(6, 21, "National Day"),   Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"), Fixed(12, 26, "Second Day of Christmas"), Fixed(12, 31, "New Year's Eve"),
};

// A fixed day on a weekend gives the next weekday off, as employers and the banks keep it.
inline constexpr THolidayRule Ireland[] = {
    Fixed(1, 1, "New Year's Day").Substituted(),
    // The first Monday of February, or 1 February when that is a Friday, as in none of 2023-2029.
    OnOrAfter(Monday, 2, 1, "St Brigid's Day").From(2023),
    Fixed(3, 17, "St Patrick's Day").Substituted(),
    Once(2022, 3, 18, "Day of remembrance and recognition"),
    Easter(1, "Easter Monday"),
    OnOrAfter(Monday, 5, 1, "May bank holiday"),
    OnOrAfter(Monday, 6, 1, "June bank holiday"),
    OnOrAfter(Monday, 8, 1, "August bank holiday"),
    OnOrAfter(Monday, 10, 25, "October bank holiday"),
    Fixed(12, 25, "Christmas Day").Substituted(),
    Fixed(12, 26, "St Stephen's Day").Substituted(),
};

// The First Day of Summer is the Thursday from 19 to 25 April and can meet Maundy Thursday. In
// 2011 Easter was 24 April, both rules give 21 April, and the year has fifteen holidays from
// sixteen rules.
inline constexpr THolidayRule Iceland[] = {
    Fixed(1, 1, "New Year's Day"),
    Easter(-3, "Maundy Thursday"),
    Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    OnOrAfter(Thursday, 4, 19, "First Day of Summer"),
    Fixed(5, 1, "Labour Day"),
    Easter(39, "Ascension Day"),
    Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),
    Fixed(6, 17, "National Day"),
    OnOrAfter(Monday, 8, 1, "Commerce Day"),
    Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Second Day of Christmas"),
    Fixed(12, 31, "New Year's Eve"),
};

// The two Republic Day spans adjoin without overlapping, so each year has the day once: Sunday 4
// June in 2000, then 2 June from 2001. If the spans overlapped, a year could list both dates. In
// 2011 Easter Monday falls on Liberation Day, 25 April, and is listed once.
inline constexpr THolidayRule Italy[] = {
    Fixed(1, 1, "New Year's Day"),
    Fixed(1, 6, "Epiphany"),
    Once(2011, 3, 17, "150th anniversary of the unification"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    Fixed(4, 25, "Liberation Day"),
    Fixed(5, 1, "Labour Day"),
    // Kept on the first Sunday of June until it returned to its date in 2001.
    OnOrAfter(Sunday, 6, 1, "Republic Day").Until(2000),
    Fixed(6, 2, "Republic Day").From(2001),
    Fixed(8, 15, "Assumption Day"),
    Fixed(11, 1, "All Saints' Day"),
    Fixed(12, 8, "Immaculate Conception"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "St Stephen's Day"),
};

// Every counts from the rule's first year, here 2000: 2015 is 15 years on and divides by 5, 2017
// leaves 2 and is skipped. Giving the rule another first year would shift the whole series unless
// it is also a multiple of five. In 2005 Liberation Day and Ascension share 5 May. King's Day
// moves back, not forward: 27 April 2014 was a Sunday, so the holiday is Saturday 26 April.
inline constexpr THolidayRule Netherlands[] = {
    Fixed(1, 1, "New Year's Day"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    SundayToSaturday(4, 30, "Queen's Day").Until(2013),
    SundayToSaturday(4, 27, "King's Day").From(2014),
    // A general day off in the jubilee years only.
    Fixed(5, 5, "Liberation Day").Every(5),
    Easter(39, "Ascension Day"),
    Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Second Day of Christmas"),
};

// Constitution Day can meet the Easter days: it shares 17 May with Ascension in 2012 and with Whit
// Monday in 2027. Such a year has eleven holidays from twelve rules.
inline constexpr THolidayRule Norway[] = {
    Fixed(1, 1, "New Year's Day"), Easter(-3, "Maundy Thursday"), Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),    Easter(1, "Easter Monday"),    Fixed(5, 1, "Labour Day"),
    Fixed(5, 17, "Constitution Day"), Easter(39, "Ascension Day"), Easter(49, "Whit Sunday"),
    Easter(50, "Whit Monday"),     Fixed(12, 25, "Christmas Day"), Fixed(12, 26, "Second Day of Christmas"),
};

// The spans raise the yearly number in steps: twelve holidays to 2010, thirteen from 2011 and
// fourteen from 2025. 2018 also has fourteen, because 12 November is a rule of its own. It is not
// a substitute for the Sunday before it, and other years with 11 November on a Sunday get no
// Monday.
inline constexpr THolidayRule Poland[] = {
    Fixed(1, 1, "New Year's Day"),
    Fixed(1, 6, "Epiphany").From(2011),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    Fixed(5, 1, "Labour Day"),
    Fixed(5, 3, "Constitution Day"),
    Easter(49, "Whit Sunday"),
    Easter(60, "Corpus Christi"),
    Fixed(8, 15, "Assumption Day"),
    Fixed(11, 1, "All Saints' Day"),
    Fixed(11, 11, "Independence Day"),
    Once(2018, 11, 12, "Centenary of independence"),
    Fixed(12, 24, "Christmas Eve").From(2025),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Second Day of Christmas"),
};

// Berchtold's Day is not substituted, unlike 2 January in the Scottish set. In 2022 both 1 and 2
// January fell on a weekend, and no weekday replaces them here.
inline constexpr THolidayRule Switzerland[] = {
    Fixed(1, 1, "New Year's Day"), Fixed(1, 2, "Berchtold's Day"), Easter(-2, "Good Friday"),
    Easter(1, "Easter Monday"),    Easter(39, "Ascension Day"),    Easter(50, "Whit Monday"),
    Fixed(8, 1, "National Day"),   Fixed(12, 25, "Christmas Day"), Fixed(12, 26, "St Stephen's Day"),
};

// Whit Monday ends in 2004 and National Day starts in 2005, so the exchange leaves the number of
// rules in force at sixteen. The weekday counts can still differ: Whit Monday is always a Monday,
// while 6 June 2009 was a Saturday and took no working day.
inline constexpr THolidayRule Sweden[] = {
    Fixed(1, 1, "New Year's Day"),
    Fixed(1, 6, "Epiphany"),
    Easter(-2, "Good Friday"),
    Easter(0, "Easter Sunday"),
    Easter(1, "Easter Monday"),
    Fixed(5, 1, "May Day"),
    Easter(39, "Ascension Day"),
    Easter(49, "Whit Sunday"),
    // National Day took Whit Monday's place in 2005.
    Easter(50, "Whit Monday").Until(2004),
    Fixed(6, 6, "National Day").From(2005),
    OnOrAfter(Friday, 6, 19, "Midsummer Eve"),
    OnOrAfter(Saturday, 6, 20, "Midsummer Day"),
    OnOrAfter(Saturday, 10, 31, "All Saints' Day"),
    Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Second Day of Christmas"),
    Fixed(12, 31, "New Year's Eve"),
};

// The bank holidays of the whole United Kingdom: the fixed days with their substitute weekdays, the
// May and August Mondays, and the days proclaimed for single years (with the May Mondays they moved).
inline constexpr THolidayRule UnitedKingdom[] = {
    Fixed(1, 1, "New Year's Day").Substituted(),
    Easter(-2, "Good Friday"),
    OnOrAfter(Monday, 5, 1, "Early May bank holiday").Without(2020),
    Once(2020, 5, 8, "Early May bank holiday (VE Day)"),
    OnOrAfter(Monday, 5, 25, "Spring bank holiday").Without(2002, 2012, 2022),
    Once(2002, 6, 3, "Golden Jubilee"),
    Once(2002, 6, 4, "Spring bank holiday"),
    Once(2011, 4, 29, "Royal wedding"),
    Once(2012, 6, 4, "Spring bank holiday"),
    Once(2012, 6, 5, "Diamond Jubilee"),
    Once(2022, 6, 2, "Spring bank holiday"),
    Once(2022, 6, 3, "Platinum Jubilee"),
    Once(2022, 9, 19, "State funeral of Queen Elizabeth II"),
    Once(2023, 5, 8, "Coronation of King Charles III"),
    Fixed(12, 25, "Christmas Day").Substituted(),
    Fixed(12, 26, "Boxing Day").Substituted(),
};

// Each part's own days beside the United Kingdom's.
inline constexpr THolidayRule EnglandAndWales[] = {
    Easter(1, "Easter Monday"),
    OnOrAfter(Monday, 8, 25, "Summer bank holiday"),
};

// Easter Monday stands in this set because the shared one leaves it out for Scotland's sake.
// Substitutes see the shared days as well: 12 July 2020 was a Sunday, and Monday 13 July was free
// to take its place.
inline constexpr THolidayRule NorthernIreland[] = {
    Fixed(3, 17, "St Patrick's Day").Substituted(),
    Easter(1, "Easter Monday"),
    Fixed(7, 12, "Battle of the Boyne").Substituted(),
    OnOrAfter(Monday, 8, 25, "Summer bank holiday"),
};

// Has no Easter Monday and takes the first Monday of August, not the last. The substitute for 1
// January must step over 2 January: in 2017 New Year's Day was a Sunday and the 2nd a Monday
// holiday, so the substitute is Tuesday 3 January. St Andrew's Day in 2008 was a Sunday and gives
// Monday 1 December.
inline constexpr THolidayRule Scotland[] = {
    Fixed(1, 2, "2 January").Substituted(),
    OnOrAfter(Monday, 8, 1, "Summer bank holiday"),
    Fixed(11, 30, "St Andrew's Day").From(2007).Substituted(),
};

} // namespace kv::calendar::national
