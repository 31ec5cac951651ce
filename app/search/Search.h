#pragma once
// Search criteria: one condition each on a level of the level tree. A criterion is of one of the 167
// kinds of the kind table (SearchKinds.cpp); the kind names its class (what profiles store), its
// display name and the level value it reads, and its family decides how it matches and how it writes
// its condition as text.
//
// The classes live in kv::search: kv::TSearch is the SQL manager's customer search.
//
// OWNERSHIP: a criterion belongs to its criteria list (TSearchList), which frees it on removal, on
// clearing and with its manager; the criterion owns its editing frame.
//
// Live values: while a criterion has an editing frame, every value the frame edits is read from the
// frame, and every write also goes into the frame, so what the user sees is what matches and what a
// profile stores.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/Exception.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kv {
class TBaseObject;
class TLevel;
} // namespace kv

namespace kv::search {

// A search that cannot go on (an amount bound that is no number): the running search is abandoned.
KV_DECLARE_EXCEPTION(ESearchError, Exception)

class TSearch;
class TSearchList;

// How a kind matches and writes its text.
enum class TSearchFamily : std::uint8_t {
    sfInterval, sfLines, sfAmount, sfArea, sfLength, sfVolume, sfPercentage, sfOnOff, sfObject, sfMethod,
    sfProgram, sfSupervisors, sfPrimaryWorkPlan, sfPrimaryTeam, sfWorkState, sfLevelType
};

// One row of the kind table.
struct TSearchKind {
    int Position;
    const char *ClassName;   // what profiles store
    const char *DisplayName; // resource text; also the add list's key
    TSearchFamily Family;
    QString (*Text)(TLevel &) = nullptr;  // interval, lines, program and supervisor kinds
    double (*Number)(TLevel &) = nullptr; // amount kinds, in square metres, metres, cubic metres or as stored
    bool (*State)(TLevel &) = nullptr;    // on/off kinds
    // Object kinds; method and primary kinds read their period type.
    TBaseObject *(*Object)(TLevel &, TPeriodType) = nullptr;
    bool ShownUnit = false; // areas, lengths and the volume compared in the unit the user enters
    const char *OnText = nullptr, *OffText = nullptr;
    TPeriodType Period = TPeriodType::ptPeriod1; // the period of the unassigned-work and primary kinds
    const char *From = nullptr, *To = nullptr;   // bounds at creation (furnish and hygienic level)
};

// The 167 kinds in factory order (Position equals the index).
std::span<const TSearchKind> SearchKinds();
inline constexpr int SearchKindCount = 167;
// The kind of that class name (case-insensitive); nullptr when none.
const TSearchKind *FindSearchKind(const QString &ClassName);
// The class of a kind (its table entry chained to its family's); every one is registered while the
// library is loaded.
const TClassInfo &SearchKindClass(const TSearchKind &Kind);
// A new criterion of the kind; the caller owns it.
std::unique_ptr<TSearch> CreateSearch(const TSearchKind &Kind);

// A criterion's editing frame as the criterion sees it: values by property name. FrameValue answers
// an invalid variant for a property the frame has no control for.
class ISearchFrame {
public:
    virtual ~ISearchFrame() = default;
    virtual QVariant FrameValue(const QString &Property) const = 0;
    virtual void SetFrameValue(const QString &Property, const QVariant &Value) = 0;
};
// Makes the frame of a criterion (the search window's frames); none until the window installs it.
using TSearchFrameFactory = std::function<std::unique_ptr<ISearchFrame>(TSearch &)>;
void SetSearchFrameFactory(TSearchFrameFactory Factory);

// A streamed component with a name and no children, so that profiles name every criterion.
class TSearch : public TObject, public IStreamedComponent {
public:
    static const TClassInfo &StaticClassInfo();
    // The kind's own class, so that the writer names it.
    const TClassInfo *ClassType() const final { return m_class; }

    explicit TSearch(const TSearchKind &Kind);
    ~TSearch() override;
    TSearch(const TSearch &) = delete;
    TSearch &operator=(const TSearch &) = delete;

    const TSearchKind &Kind() const { return m_kind; }
    // True when the level meets the criterion; false for no level. Raises ESearchError when the
    // condition cannot be compared.
    virtual bool Matches(TLevel *Level) const = 0;
    QString GetDisplayName() const;
    virtual QString GetCriteriaAsText() const = 0;
    // Display name, ": ", criteria text.
    QString GetFilterTotalAsText() const;

    // A search run tests every candidate with the values the criterion had when the run began,
    // read once from the frame or the fields: nothing can change them while a search runs, since
    // no event loop runs then. EndRun goes back to reading the live values.
    virtual void BeginRun() {}
    virtual void EndRun() {}

    // The frame, made on first use through the installed factory; nullptr without one.
    ISearchFrame *GetFrame();
    ISearchFrame *Frame() const { return m_frame.get(); }

    QString GetComponentName() const override { return m_name; }
    int GetChildCount() const override { return 0; }
    const TObject &GetChild(int) const override { return *this; }
    TObject *ReadChild(const TClassInfo &, const QString &) override { return nullptr; }
    void ClearChildren() override {}
    void SetComponentName(const QString &Name) { m_name = Name; }
    TSearchList *List() const { return m_list; }
    void SetList(TSearchList *List) { m_list = List; }
    bool GetSelected() const { return m_selected; }
    // Keeps the list's count of selected criteria.
    void SetSelected(bool Value);
    bool GetAdded() const { return live(QStringLiteral("Added"), m_added).toBool(); }
    void SetAdded(bool Value) { store(QStringLiteral("Added"), m_added, Value); }

protected:
    // The frame's value while there is a frame that shows it, else the field.
    QVariant live(const QString &Property, const QVariant &Field) const;
    template <typename T> void store(const QString &Property, T &Field, const T &Value)
    {
        Field = Value;
        if (m_frame)
            m_frame->SetFrameValue(Property, QVariant::fromValue(Value));
    }
    // Fills a new frame from the fields.
    virtual void FillFrame(ISearchFrame &Frame) const;

private:
    const TSearchKind &m_kind;
    const TClassInfo *m_class;
    QString m_name;
    TSearchList *m_list = nullptr;
    bool m_selected = false;
    bool m_added = true;
    std::unique_ptr<ISearchFrame> m_frame;
};

// From / To bounds and Between (false: "Outside (not between)").
class TSearchInterval : public TSearch {
public:
    static const TClassInfo &StaticClassInfo();
    explicit TSearchInterval(const TSearchKind &Kind);

    bool Matches(TLevel *Level) const override;
    QString GetCriteriaAsText() const override;
    // The compared value as text.
    virtual QString GetValue(TLevel &Level) const;

    QString GetFromValue() const { return live(QStringLiteral("FromValue"), m_from).toString(); }
    void SetFromValue(const QString &Value) { store(QStringLiteral("FromValue"), m_from, Value); }
    QString GetToValue() const { return live(QStringLiteral("ToValue"), m_to).toString(); }
    void SetToValue(const QString &Value) { store(QStringLiteral("ToValue"), m_to, Value); }
    bool GetBetween() const { return live(QStringLiteral("Between"), m_between).toBool(); }
    void SetBetween(bool Value) { store(QStringLiteral("Between"), m_between, Value); }

    void BeginRun() override { m_run = bounds(); }
    void EndRun() override { m_run.reset(); }

protected:
    struct TBounds {
        QString From, To;
        bool Between;
    };
    // The run's bounds while a run lasts, else the live ones.
    TBounds bounds() const { return m_run ? *m_run : TBounds{GetFromValue(), GetToValue(), GetBetween()}; }
    void FillFrame(ISearchFrame &Frame) const override;
    // The contains rule of a From with "*" (every "*" removed).
    static bool containsRule(const QString &From, const QString &Value);
    // From <= Value <= To by CompareTextEx.
    static bool rangeRule(const QString &From, const QString &To, const QString &Value);

private:
    QString m_from, m_to;
    bool m_between = true;
    std::optional<TBounds> m_run;
};

// Values of several lines (CR LF): a single From finds one whole line.
class TSearchIntervalStrings : public TSearchInterval {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchInterval::TSearchInterval;
    bool Matches(TLevel *Level) const override;
};

// Numbers between From and To, both read in the user's number format.
class TSearchAmountUnit : public TSearchInterval {
public:
    static const TClassInfo &StaticClassInfo();
    explicit TSearchAmountUnit(const TSearchKind &Kind);
    bool Matches(TLevel *Level) const override;
    QString GetCriteriaAsText() const override;
    QString GetValue(TLevel &Level) const override;
    // The compared number (in the shown unit where the kind says so).
    double GetNumber(TLevel &Level) const;

    void BeginRun() override;
    void EndRun() override;

protected:
    // What follows the amount text (" m2", " %"); empty here.
    virtual QString unitSuffix() const { return {}; }

private:
    // The bounds read as numbers; Numbers false when one of them is none.
    struct TNumbers {
        double From = 0, To = 0;
        bool Numbers = false, Between = true;
    };
    TNumbers numbers() const;
    std::optional<TNumbers> m_runNumbers;
};

class TSearchArea : public TSearchAmountUnit {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchAmountUnit::TSearchAmountUnit;

protected:
    QString unitSuffix() const override;
};

class TSearchLengthUnit : public TSearchAmountUnit {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchAmountUnit::TSearchAmountUnit;

protected:
    QString unitSuffix() const override;
};

class TSearchVolumeUnit : public TSearchAmountUnit {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchAmountUnit::TSearchAmountUnit;
};

class TSearchPercentageUnit : public TSearchAmountUnit {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchAmountUnit::TSearchAmountUnit;

protected:
    QString unitSuffix() const override { return QStringLiteral(" %"); }
};

// A state that is on or off; Marked is the state searched for.
class TSearchBoolean : public TSearch {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearch::TSearch;
    bool Matches(TLevel *Level) const override;
    QString GetCriteriaAsText() const override;
    QString GetOnText() const;
    QString GetOffText() const;
    bool GetState(TLevel &Level) const { return Kind().State(Level); }
    bool GetMarked() const { return live(QStringLiteral("Marked"), m_marked).toBool(); }
    void SetMarked(bool Value) { store(QStringLiteral("Marked"), m_marked, Value); }

protected:
    void FillFrame(ISearchFrame &Frame) const override;

private:
    bool m_marked = false;
};

// A related object by user ID: ObjectIDs holds the chosen user IDs separated by ";".
class TSearchObject : public TSearch {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearch::TSearch;
    bool Matches(TLevel *Level) const override;
    QString GetCriteriaAsText() const override;
    // The related object; nullptr when none (and always for the program and supervisor kinds).
    virtual TBaseObject *GetObject(TLevel &Level) const;
    // The object's user ID, or the kind's text; empty when none.
    QString GetValue(TLevel &Level) const;
    // The pick list's entries for the candidate levels, in order of first appearance: "UserID, Text"
    // with its object (or the bare code or ID), each text once. Strings gets what it lacks.
    void FillList(const std::vector<TLevel *> &Candidates, std::vector<std::pair<QString, TBaseObject *>> &Strings) const;

    // Several IDs come back wrapped in ";" (A;B as ;A;B;).
    QString GetObjectIDs() const;
    // Stores the IDs without leading and trailing ";", so that a loaded profile saved again
    // writes the same text.
    void SetObjectIDs(const QString &Value);

    void BeginRun() override { m_runIDs = GetObjectIDs(); }
    void EndRun() override { m_runIDs.reset(); }

protected:
    void FillFrame(ISearchFrame &Frame) const override;

private:
    QString m_objectIDs;
    std::optional<QString> m_runIDs;
};

// A method of the level's floor relation in the criterion's period.
class TSearchMethod : public TSearchObject {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchObject::TSearchObject;
    TBaseObject *GetObject(TLevel &Level) const override;
    TPeriodType GetPeriodType() const;
    void SetPeriodType(TPeriodType Value);

protected:
    void FillFrame(ISearchFrame &Frame) const override;

private:
    TPeriodType m_periodType = TPeriodType::ptPeriod1;
};

class TSearchWorkstate : public TSearch {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearch::TSearch;
    bool Matches(TLevel *Level) const override;
    QString GetCriteriaAsText() const override;
    TWorkState GetWorkstate() const;
    void SetWorkstate(TWorkState Value);

protected:
    void FillFrame(ISearchFrame &Frame) const override;

private:
    TWorkState m_workstate = TWorkState::wsNone;
};

// The level's type among the ticked ones; none ticked matches no level.
class TSearchLevelType : public TSearchInterval {
public:
    static const TClassInfo &StaticClassInfo();
    using TSearchInterval::TSearchInterval;
    bool Matches(TLevel *Level) const override;
    // The ticked level types' captions joined by ", ".
    QString GetCriteriaAsText() const override;
    TLevelTypeSet GetLevelTypes() const;
    void SetLevelTypes(TLevelTypeSet Value);

protected:
    void FillFrame(ISearchFrame &Frame) const override;

private:
    TLevelTypeSet m_levelTypes;
};

// The work team that does most of a level's work in those periods and that plan type: the one with
// the largest represented time, else the largest amount; the earlier on a tie; nullptr when none.
TBaseObject *FindPrimaryTeam(TLevel &Level, TPeriodTypes PeriodTypes, TPlanType PlanType);

} // namespace kv::search
