#include "app/search/Search.h"

#include "app/search/SearchManager.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QLocale>

namespace kv::search {

namespace {

TSearchFrameFactory &frameFactory()
{
    static TSearchFrameFactory factory;
    return factory;
}

const QString CRLF = QStringLiteral("\r\n");

// The IDs of a selection: the text without leading and trailing ";".
QString strippedIDs(QString Text)
{
    qsizetype first = 0, last = Text.size();
    while (first < last && Text[first] == u';')
        ++first;
    while (last > first && Text[last - 1] == u';')
        --last;
    return Text.mid(first, last - first);
}

// The Object rule for one value against the selection S (wrapped in ";" when it holds several IDs).
bool objectRule(const QString &Value, const QString &S)
{
    if (Value.isEmpty())
        return S.isEmpty();
    if (S.contains(u';'))
        return S.contains(u';' + Value + u';');
    return S.compare(Value, Qt::CaseInsensitive) == 0;
}

} // namespace

void SetSearchFrameFactory(TSearchFrameFactory Factory) { frameFactory() = std::move(Factory); }

// ---- TSearch ----------------------------------------------------------------------------------

TSearch::TSearch(const TSearchKind &Kind) : m_kind(Kind), m_class(&SearchKindClass(Kind)) {}

TSearch::~TSearch()
{
    if (m_list)
        m_list->CriterionFreed(this);
}

QString TSearch::GetDisplayName() const { return ResourceString(m_kind.DisplayName); }

QString TSearch::GetFilterTotalAsText() const { return GetDisplayName() + QStringLiteral(": ") + GetCriteriaAsText(); }

ISearchFrame *TSearch::GetFrame()
{
    if (!m_frame && frameFactory()) {
        m_frame = frameFactory()(*this);
        if (m_frame)
            FillFrame(*m_frame);
    }
    return m_frame.get();
}

void TSearch::SetSelected(bool Value)
{
    if (m_selected == Value)
        return;
    m_selected = Value;
    if (m_list)
        m_list->SelectedChanged(Value);
}

QVariant TSearch::live(const QString &Property, const QVariant &Field) const
{
    if (m_frame) {
        QVariant shown = m_frame->FrameValue(Property);
        if (shown.isValid())
            return shown;
    }
    return Field;
}

void TSearch::FillFrame(ISearchFrame &Frame) const { Frame.SetFrameValue(QStringLiteral("Added"), m_added); }

// ---- Interval ---------------------------------------------------------------------------------

TSearchInterval::TSearchInterval(const TSearchKind &Kind) : TSearch(Kind)
{
    if (Kind.From)
        m_from = QString::fromLatin1(Kind.From);
    if (Kind.To)
        m_to = QString::fromLatin1(Kind.To);
}

QString TSearchInterval::GetValue(TLevel &Level) const { return Kind().Text ? Kind().Text(Level) : QString(); }

bool TSearchInterval::containsRule(const QString &From, const QString &Value)
{
    QString part = From;
    part.remove(u'*');
    if (part.isEmpty())
        return !Value.isEmpty();
    const QLocale locale;
    return locale.toUpper(Value).contains(locale.toUpper(part));
}

bool TSearchInterval::rangeRule(const QString &From, const QString &To, const QString &Value)
{
    return CompareTextEx(From, Value) <= 0 && CompareTextEx(To, Value) >= 0;
}

bool TSearchInterval::Matches(TLevel *Level) const
{
    if (!Level)
        return false;
    const TBounds b = bounds();
    const QString v = GetValue(*Level);
    bool r;
    if (b.From.contains(u'*'))
        r = containsRule(b.From, v);
    else if (b.To != b.From && !b.To.isEmpty())
        r = rangeRule(b.From, b.To, v);
    else
        r = CompareTextEx(b.From, v) == 0;
    return b.Between ? r : !r;
}

QString TSearchInterval::GetCriteriaAsText() const
{
    const QString f = GetFromValue(), t = GetToValue();
    const bool between = GetBetween();
    if (f.contains(u'*')) {
        QString part = f;
        part.remove(u'*');
        if (!part.isEmpty())
            return (between ? ResourceString("\"%1\" [Included]") : ResourceString("\"%1\" [Not Incl.]")).arg(part);
        return between ? ResourceString("[Any Value]") : ResourceString("[Unassigned]");
    }
    if (t != f && !t.isEmpty())
        return between ? QStringLiteral("%1 - %2").arg(f, t) : ResourceString("NOT %1 - %2").arg(f, t);
    return between ? f : ResourceString("NOT %1").arg(f);
}

void TSearchInterval::FillFrame(ISearchFrame &Frame) const
{
    TSearch::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("FromValue"), m_from);
    Frame.SetFrameValue(QStringLiteral("ToValue"), m_to);
    Frame.SetFrameValue(QStringLiteral("Between"), m_between);
}

bool TSearchIntervalStrings::Matches(TLevel *Level) const
{
    if (!Level)
        return false;
    const TBounds b = bounds();
    const QString v = GetValue(*Level), &f = b.From, &t = b.To;
    bool r;
    if (f.contains(u'*') || f == t)
        r = containsRule(f, v);
    else if (!t.isEmpty())
        r = rangeRule(f, t, v);
    else
        r = CompareTextEx(f, v) == 0 || v.startsWith(f + CRLF) || v.contains(CRLF + f + CRLF) || v.endsWith(CRLF + f);
    return b.Between ? r : !r;
}

// ---- Amount -----------------------------------------------------------------------------------

TSearchAmountUnit::TSearchAmountUnit(const TSearchKind &Kind) : TSearchInterval(Kind) {}

double TSearchAmountUnit::GetNumber(TLevel &Level) const
{
    const double stored = Kind().Number ? Kind().Number(Level) : 0;
    const TDMTimeFormats *formats = DMTimeFormats();
    if (!Kind().ShownUnit || !formats)
        return stored;
    switch (Kind().Family) {
    case TSearchFamily::sfArea: return formats->AreaToShownUnit(stored);
    case TSearchFamily::sfLength: return formats->LengthToShownUnit(stored);
    case TSearchFamily::sfVolume: {
        // The cube of the shown length unit: cubic metres stay cubic metres.
        const double perMetre = formats->LengthToShownUnit(1.0);
        return stored * perMetre * perMetre * perMetre;
    }
    default: return stored;
    }
}

QString TSearchAmountUnit::GetValue(TLevel &Level) const
{
    return QString::number(GetNumber(Level), 'g', QLocale::FloatingPointShortest);
}

TSearchAmountUnit::TNumbers TSearchAmountUnit::numbers() const
{
    if (m_runNumbers)
        return *m_runNumbers;
    TNumbers n;
    n.Numbers = TryStrToFloat(GetFromValue().trimmed(), n.From) && TryStrToFloat(GetToValue().trimmed(), n.To);
    n.Between = GetBetween();
    return n;
}

void TSearchAmountUnit::BeginRun()
{
    TSearchInterval::BeginRun();
    m_runNumbers = numbers();
}

void TSearchAmountUnit::EndRun()
{
    TSearchInterval::EndRun();
    m_runNumbers.reset();
}

bool TSearchAmountUnit::Matches(TLevel *Level) const
{
    if (!Level)
        return false;
    const TNumbers n = numbers();
    if (!n.Numbers)
        throw ESearchError(ResourceString("Search value is not a number"));
    const double v = GetNumber(*Level);
    const bool r = n.From <= v && v <= n.To;
    return n.Between ? r : !r;
}

QString TSearchAmountUnit::GetCriteriaAsText() const
{
    const QString f = GetFromValue(), t = GetToValue();
    const bool between = GetBetween();
    QString text;
    if (t != f && !t.isEmpty()) {
        if (between) {
            text = f + QStringLiteral(" - ") + t;
        } else {
            double fn = 0, tn = 0;
            const bool numbers = TryStrToFloat(f.trimmed(), fn) && TryStrToFloat(t.trimmed(), tn);
            text = numbers && fn == 0 && tn > 0 ? ResourceString("Over %1").arg(t) : QStringLiteral("<> %1 - %2").arg(f, t);
        }
    } else {
        text = between ? f : QStringLiteral("<> ") + f;
    }
    return text + unitSuffix();
}

QString TSearchArea::unitSuffix() const
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return u' ' + (formats ? formats->GetAreaUnitText() : QStringLiteral("m2"));
}

QString TSearchLengthUnit::unitSuffix() const
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return u' ' + (formats ? formats->GetLengthUnitText() : QStringLiteral("m"));
}

// ---- On/off -----------------------------------------------------------------------------------

bool TSearchBoolean::Matches(TLevel *Level) const { return Level && GetState(*Level) == GetMarked(); }

QString TSearchBoolean::GetOnText() const { return ResourceString(Kind().OnText); }
QString TSearchBoolean::GetOffText() const { return ResourceString(Kind().OffText); }

QString TSearchBoolean::GetCriteriaAsText() const { return GetMarked() ? GetOnText() : GetOffText(); }

void TSearchBoolean::FillFrame(ISearchFrame &Frame) const
{
    TSearch::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("Marked"), m_marked);
}

// ---- Object -----------------------------------------------------------------------------------

TBaseObject *TSearchObject::GetObject(TLevel &Level) const
{
    return Kind().Object ? Kind().Object(Level, Kind().Period) : nullptr;
}

QString TSearchObject::GetValue(TLevel &Level) const
{
    if (Kind().Text)
        return Kind().Text(Level);
    const TBaseObject *object = GetObject(Level);
    return object ? object->GetUserID() : QString();
}

QString TSearchObject::GetObjectIDs() const
{
    const QString ids = strippedIDs(live(QStringLiteral("ObjectIDs"), m_objectIDs).toString());
    return ids.contains(u';') ? u';' + ids + u';' : ids;
}

void TSearchObject::SetObjectIDs(const QString &Value) { store(QStringLiteral("ObjectIDs"), m_objectIDs, strippedIDs(Value)); }

bool TSearchObject::Matches(TLevel *Level) const
{
    if (!Level)
        return false;
    const QString s = m_runIDs ? *m_runIDs : GetObjectIDs();
    if (Kind().Family == TSearchFamily::sfSupervisors) {
        // One of the leaders of the level's work plans is among the chosen.
        const QStringList leaders = GetValue(*Level).split(QStringLiteral("; "), Qt::SkipEmptyParts);
        if (leaders.isEmpty())
            return s.isEmpty();
        for (const QString &leader : leaders)
            if (objectRule(leader, s))
                return true;
        return false;
    }
    return objectRule(GetValue(*Level), s);
}

QString TSearchObject::GetCriteriaAsText() const
{
    const QString ids = GetObjectIDs();
    return ids.isEmpty() ? ResourceString("[Unassigned]") : strippedIDs(ids);
}

void TSearchObject::FillList(const std::vector<TLevel *> &Candidates,
                             std::vector<std::pair<QString, TBaseObject *>> &Strings) const
{
    const auto has = [&Strings](const QString &Text) {
        return std::any_of(Strings.begin(), Strings.end(), [&Text](const auto &e) { return e.first == Text; });
    };
    const bool texts = Kind().Text != nullptr;
    std::vector<TBaseObject *> seen;
    for (TLevel *level : Candidates) {
        if (!level)
            continue;
        if (texts) {
            const QStringList values = Kind().Family == TSearchFamily::sfSupervisors
                                           ? Kind().Text(*level).split(QStringLiteral("; "), Qt::SkipEmptyParts)
                                           : QStringList{Kind().Text(*level)};
            for (const QString &value : values)
                if (!value.isEmpty() && !has(value))
                    Strings.emplace_back(value, nullptr);
            continue;
        }
        TBaseObject *object = GetObject(*level);
        if (!object || std::find(seen.begin(), seen.end(), object) != seen.end())
            continue;
        seen.push_back(object);
        if (object->GetUserID().isEmpty())
            continue;
        const QString text = object->GetUserID() + QStringLiteral(", ") + object->GetText();
        if (!has(text))
            Strings.emplace_back(text, object);
    }
}

void TSearchObject::FillFrame(ISearchFrame &Frame) const
{
    TSearch::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("ObjectIDs"), m_objectIDs);
}

TBaseObject *TSearchMethod::GetObject(TLevel &Level) const
{
    switch (GetPeriodType()) {
    case TPeriodType::ptPeriod1: case TPeriodType::ptPeriod1Trim: return Kind().Object(Level, TPeriodType::ptPeriod1);
    case TPeriodType::ptPeriod2: case TPeriodType::ptPeriod2Trim: return Kind().Object(Level, TPeriodType::ptPeriod2);
    case TPeriodType::ptPeriod3: case TPeriodType::ptPeriod3Trim: return Kind().Object(Level, TPeriodType::ptPeriod3);
    default: return nullptr;
    }
}

TPeriodType TSearchMethod::GetPeriodType() const
{
    return TPeriodType(live(QStringLiteral("PeriodType"), int(m_periodType)).toInt());
}

void TSearchMethod::SetPeriodType(TPeriodType Value)
{
    m_periodType = Value;
    if (Frame())
        Frame()->SetFrameValue(QStringLiteral("PeriodType"), int(Value));
}

void TSearchMethod::FillFrame(ISearchFrame &Frame) const
{
    TSearchObject::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("PeriodType"), int(m_periodType));
}

// ---- Work state and level type ----------------------------------------------------------------

TWorkState TSearchWorkstate::GetWorkstate() const
{
    return TWorkState(live(QStringLiteral("Workstate"), int(m_workstate)).toInt());
}

void TSearchWorkstate::SetWorkstate(TWorkState Value)
{
    m_workstate = Value;
    if (Frame())
        Frame()->SetFrameValue(QStringLiteral("Workstate"), int(Value));
}

bool TSearchWorkstate::Matches(TLevel *Level) const { return Level && Level->GetWorkState() == GetWorkstate(); }

QString TSearchWorkstate::GetCriteriaAsText() const { return WorkStateCaption(GetWorkstate()); }

void TSearchWorkstate::FillFrame(ISearchFrame &Frame) const
{
    TSearch::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("Workstate"), int(m_workstate));
}

TLevelTypeSet TSearchLevelType::GetLevelTypes() const
{
    return TLevelTypeSet::FromBits(live(QStringLiteral("LevelTypes"), qulonglong(m_levelTypes.Bits())).toULongLong());
}

void TSearchLevelType::SetLevelTypes(TLevelTypeSet Value)
{
    m_levelTypes = Value;
    if (Frame())
        Frame()->SetFrameValue(QStringLiteral("LevelTypes"), qulonglong(Value.Bits()));
}

bool TSearchLevelType::Matches(TLevel *Level) const { return Level && GetLevelTypes().Contains(Level->GetLevelType()); }

QString TSearchLevelType::GetCriteriaAsText() const
{
    const TLevelTypeSet types = GetLevelTypes();
    QStringList captions;
    for (int i = 0; i < EnumCount<TLevelType>; ++i)
        if (types.Contains(TLevelType(i)))
            captions << LevelTypeToStr(TLevelType(i));
    return captions.join(QStringLiteral(", "));
}

void TSearchLevelType::FillFrame(ISearchFrame &Frame) const
{
    TSearch::FillFrame(Frame);
    Frame.SetFrameValue(QStringLiteral("LevelTypes"), qulonglong(m_levelTypes.Bits()));
}

// ---- Primary team -----------------------------------------------------------------------------

TBaseObject *FindPrimaryTeam(TLevel &Level, TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    TBaseObject *bestTimeTeam = nullptr, *bestAmountTeam = nullptr;
    double bestTime = 0, bestAmount = 0;
    TLevelWorkPlanList *plans = Level.GetWorkPlanList();
    for (int i = 0; plans && i < plans->GetCount(); ++i) {
        auto *plan = dynamic_cast<TWorkPlan *>(plans->GetItems(i));
        if (!plan || plan->GetOID() == -1)
            continue;
        TBaseObject *team = plan->GetTeam();
        if (!team || team->GetOID() == -1 || team == bestTimeTeam)
            continue;
        if (!PeriodTypes.Contains(plan->GetPeriodType()) || plan->GetPlanType() != PlanType)
            continue;
        const double t = Level.TimeRepresentedByWorkplan(plan);
        if (t > bestTime) {
            bestTimeTeam = team;
            bestTime = t;
        }
        const double n = Level.AmountOfRepresentedByWorkplan(plan);
        if (n > bestAmount) {
            bestAmountTeam = team;
            bestAmount = n;
        }
    }
    return bestTimeTeam ? bestTimeTeam : bestAmountTeam;
}

} // namespace kv::search
