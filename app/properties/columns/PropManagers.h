#pragma once
// Property columns: domain objects shown as the rows of a grid and edited there. A manager owns its
// columns; each column renders one property of a row object as text, offers its choices, writes an
// edited value back and tells whether the write calls for a recalculation. The manager keeps which
// columns are shown, in which order and how wide, and stores that layout as one string under the
// current user's program key, in a value named after the manager:
//
//   Caption ":" LayoutTag ":" Width ";"   (repeated, in position order; only shown columns)
//
// Formatting of times, costs, areas, lengths and volumes and the conversion of entered areas and lengths
// go through the manager's hooks only, so the host decides the units (the level list binds them to
// the time-format module); without hooks the defaults below apply.
//
// Written values are QVariants: a text, or a choice entry's object as a TChoiceRef.
//
// OWNERSHIP: a manager owns its columns and its pending cell; a column owns its choice list (not
// the objects attached to the entries, which belong to their domain lists). Row objects belong to
// the domain; the pending cell holds its row through a free-notification link, so a row freed
// meanwhile leaves the cell empty.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <QMetaType>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {
class TLevel;
class TPDInterface;
}

namespace kv::props {

// Raised by a column that rejects a value; the message names the column and the text.
KV_DECLARE_EXCEPTION(EPropException, Exception)

// A choice entry's object as a written value (nullptr for the empty entry).
struct TChoiceRef {
    TBaseObject *Object = nullptr;
};

}

Q_DECLARE_METATYPE(kv::props::TChoiceRef)

namespace kv::props {

class TPropManager;

// A reference to a domain object that forgets it when the object goes: a free-notification
// partner of the object, made with new and held through TOwned. OnGone runs when the held object
// goes (not on Release).
class TObjectHold : public TBaseObject {
    KV_CLASS(TObjectHold)
public:
    TObjectHold();
    TBaseObject *Object() const { return m_object; }
    void Hold(TBaseObject *Object);
    void Release();
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    std::function<void()> OnGone;

protected:
    ~TObjectHold() override = default;

private:
    void forget(TBaseObject *Partner);
    TBaseObject *m_object = nullptr;
};

// The written value of a choice entry's object.
QVariant ChoiceValue(TBaseObject *Object);

// Empty for no object; else the UserID, then ", " and the Text when the Text is not empty.
QString ObjectDisplayText(const TBaseObject *Object);
// The part before the first comma, trimmed, when the text has a comma; else the text unchanged.
QString IdentifierPart(const QString &Text);
// A number typed in the user's locale: decimal separator, and group separators in their places
// ("1,234.50"); blanks around allowed. False for anything else.
bool TryParseNumber(const QString &Text, double &Value);
// The same for a whole number within the 32-bit range.
bool TryParseInteger(const QString &Text, std::int32_t &Value);

enum class TColumnAlignment : std::uint8_t { caLeft = 0, caRight = 1, caCenter = 2 };

// One property column. Descendants override GetText and SetValue; read-only ones set ReadOnly in
// their constructors and are never written.
class TColumn {
public:
    explicit TColumn(TPropManager &Manager);
    virtual ~TColumn();
    TColumn(const TColumn &) = delete;
    TColumn &operator=(const TColumn &) = delete;

    // The choice list, empty until a descendant or the manager's context fills it.
    virtual TStringList &GetChoices();
    // The text shown for a row object.
    virtual QString GetText(TBaseObject *Row) = 0;
    // Writes Value into the row object; true when the object changed. Raises EPropException for a
    // value the column cannot take (the object keeps its value).
    virtual bool SetValue(TBaseObject *Row, const QVariant &Value) = 0;
    // Caption, ": " and the shown text.
    virtual QString GetHint(TBaseObject *Row);
    // What editors call: SetValue, the result ignored here (recalculating columns ask for it).
    virtual void WriteValue(TBaseObject *Row, const QVariant &Value);

    bool IsShown() const { return m_placed || m_alwaysShown; }
    // Position := Value, Placed := Value > 0; neither sorts nor moves other columns.
    void SetPosition(int Value);
    // Appends one entry per object of List, in list order, showing ObjectDisplayText.
    void FillChoices(const TBaseList &List);
    // "#,##0.00".
    static QString FormatNumber(double Value);

    TPropManager &Manager() const { return m_manager; }
    int GetLayoutTag() const { return m_layoutTag; }
    void SetLayoutTag(int Value) { m_layoutTag = Value; }
    int GetWidth() const { return m_width; }
    void SetWidth(int Value) { m_width = Value; }
    const QString &GetCaption() const { return m_caption; }
    bool GetObjectValued() const { return m_objectValued; }
    void SetObjectValued(bool Value) { m_objectValued = Value; }
    bool GetReadOnly() const { return m_readOnly; }
    int GetPosition() const { return m_position; }
    bool GetPlaced() const { return m_placed; }
    void SetPlaced(bool Value) { m_placed = Value; }
    bool GetNumeric() const { return m_numeric; }
    void SetNumeric(bool Value) { m_numeric = Value; }
    bool GetAlwaysShown() const { return m_alwaysShown; }
    TColumnAlignment GetAlignment() const { return m_alignment; }
    const QString &GetPropName() const { return m_propName; }
    TFieldInputType GetValueKind() const { return m_valueKind; }
    int GetIndex() const { return m_index; }
    TLevelPropertyGroupType GetGroup() const { return m_group; }
    TLevelPropertyDependencyType GetDependency() const { return m_dependency; }

protected:
    void SetReadOnly(bool Value) { m_readOnly = Value; }
    // EPropException "<caption>: '<text>' is not a valid number".
    [[noreturn]] void RejectNumber(const QVariant &Value) const;
    // Value as a real (a number, or a text TryParseNumber reads); raises through RejectNumber.
    double NumberOf(const QVariant &Value) const;
    // Value as a whole number in [Min, Max]; raises through RejectNumber.
    std::int32_t IntegerOf(const QVariant &Value, std::int32_t Min, std::int32_t Max) const;
    // The row as a level; nullptr for no row or another class.
    static TLevel *LevelOf(TBaseObject *Row);
    // The row as a level; raises EPropException "Invalid class typecast" for anything else.
    static TLevel &LevelRow(TBaseObject *Row);
    // The domain facade.
    static TPDInterface &Domain();

private:
    friend class TPropManager;
    friend class TColumnList;

    TPropManager &m_manager;
    int m_layoutTag = 0;
    int m_width = 125;
    QString m_caption;
    std::unique_ptr<TStringList> m_choices;
    bool m_objectValued = false;
    bool m_readOnly = false;
    int m_position = 0;
    bool m_placed = false;
    bool m_numeric = false;
    bool m_alwaysShown = false;
    TColumnAlignment m_alignment = TColumnAlignment::caLeft;
    QString m_propName;
    TFieldInputType m_valueKind = TFieldInputType::fitUnknown;
    int m_index = 0;
    TLevelPropertyGroupType m_group = TLevelPropertyGroupType::lpgtNone;
    TLevelPropertyDependencyType m_dependency = TLevelPropertyDependencyType::lpdtNone;
};

// A column whose changed write asks its manager for a recalculation (when Recalc is set).
class TRecalcColumn : public TColumn {
public:
    explicit TRecalcColumn(TPropManager &Manager) : TColumn(Manager) {}
    void WriteValue(TBaseObject *Row, const QVariant &Value) override;
    bool GetRecalc() const { return m_recalc; }
    void SetRecalc(bool Value) { m_recalc = Value; }

private:
    bool m_recalc = true;
};

// A column of a family whose members differ only in what they pass their family's constructor:
// Args follow the manager, so a member is one line, TFixedColumn<TFamilyColumn, A, B>, under the
// name the catalogue and the stored layouts know.
template <typename Family, auto... Args> class TFixedColumn : public Family {
public:
    explicit TFixedColumn(TPropManager &Manager) : Family(Manager, Args...) {}
};

// A column whose value is an object chosen from its choices.
class TObjectColumn : public TRecalcColumn {
public:
    explicit TObjectColumn(TPropManager &Manager);

    // The object Value stands for: a choice entry's object as it is, nullptr for the empty entry or
    // an empty text; a typed text is looked up by its identifier part among the candidates of Class
    // (any class when nullptr). Raises EPropException naming an identifier that no candidate has.
    TBaseObject *ResolveObject(const TClassInfo *Class, const QVariant &Value);
    // The same, a typed text looked up among the row's candidates in Candidates (nullptr: none
    // known, so every identifier is refused).
    TBaseObject *ResolveObject(const TClassInfo *Class, const QVariant &Value, TBaseList *Candidates);
    // True when both are the same object, or First has an empty UserID and Second is nullptr.
    static bool SameObject(const TBaseObject *First, const TBaseObject *Second);

protected:
    // The candidate of Class with that UserID; nullptr when none. Here: the choices' objects; a
    // column that offers the entries of a list it names looks there.
    virtual TBaseObject *FindCandidate(const TClassInfo *Class, const QString &UserID);
};

// The identifier (UserID) column.
class TIDColumn : public TColumn {
public:
    using TColumn::TColumn;
    QString GetText(TBaseObject *Row) override;
    // Raises EPropException "User index exists!" when another object of the row's list has that
    // identifier; false for an empty or unchanged identifier.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    // Raises when another object of Row's list has UserID.
    void CheckUnique(TBaseObject *Row, const QString &UserID);
};

// The name column: the level's displayed text; the hint shows the stored text.
class TNameColumn : public TColumn {
public:
    using TColumn::TColumn;
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    QString GetHint(TBaseObject *Row) override;
};

// The manager's columns, owned; in registration order until first sorted, then in CompareColumns
// order after every change of positions.
class TColumnList {
public:
    int Count() const { return int(m_items.size()); }
    TColumn *Items(int Index) const { return m_items[std::size_t(Index)].get(); }
    void Add(std::unique_ptr<TColumn> Column) { m_items.push_back(std::move(Column)); }
    // First column in list order at Position; nullptr when none.
    TColumn *FindByPosition(int Position) const;
    // A grid column dragged from position From to To: the columns between shift by one.
    void MoveColumn(int From, int To);
    // One more than the highest position of a shown column (1 when none is shown).
    int NextPosition() const;
    // Takes Column out of the layout; the shown positions close up behind it.
    void RemoveFromLayout(TColumn *Column);
    // Shown columns by position, then hidden ones by caption (ordinal).
    void Sort();
    // The first column in list order with exactly that property name; nullptr when none has it.
    TColumn *FindByPropName(const QString &PropName) const;
    // The display title of the column of PropName; empty when no column has it.
    QString CaptionOfPropName(const QString &PropName) const;
    // The property name of the column titled Caption; empty when no column has it.
    QString PropNameOfCaption(const QString &Caption) const;
    // The columns in the order they were registered in, whatever order a layout gave the list.
    std::vector<TColumn *> InRegistrationOrder() const;
    // The CompareColumns order: negative when A sorts first.
    static int CompareColumns(const TColumn &A, const TColumn &B);
    // The captions of the shown columns, in list order.
    QStringList GetShownCaptions() const;
    // Each shown column's text for Level, in list order.
    QStringList GetShownTexts(TBaseObject *Level) const;

private:
    std::vector<std::unique_ptr<TColumn>> m_items;
};

// The pending edit of one cell: committed (without recalculation) when the next edit starts or the
// manager goes. The row is held through a TObjectHold; when the row is freed first the cell is
// cleared and commits nothing.
class TCell {
public:
    explicit TCell(TPropManager &Manager);
    ~TCell();
    TCell(const TCell &) = delete;
    TCell &operator=(const TCell &) = delete;

    // Records a pending edit (replacing one not yet committed without writing it).
    void Set(TBaseObject *Row, TColumn *Column, const QString &Text);
    // Writes the pending text through the column's SetValue when row and column are set; clears
    // the record in any case. An EPropException of the column passes to the caller.
    void Commit();
    void Clear();
    TBaseObject *Row() const;
    TColumn *Column() const { return m_column; }
    const QString &Text() const { return m_text; }

private:
    TPropManager &m_manager;
    TOwned<TObjectHold> m_link;
    QString m_text;
    TColumn *m_column = nullptr;
};

// The manager: columns, layout, hooks. A concrete manager supplies RegisterColumns and SetContext
// and is made through Create, which registers the columns and loads the stored layout.
class TPropManager {
public:
    virtual ~TPropManager();
    TPropManager(const TPropManager &) = delete;
    TPropManager &operator=(const TPropManager &) = delete;

    // A manager of class M (constructed from Args), its columns registered and the layout stored
    // under LayoutName loaded (the default layout when none is stored). An empty name addresses
    // the key's unnamed value.
    template <typename M, typename... A>
    static std::unique_ptr<M> Create(const QString &LayoutName, bool IncludeReadOnly, A &&...Args)
    {
        auto manager = std::make_unique<M>(std::forward<A>(Args)...);
        manager->setUp(LayoutName, IncludeReadOnly);
        return manager;
    }

    // Registers the manager's columns.
    virtual void RegisterColumns() = 0;
    // What is being shown (a list or an object), for context-dependent choice lists.
    virtual void SetContext(TObject *Context) = 0;

    // Registers a column of class C; nullptr (nothing registered) for a read-only column when
    // IncludeReadOnly is not set.
    template <typename C>
    C *RegisterColumn(const QString &Caption, TColumnAlignment Alignment, TLevelPropertyGroupType Group,
                      TLevelPropertyDependencyType Dependency, const QString &PropName, bool AlwaysShown)
    {
        return static_cast<C *>(registerColumn(std::make_unique<C>(*this), Caption, Alignment, Group, Dependency,
                                               PropName, TFieldInputType::fitUnknown, AlwaysShown));
    }
    template <typename C>
    C *RegisterColumn(const QString &Caption, TColumnAlignment Alignment, TLevelPropertyGroupType Group,
                      TLevelPropertyDependencyType Dependency, const QString &PropName, TFieldInputType ValueKind,
                      bool AlwaysShown)
    {
        return static_cast<C *>(registerColumn(std::make_unique<C>(*this), Caption, Alignment, Group, Dependency,
                                               PropName, ValueKind, AlwaysShown));
    }
    // First column in list order with exactly that caption; nullptr when none.
    TColumn *FindColumn(const QString &Caption) const;

    // --- Layout --------------------------------------------------------------------------------
    // The shown columns as layout entries, in position order (sorts the list).
    QString LayoutText();
    // Places the columns the entries name, in entry order; leaves unnamed columns as they are.
    void ApplyLayout(const QString &Text);
    // The identifier column at width 50 and position 1, the name column at width 100 and position 2.
    void DefaultLayout();
    // Clears Placed of every column (positions, widths and AlwaysShown stay).
    void HideAll();
    // Hides all, then applies the stored value of that name (nothing for a missing or empty one).
    void LoadNamedLayout(const QString &ValueName);
    // Writes the layout under that name; nothing when the key cannot be opened.
    void SaveNamedLayout(const QString &ValueName);
    void SaveLayout() { SaveNamedLayout(m_layoutName); }
    // The stored layout under LayoutName, or the default when none is stored.
    void LoadLayout();

    // --- Hooks and their defaults -------------------------------------------------------------
    // Shows the busy cursor while OnRecalc runs for Row with kind 1.
    void RequestRecalc(TBaseObject *Row);
    // OnFormatTime, else hours from centiminutes as "0.000".
    QString FormatTime(int PeriodKind, double Value) const;
    // OnFormatCost, else "0.0000".
    QString FormatCost(int PeriodKind, double Value) const;
    // OnFormatArea / OnFormatLength, else "0.00".
    QString FormatArea(double Value) const;
    QString FormatLength(double Value) const;
    // OnFormatVolume (cubic metres in), else "0.00".
    QString FormatVolume(double Value) const;
    // The hooks, else the value unchanged.
    double AreaFromShownUnit(double Value) const;
    double LengthFromShownUnit(double Value) const;

    std::function<void(TBaseObject *Row, int Kind)> OnRecalc;
    std::function<QString(int PeriodKind, double Value)> OnFormatTime;
    std::function<QString(int PeriodKind, double Value)> OnFormatCost;
    std::function<QString(double Value)> OnFormatArea;
    std::function<QString(double Value)> OnFormatLength;
    std::function<QString(double Value)> OnFormatVolume;
    std::function<double(double Value)> OnLengthFromShownUnit;
    std::function<double(double Value)> OnAreaFromShownUnit;
    // When set, replace LayoutText when a layout is saved / ApplyLayout when a stored one is loaded.
    std::function<QString()> OnGetLayout;
    std::function<void(const QString &Text)> OnSetLayout;
    // Installs Handler as OnSetLayout; a handler given re-reads the manager's own stored layout
    // and applies it with the handler (an empty text when none is stored).
    void SetApplyProfileHandler(std::function<void(const QString &Text)> Handler);

    TCell &Cell() { return m_cell; }
    TColumnList &Columns() { return m_columns; }
    const TColumnList &Columns() const { return m_columns; }
    const QString &LayoutName() const { return m_layoutName; }
    bool IncludeReadOnly() const { return m_includeReadOnly; }
    // The host form's problem-domain component (not owned); the framework does not use it.
    void SetProblemDomain(TObject *ProblemDomain) { m_problemDomain = ProblemDomain; }
    TObject *ProblemDomain() const { return m_problemDomain; }

    // The captions of the identifier and name columns ("_list_ID", "_list_Name").
    static QString IDCaption();
    static QString NameCaption();

protected:
    TPropManager();
    // Registers a made column; nullptr (nothing registered) for a read-only one when
    // IncludeReadOnly is not set.
    TColumn *registerColumn(std::unique_ptr<TColumn> Column, const QString &Caption, TColumnAlignment Alignment,
                            TLevelPropertyGroupType Group, TLevelPropertyDependencyType Dependency,
                            const QString &PropName, TFieldInputType ValueKind, bool AlwaysShown);

private:
    void setUp(const QString &LayoutName, bool IncludeReadOnly);
    void applyStored(const QString &Text);

    TColumnList m_columns;
    TCell m_cell;
    QString m_layoutName;
    bool m_includeReadOnly = false;
    TObject *m_problemDomain = nullptr;
};

} // namespace kv::props
