// Levels: identifiers, dotted paths, owner paths, names with placeholders, tree order and the
// relation tests between two levels.

#include "domain/helpers/TextHelpers.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/levels/RecordValues.h"
#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace kv {

namespace {

// Gives nullptr when no user is active, so each caller needs a fallback of its own.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

// A level without a customer counts as not using user numbers.
bool usesUserNumbers(TLevel &Level)
{
    TCustomer *customer = Level.GetCustomerLevel();
    return customer && customer->GetUseUserNoAsPrimary();
}

std::vector<TLevel *> ancestorsTopFirst(const TLevel &Level)
{
    std::vector<TLevel *> chain;
    // The walk starts at the parent, so the level itself is not in the chain. It collects from the
    // bottom up, and the reversal afterwards puts the topmost ancestor first.
    for (TLevel *a = Level.GetParentLevel(); a; a = a->GetParentLevel())
        chain.push_back(a);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// --- Placeholders -----------------------------------------------------------------------------------
// Each step either removes at least one "~" (and no step adds one) or moves the search start on,
// so the walk ends for any text; after a change the search resumes just before the change, where
// joined pieces may have formed a new marker.

constexpr qsizetype Rewind = 6;

// "~N~^ body ^": Positive keeps the body with its first "~" as Value; else the segment goes,
// unless the body holds a "|" (then it stays as written).
void conditionalSegments(QString &Text, const QString &Marker, bool Positive, const QString &Value)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = Text.indexOf(Marker, from);
        if (p < 0)
            return;
        const qsizetype bodyStart = p + Marker.size();
        const qsizetype search = bodyStart + 1; // the first body character is never a marker
        const qsizetype close = Text.indexOf(QLatin1Char('^'), search);
        // Every marker of this kind ends in "^" itself, so when no "^" follows, no later marker
        // can exist either and the search may end.
        if (close < 0)
            return;
        if (Positive) {
            QString body = Text.mid(bodyStart, close - bodyStart);
            // With Value "3", "~5~^Panes: ~^" becomes "Panes: 3". The search starts at 1, so a "~"
            // as the very first body character is not taken for the value.
            const qsizetype tilde = body.indexOf(QLatin1Char('~'), 1);
            if (tilde >= 0)
                body.replace(tilde, 1, Value);
            Text.replace(p, close - p + 1, body);
        } else if (Text.mid(search, close - search).contains(QLatin1Char('|'))) {
            from = p + 1; // left as written: step over it
            continue;
        } else {
            Text.remove(p, close - p + 1);
        }
        // The longest marker passed in is five characters, such as "~70~^", so one formed across
        // the joint starts at most four before p. Rewind must stay at least that large if markers
        // grow.
        from = std::max<qsizetype>(0, p - Rewind);
    }
}

// The comparison sign of a factor opening; empty when none.
bool hasComparisonSign(const QString &Between)
{
    // A lone "<" or ">" does not count as a sign. The caller learns only that a sign is present,
    // not which one, and decides by the product being above zero.
    for (const char *sign : {">=", "=>", "<=", "=<", "<>", "="})
        if (Between.contains(QLatin1String(sign)))
            return true;
    return false;
}

// "~N*>=k~^ body ^": with a sign, x*k > 0 keeps the body with its first "~" as x*k; else the
// segment goes unless the body holds a "|". Without a sign k is unknown: left as written.
void factorSegments(QString &Text, const QString &Opening, double X)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = Text.indexOf(Opening, from);
        if (p < 0)
            return;
        const qsizetype kStart = p + Opening.size();
        const qsizetype q = Text.indexOf(QLatin1Char('~'), kStart);
        if (q < 0)
            return;
        const QString between = Text.mid(kStart, q - kStart);
        // The bounds test has to come first, since the "~" may be the last character of the text.
        // A "~" not directly followed by "^" does not open a segment, and the search moves on by
        // one character.
        if (q + 1 >= Text.size() || Text[q + 1] != QLatin1Char('^') || !hasComparisonSign(between)) {
            from = p + 1;
            continue;
        }
        const qsizetype bodyStart = q + 2;
        // Unlike in conditionalSegments, the search begins at the first body character, so an
        // empty body is closed at once.
        const qsizetype close = Text.indexOf(QLatin1Char('^'), bodyStart);
        if (close < 0)
            return;
        // For x = 4, "~2*>=3~^Need ~ cloths^" gives 4 * 3 = 12, and the segment becomes "Need 12
        // cloths". For x = 0 the product is 0 and the segment is removed, as its body has no "|".
        const double v = X * TrimAndConvertStringToReal(between);
        if (v > 0) {
            QString body = Text.mid(bodyStart, close - bodyStart);
            const qsizetype tilde = body.indexOf(QLatin1Char('~'));
            if (tilde >= 0)
                body.replace(tilde, 1, FloatToStr(v));
            Text.replace(p, close - p + 1, body);
        } else if (Text.mid(bodyStart, close - bodyStart).contains(QLatin1Char('|'))) {
            from = p + 1;
            continue;
        } else {
            Text.remove(p, close - p + 1);
        }
        from = std::max<qsizetype>(0, p - Rewind);
    }
}

void replaceAll(QString &Text, const QString &Marker, const QString &Value)
{
    Text.replace(Marker, Value, Qt::CaseInsensitive);
}

} // namespace

// An empty user number is returned as it is; GetHierarkiIdentification makes its own fallback to
// the user ID.
QString TLevel::GetIdentification() { return usesUserNumbers(*this) ? GetUserNumber() : GetUserID(); }

QString TLevel::GetPrioritizedID()
{
    const TLevelType type = GetLevelType();
    if (type == TLevelType::ltChanges)
        return {};
    // User numbers count only from room group to room part, and only when filled; other levels,
    // and rooms without a number, answer with the user ID.
    if (Ord(type) >= Ord(TLevelType::ltRoomGrp) && Ord(type) <= Ord(TLevelType::ltRoomPart) && usesUserNumbers(*this) &&
        !GetUserNumber().isEmpty())
        return GetUserNumber();
    return GetUserID();
}

QString TLevel::GetHierarkiIdentification(TLevelType FromType)
{
    QStringList parts;
    // Climbs as long as the level ranks at or below FromType, putting each part in front:
    // identifiers "017", "2" and "B1" met on the way up give "B1.2.017".
    for (TLevel *l = this; l && Ord(l->GetLevelType()) >= Ord(FromType); l = l->GetParentLevel()) {
        const QString id = l->GetIdentification();
        parts.prepend(id.isEmpty() ? l->GetUserID() : id);
    }
    const QString path = parts.join(QLatin1Char('.'));
    // The path is empty when this level already ranks above FromType, as the loop then never runs.
    return path.isEmpty() ? GetIdentification() : path;
}

QString TLevel::GetOwnerPath() const
{
    TUserSettings *settings = activeSettings();
    QStringList parts;
    // The active user's settings choose the text of each ancestor; without an active user the
    // plain text is used, as in GetOwnerPathNames.
    for (TLevel *a : ancestorsTopFirst(*this))
        parts << (settings ? settings->GetNodeText(a) : a->GetText());
    return parts.join(QStringLiteral(", "));
}

QString TLevel::GetOwnerPathNames() const
{
    QStringList parts;
    for (TLevel *a : ancestorsTopFirst(*this))
        parts << a->GetText();
    return parts.join(QStringLiteral(", "));
}

namespace {

double placeholderNumber(const TLevel &Level, int N)
{
    using detail::RecordValue;
    if (N >= 1 && N <= 20)
        return RecordValue(Level.GetParameterInfo(), QStringLiteral("ParameterValue%1").arg(N));
    if (N == 21)
        return RecordValue(Level.GetParameterInfo(), QStringLiteral("ParameterValuePersons"));
    // Numbers 22 to 30 map to ParameterValue1 to ParameterValue9 of the other record, so 25 reads
    // ParameterValue4.
    if (N >= 22 && N <= 30)
        return RecordValue(Level.GetWPParameterInfo(), QStringLiteral("ParameterValue%1").arg(N - 21));
    static const char *const WPNames[] = {"Amount", "Area", "SmallPanes", "NormalPanes", "LargePanes",
                                          "Length", "Width", "Circumference"};
    // The range must match the table's eight names: 31 reads index 0, 33 reads "SmallPanes" at
    // index 2 and 38 the last one. A further name also needs the limit of 38 raised here and in
    // both formatting methods.
    if (N >= 31 && N <= 38)
        return RecordValue(Level.GetWPParameterInfo(), QLatin1String(WPNames[N - 31]));
    return 0;
}

QString placeholderText(const TLevel &Level, int N)
{
    if (N == 39)
        return Level.GetComment();
    // Two blocks of ten cover the same department types, first identifiers and then texts: 53
    // gives the user ID of department type 3 and 63 its text. A missing department gives an empty
    // text.
    if (N >= 51 && N <= 60) {
        TDepartment *d = Level.Department(TDepartmentType(N - 50));
        return d ? d->GetUserID() : QString();
    }
    if (N >= 61 && N <= 70) {
        TDepartment *d = Level.Department(TDepartmentType(N - 60));
        return d ? d->GetText() : QString();
    }
    return {};
}

} // namespace

// Numbers outside the two ranges give an empty text.
QString TLevel::FormattingDisplayTextParameter(int N) const
{
    if (N >= 1 && N <= 38)
        return FloatToStr(placeholderNumber(*this, N));
    if (N >= 51 && N <= 70)
        return placeholderText(*this, N);
    return {};
}

QString TLevel::FormattingDisplayText(const QString &Text, bool Stripped) const
{
    // Without a "~" there is no placeholder, so the many record reads below are saved.
    if (!Text.contains(QLatin1Char('~')))
        return Text;
    QString text = Text;
    for (int n = 1; n <= 38; ++n) {
        const double x = placeholderNumber(*this, n);
        const QString number = FloatToStr(x);
        const QString id = QString::number(n);
        // The conditional form must be handled before the plain one. "~5~" is the start of "~5~^",
        // so replacing it first would destroy the opening and leave the carets and the body in the
        // text.
        conditionalSegments(text, QLatin1Char('~') + id + QStringLiteral("~^"), x > 0, number);
        replaceAll(text, QLatin1Char('~') + id + QLatin1Char('~'), number);
        factorSegments(text, QLatin1Char('~') + id + QLatin1Char('*'), x);
    }
    std::vector<int> texts{39};
    for (int n = 51; n <= 70; ++n)
        texts.push_back(n);
    for (int n : texts) {
        const QString value = placeholderText(*this, n);
        const QString id = QString::number(n);
        // With Stripped, these text segments are not evaluated and their plain markers are
        // replaced by nothing, while the number placeholders above are filled in either way.
        if (!Stripped)
            conditionalSegments(text, QLatin1Char('~') + id + QStringLiteral("~^"), !value.isEmpty(), value);
        replaceAll(text, QLatin1Char('~') + id + QLatin1Char('~'), Stripped ? QString() : value);
    }
    return text;
}

// --- Order and relations ----------------------------------------------------------------------------

namespace {

QString sortKey(TLevel &Level, TLevelSortType Key)
{
    switch (Key) {
    case TLevelSortType::lstUserID: return Level.GetUserID();
    case TLevelSortType::lstDoorNr: return Level.GetUserNumber();
    case TLevelSortType::lstText: return Level.GetText();
    case TLevelSortType::lstShortName: return Level.GetShortName();
    case TLevelSortType::lstUniqueID: return Level.GetUniqueID();
    }
    // A value outside the enumeration makes all keys equal, which leaves the order to the
    // tie-break in compareSiblings.
    return {};
}

int compareSiblings(TLevel &L1, TLevel &L2, TDisplayedGroupingState State, bool EmptyFirst)
{
    // The user ID is the sort key unless the active user's tree settings name another for this
    // level type. Asking for L1's type is enough, because CompareLevel calls this only for two
    // levels of the same type.
    TLevelSortType key = TLevelSortType::lstUserID;
    if (TUserSettings *settings = activeSettings())
        if (TLevelTreeSettings *entry = settings->GetLevelTreeSettingsList()->GetItems(L1.GetLevelType()))
            key = entry->GetRegionSortType();
    const QString k1 = sortKey(L1, key), k2 = sortKey(L2, key);
    int r = 0;
    const int state = Ord(State);
    const int depA = Ord(TDisplayedGroupingState::dgsDepartmentA);
    if (State == TDisplayedGroupingState::dgsNone) {
        r = CompareTextEx(k1, k2);
    } else if (state >= depA && state < depA + DepartmentDimensionCount) {
        // The first department state maps to department type 1, the next to type 2 and so on; the
        // same mapping is used by the two group sorting methods at the end.
        const auto type = TDepartmentType(state - depA + 1);
        TDepartment *d1 = L1.Department(type), *d2 = L2.Department(type);
        const QString g1 = d1 ? d1->GetUserID() : QString(), g2 = d2 ? d2->GetUserID() : QString();
        // Groups are compared only if at least one level has a department identifier; when both
        // lack one, the keys alone decide.
        r = (!g1.isEmpty() || !g2.isEmpty()) ? CompareTextExPlusGroup(g1, g2, k1, k2, EmptyFirst) : CompareTextEx(k1, k2);
    } else {
        // In the remaining states r stays 0, and this key makes the tie-break compare the texts.
        key = TLevelSortType::lstUserID;
    }
    // Equal keys are settled by a second value: the user ID, or the text when the user ID was the
    // key already. The result can still be 0 when those are equal too.
    if (r == 0)
        r = key != TLevelSortType::lstUserID ? CompareTextEx(L1.GetUserID(), L2.GetUserID())
                                             : CompareTextEx(L1.GetText(), L2.GetText());
    return r;
}

} // namespace

int TLevel::CompareLevel(TLevel *Level1, TLevel *Level2, TDisplayedGroupingState GroupingState, bool EmptyFirst)
{
    // A missing level sorts before an existing one, and two missing ones are equal. This also ends
    // the recursion when it climbs past the top of the tree.
    if (!Level1 || !Level2)
        return Level1 ? 1 : (Level2 ? -1 : 0);
    const int t1 = Ord(Level1->GetLevelType()), t2 = Ord(Level2->GetLevelType());
    if (t1 == t2) {
        // Levels under different parents follow the order of those parents. Grouping applies only
        // between the two levels asked about, so ancestors are compared with dgsNone.
        if (Level1->GetParentLevel() != Level2->GetParentLevel())
            if (const int r = CompareLevel(Level1->GetParentLevel(), Level2->GetParentLevel(),
                                           TDisplayedGroupingState::dgsNone, false))
                return r;
        return compareSiblings(*Level1, *Level2, GroupingState, EmptyFirst);
    }
    // The level with the higher type number climbs until both have the same type. For a room and a
    // building, the room's ancestors are followed up and then compared with that building.
    const int r = t1 > t2 ? CompareLevel(Level1->GetParentLevel(), Level2, TDisplayedGroupingState::dgsNone, false)
                          : CompareLevel(Level1, Level2->GetParentLevel(), TDisplayedGroupingState::dgsNone, false);
    if (r != 0)
        return r;
    // A tie here means that the climb ended at the other level or at one sorting equal to it. The
    // lower type number then goes first, which places an ancestor ahead of its descendants.
    return t1 < t2 ? -1 : 1;
}

// The relations are alternatives: the first one in the set that holds gives true, and an empty set
// gives false.
bool TLevel::IsRelatedAs(TRelationToTypes Relations, TLevel *Level)
{
    if (!Level)
        return false;
    if (Relations.Contains(TRelationToType::rttChildOf) && GetParentLevel() == Level)
        return true;
    if (Relations.Contains(TRelationToType::rttParentTo) && Level->GetParentLevel() == this)
        return true;
    auto isAncestor = [](TLevel *Of, TLevel *Candidate) {
        for (TLevel *a = Of->GetParentLevel(); a; a = a->GetParentLevel())
            if (a == Candidate)
                return true;
        return false;
    };
    // The two ancestor relations point in opposite directions: rttAncestorTo holds when Level lies
    // above this level, rttAncestorOf when this level lies above Level.
    if (Relations.Contains(TRelationToType::rttAncestorTo) && isAncestor(this, Level))
        return true;
    if (Relations.Contains(TRelationToType::rttAncestorOf) && isAncestor(Level, this))
        return true;
    // Levels without an owner are not sisters of each other, whereas a level that has an owner
    // counts as its own sister.
    if (Relations.Contains(TRelationToType::rttSisterTo) && OwnerRef() && OwnerRef() == Level->OwnerRef())
        return true;
    return false;
}

TLevel *TLevel::GetParentObject(TLevelType LevelType)
{
    for (TLevel *a = GetParentLevel(); a; a = a->GetParentLevel()) {
        if (a->GetLevelType() == LevelType)
            return a;
        // Relies on type numbers falling towards the top: once an ancestor ranks above LevelType,
        // nothing further up can match. The search starts at the parent, so the level itself is
        // not returned.
        if (Ord(a->GetLevelType()) < Ord(LevelType))
            return nullptr;
    }
    return nullptr;
}

QString TLevel::GetGroupSortingIDAndText()
{
    const QString id = GetGroupSortingID();
    // The space is added only after a non-empty identifier, so a level without one does not get a
    // text with a leading blank.
    return id + (id.isEmpty() ? QString() : QStringLiteral(" ")) + GetGroupSortingText();
}

QString TLevel::GetGroupSortingIDByDisplayedGroupingState(TDisplayedGroupingState State)
{
    const int depA = Ord(TDisplayedGroupingState::dgsDepartmentA), s = Ord(State);
    // Only the department states have a group; for any other state the answer is empty. Without
    // this check the subtraction below would yield a department type out of range.
    if (s < depA || s >= depA + DepartmentDimensionCount)
        return {};
    TDepartment *d = Department(TDepartmentType(s - depA + 1));
    return d ? d->GetUserID() : QString();
}

QString TLevel::GetGroupSortingTextByDisplayedGroupingState(TDisplayedGroupingState State)
{
    // Range and mapping must stay the same as for the identifier above, or a group would show the
    // identifier of one department type with the text of another.
    const int depA = Ord(TDisplayedGroupingState::dgsDepartmentA), s = Ord(State);
    if (s < depA || s >= depA + DepartmentDimensionCount)
        return {};
    TDepartment *d = Department(TDepartmentType(s - depA + 1));
    return d ? d->GetText() : QString();
}

} // namespace kv
