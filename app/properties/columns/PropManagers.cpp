/*
 * Links domain objects to grid columns: a TColumn turns one property of a row into text and writes
 * edited values back, while TPropManager owns the columns, their layout and one pending cell edit.
 * Create runs setUp, which registers the columns and then applies the stored layout, because
 * layout entries are matched to columns by caption. Edits arrive through WriteValue, which may ask
 * for a recalculation, or through the cell, whose Commit does not. Layout changes alter the
 * columns' positions, and Sort turns those positions into list order. On destruction the manager
 * commits the pending edit first and then saves the layout to the registry.
 */
#include "app/properties/columns/PropManagers.h"

#include "domain/core/BaseLists.h"
#include "domain/core/ClassCast.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/RegistryHelpers.h"
#include "domain/levels/Levels.h"
#include "persistence/collector/CollectorRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <algorithm>

namespace kv::props {

namespace {

// Layout files come from other programs too: a width beyond this is taken as this.
constexpr int kMaxLayoutWidth = 4000;

// An integer field of a layout entry: 0 for junk and for what does not fit 32 bits.
int layoutInteger(const QString &Text)
{
    int value = 0;
    return TryStrToInt(Text, value) ? value : 0;
}

} // namespace

// --- TObjectHold ---------------------------------------------------------------------------------

KV_IMPLEMENT_CLASS(TObjectHold, TBaseObject, nullptr)

TObjectHold::TObjectHold() : TBaseObject(nullptr, -1)
{
    SetPersistent(false);
}

// Holding the same object again changes nothing, so one hold stands for one registration. Another
// object first ends the old registration; nullptr has the effect of Release.
void TObjectHold::Hold(TBaseObject *Object)
{
    if (Object == m_object)
        return;
    Release();
    m_object = Object;
    if (m_object)
        FreeNotification(m_object);
}

void TObjectHold::Release()
{
    if (m_object)
        RemoveFreeNotification(m_object);
    m_object = nullptr;
}

// Both Notification and DropReference end here, and one departing object may come through both.
// The second call finds m_object already empty and returns, so OnGone runs once per held object.
void TObjectHold::forget(TBaseObject *Partner)
{
    if (!Partner || Partner != m_object)
        return;
    // Emptied before OnGone runs, so the handler sees no object and may call Hold for a new one
    // without it being wiped afterwards.
    m_object = nullptr;
    if (OnGone)
        OnGone();
}

void TObjectHold::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove)
        forget(Partner);
    TBaseObject::Notification(Partner, Operation);
}

void TObjectHold::DropReference(TBaseObject *Partner)
{
    forget(Partner);
    TBaseObject::DropReference(Partner);
}

// --- Routines ------------------------------------------------------------------------------------

QVariant ChoiceValue(TBaseObject *Object)
{
    return QVariant::fromValue(TChoiceRef{Object});
}

// Identifier "10" with text "Saw" gives "10, Saw". IdentifierPart undoes this, which lets a picked
// or retyped choice text be resolved back to its object by identifier.
QString ObjectDisplayText(const TBaseObject *Object)
{
    if (!Object)
        return {};
    QString text = Object->GetUserID();
    const QString name = Object->GetText();
    if (!name.isEmpty())
        text += QStringLiteral(", ") + name;
    return text;
}

QString IdentifierPart(const QString &Text)
{
    const qsizetype comma = Text.indexOf(QLatin1Char(','));
    return comma < 0 ? Text : Text.left(comma).trimmed();
}

// Removes well-placed group separators, then leaves the conversion to TryStrToFloat. With "," for
// groups and "." for decimals, "1,234.50" splits into "1" and "234" before the point and becomes
// "1234.50"; "12,34" is refused because its second group has two digits.
bool TryParseNumber(const QString &Text, double &Value)
{
    const TFormatSettings &settings = FormatSettings();
    QString text = Text.trimmed();
    const QChar group = settings.ThousandSeparator;
    // When both separators are the same character it can only be read as the decimal one, so the
    // group check is skipped.
    if (group != settings.DecimalSeparator && text.contains(group)) {
        // Group separators count only where the shown numbers have them: every three digits left
        // of the decimal separator.
        qsizetype end = text.indexOf(settings.DecimalSeparator);
        // Without a decimal separator the whole part ends at the exponent: in "1,234E2" the groups
        // are checked up to the E, and "E2" is put back behind the joined digits.
        if (end < 0)
            end = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
        if (end < 0)
            end = text.size();
        const qsizetype signs = (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) ? 1 : 0;
        const QStringList groups = text.mid(signs, end - signs).split(group);
        for (int g = 0; g < groups.size(); ++g) {
            const QString &part = groups[g];
            // The first group may have one to three digits, the later ones exactly three. An empty
            // first group, as in ",234", therefore fails.
            const bool sized = g == 0 ? part.size() >= 1 && part.size() <= 3 : part.size() == 3;
            if (!sized || std::any_of(part.begin(), part.end(), [](QChar c) { return !c.isDigit(); }))
                return false;
        }
        // A group separator in the decimals or the exponent is refused, as in "1.234,5" with "."
        // for decimals.
        if (text.indexOf(group, end) >= 0)
            return false;
        text = text.left(signs) + groups.join(QString()) + text.mid(end);
    }
    return TryStrToFloat(text, Value);
}

// Reads the text as a real first, so "1,234.00" is accepted as 1234 while "1.5" is refused because
// truncation changes it. The negated range test also turns away NaN, which fails both comparisons.
// Value stays untouched on failure.
bool TryParseInteger(const QString &Text, std::int32_t &Value)
{
    double number = 0;
    // The range first: converting a number outside it is undefined.
    if (!TryParseNumber(Text, number) || !(number >= INT32_MIN && number <= INT32_MAX) || number != std::int32_t(number))
        return false;
    Value = std::int32_t(number);
    return true;
}

// --- TColumn -------------------------------------------------------------------------------------

TColumn::TColumn(TPropManager &Manager) : m_manager(Manager) {}

TColumn::~TColumn() = default;

// The list is made on first use and then kept, so the returned reference stays valid as long as
// the column does.
TStringList &TColumn::GetChoices()
{
    if (!m_choices)
        m_choices = std::make_unique<TStringList>();
    return *m_choices;
}

QString TColumn::GetHint(TBaseObject *Row)
{
    return m_caption + QStringLiteral(": ") + GetText(Row);
}

void TColumn::WriteValue(TBaseObject *Row, const QVariant &Value)
{
    SetValue(Row, Value);
}

void TColumn::SetPosition(int Value)
{
    m_position = Value;
    m_placed = Value > 0;
}

// Appends without clearing, so filling twice doubles the entries; a caller that refills must empty
// the list first. The attached object pointers are what FindCandidate later compares with a typed
// identifier.
void TColumn::FillChoices(const TBaseList &List)
{
    TStringList &choices = GetChoices();
    auto &list = const_cast<TBaseList &>(List);
    for (int i = 0; i < list.GetCount(); ++i) {
        TBaseObject *item = list.GetItem(i);
        choices.AddObject(ObjectDisplayText(item), item);
    }
}

QString TColumn::FormatNumber(double Value)
{
    return FormatFloat(QStringLiteral("#,##0.00"), Value);
}

void TColumn::RejectNumber(const QVariant &Value) const
{
    throw EPropException(ResourceString("%1: '%2' is not a valid number").arg(m_caption, Value.toString()));
}

// Numeric variants are taken directly, so the user's separators matter only for values that arrive
// as text.
double TColumn::NumberOf(const QVariant &Value) const
{
    if (Value.typeId() == QMetaType::Double || Value.typeId() == QMetaType::Int || Value.typeId() == QMetaType::LongLong)
        return Value.toDouble();
    double number = 0;
    if (!TryParseNumber(Value.toString(), number))
        RejectNumber(Value);
    return number;
}

// Whole-number variants are compared as 64-bit values before narrowing: 4294967297 is refused
// here, whereas a cast done first would turn it into 1 and pass the range test.
std::int32_t TColumn::IntegerOf(const QVariant &Value, std::int32_t Min, std::int32_t Max) const
{
    std::int32_t number = 0;
    if (Value.typeId() == QMetaType::Int || Value.typeId() == QMetaType::LongLong) {
        const qlonglong v = Value.toLongLong();
        if (v < Min || v > Max)
            RejectNumber(Value);
        return std::int32_t(v);
    }
    if (!TryParseInteger(Value.toString(), number) || number < Min || number > Max)
        RejectNumber(Value);
    return number;
}

TLevel *TColumn::LevelOf(TBaseObject *Row)
{
    return ClassCast<TLevel>(Row);
}

TLevel &TColumn::LevelRow(TBaseObject *Row)
{
    if (TLevel *level = LevelOf(Row))
        return *level;
    throw EPropException(ResourceString("Invalid class typecast"));
}

TPDInterface &TColumn::Domain()
{
    return *TPDList::GetInstance();
}

// The write comes first in the condition, so it happens even with Recalc off. A rejected value
// leaves by exception before any recalculation is requested, and an unchanged one requests none.
void TRecalcColumn::WriteValue(TBaseObject *Row, const QVariant &Value)
{
    if (SetValue(Row, Value) && m_recalc)
        Manager().RequestRecalc(Row);
}

// --- TObjectColumn -------------------------------------------------------------------------------

TObjectColumn::TObjectColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    SetObjectValued(true);
}

// Only typed text uses Candidates; a choice object goes to the other overload, which checks its
// class. The column's own choices are not searched for text here, and an entry of the wrong class
// is reported as unknown.
TBaseObject *TObjectColumn::ResolveObject(const TClassInfo *Class, const QVariant &Value, TBaseList *Candidates)
{
    if (Value.typeId() != QMetaType::QString)
        return ResolveObject(Class, Value);
    const QString id = IdentifierPart(Value.toString());
    // Blank text means "no object", and so does text such as ", Saw", whose identifier part is
    // empty.
    if (id.trimmed().isEmpty())
        return nullptr;
    TBaseObject *found = Candidates ? Candidates->GetItemByID(id) : nullptr;
    if (found && (!Class || found->ClassType()->InheritsFrom(Class)))
        return found;
    throw EPropException(ResourceString("%1: '%2' is not known").arg(GetCaption(), id));
}

// Three kinds of value are told apart: a choice object is checked for its class, a text is looked
// up through FindCandidate, and a value of another type counts as no object. A TChoiceRef holding
// nullptr passes the class check as the empty choice.
TBaseObject *TObjectColumn::ResolveObject(const TClassInfo *Class, const QVariant &Value)
{
    if (Value.metaType() == QMetaType::fromType<TChoiceRef>()) {
        TBaseObject *object = Value.value<TChoiceRef>().Object;
        if (object && Class && !object->ClassType()->InheritsFrom(Class))
            throw EPropException(ResourceString("%1: '%2' is not known").arg(GetCaption(), object->GetUserID()));
        return object;
    }
    if (Value.typeId() != QMetaType::QString)
        return nullptr;
    const QString id = IdentifierPart(Value.toString());
    if (id.trimmed().isEmpty())
        return nullptr;
    if (TBaseObject *found = FindCandidate(Class, id))
        return found;
    throw EPropException(ResourceString("%1: '%2' is not known").arg(GetCaption(), id));
}

// Fetches the choices through the virtual GetChoices, so a descendant's own list is searched too.
// Entries without an attached object are skipped, the comparison is case-sensitive, and the first
// match in choice order wins.
TBaseObject *TObjectColumn::FindCandidate(const TClassInfo *Class, const QString &UserID)
{
    const TStringList &choices = GetChoices();
    for (int i = 0; i < choices.Count(); ++i) {
        auto *object = dynamic_cast<TBaseObject *>(choices.Objects(i));
        if (object && object->GetUserID() == UserID && (!Class || object->ClassType()->InheritsFrom(Class)))
            return object;
    }
    return nullptr;
}

// The test is not symmetric: an object with an empty identifier as First equals nullptr as Second,
// but not the other way round. Pass the object that may be such a placeholder first.
bool TObjectColumn::SameObject(const TBaseObject *First, const TBaseObject *Second)
{
    return First == Second || (First && First->GetUserID().isEmpty() && !Second);
}

// --- Identifier and name -------------------------------------------------------------------------

QString TIDColumn::GetText(TBaseObject *Row)
{
    return Row ? Row->GetUserID() : QString();
}

void TIDColumn::CheckUnique(TBaseObject *Row, const QString &UserID)
{
    // A row without an owner list has no siblings to clash with.
    TBaseList *list = Row->GetOwnerList();
    if (!list)
        return;
    TBaseObject *other = list->GetItemByID(UserID);
    if (other && other != Row)
        throw EPropException(ResourceString("User index exists!"));
}

bool TIDColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    if (!Row)
        return false;
    const QString id = Value.toString();
    // Runs before the tests for an empty or unchanged identifier, so a clash raises even where
    // this method would otherwise just return false.
    CheckUnique(Row, id);
    if (id.isEmpty() || id == Row->GetUserID())
        return false;
    Row->SetUserID(id);
    return true;
}

QString TNameColumn::GetText(TBaseObject *Row)
{
    // Raises for a missing row or one that is not a level, unlike GetHint, which shows an empty
    // text for no row and accepts other domain objects.
    return LevelRow(Row).GetTextDisplayed();
}

QString TNameColumn::GetHint(TBaseObject *Row)
{
    return GetCaption() + QStringLiteral(": ") + (Row ? Row->GetText() : QString());
}

bool TNameColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    // Compares with the stored text, not the displayed one that GetText returns.
    if (!Row || Value.toString() == Row->GetText())
        return false;
    Row->SetText(Value.toString());
    return true;
}

// --- TColumnList ---------------------------------------------------------------------------------

TColumn *TColumnList::FindByPosition(int Position) const
{
    // Hidden columns are not skipped and may still carry an old position. In a sorted list the
    // shown columns come first, so a shown column at that position wins.
    for (const auto &column : m_items)
        if (column->m_position == Position)
            return column.get();
    return nullptr;
}

// With A, B, C, D at 1 to 4, moving 4 to 2 raises B and C to 3 and 4 and puts D at 2, giving A, D,
// B, C. Moving 2 to 4 lowers C and D to 2 and 3 and puts B at 4, giving A, C, D, B. The list must
// be sorted on entry, since both loops stop at the first shown column beyond the range.
void TColumnList::MoveColumn(int From, int To)
{
    // Looked up before the shifting, after which From may belong to another column.
    TColumn *moved = FindByPosition(From);
    // Only the shown columns take part: hidden ones keep their last position, which means nothing.
    if (To < From) {
        for (const auto &column : m_items) {
            if (!column->IsShown() || column->m_position < To)
                continue;
            if (column->m_position > From)
                break;
            ++column->m_position;
        }
    } else {
        for (const auto &column : m_items) {
            if (!column->IsShown() || column->m_position < From)
                continue;
            if (column->m_position > To)
                break;
            --column->m_position;
        }
    }
    // The loops shift the moved column along with the others; this assignment replaces that shift
    // with its target.
    if (moved)
        moved->m_position = To;
    Sort();
}

int TColumnList::NextPosition() const
{
    int highest = 0;
    for (const auto &column : m_items)
        if (column->IsShown())
            highest = std::max(highest, column->m_position);
    return highest + 1;
}

// With columns at 1, 2 and 3, removing the second brings the third to 2. The removed column keeps
// its old number, which no longer counts once it is hidden.
void TColumnList::RemoveFromLayout(TColumn *Column)
{
    Sort();
    for (const auto &column : m_items)
        if (column.get() != Column && column->m_position > Column->m_position)
            --column->m_position;
    Column->m_placed = false;
    Sort();
}

// Columns sharing a position compare as equal, and the stable sort then leaves them in their
// previous order.
int TColumnList::CompareColumns(const TColumn &A, const TColumn &B)
{
    if (A.IsShown() != B.IsShown())
        return A.IsShown() ? -1 : 1;
    if (A.IsShown())
        return A.m_position < B.m_position ? -1 : (A.m_position > B.m_position ? 1 : 0);
    return A.m_caption.compare(B.m_caption, Qt::CaseSensitive);
}

TColumn *TColumnList::FindByPropName(const QString &PropName) const
{
    // Columns may be registered with an empty property name; without this test an empty search
    // would return the first of those.
    if (PropName.isEmpty())
        return nullptr;
    for (const auto &column : m_items)
        if (column->GetPropName() == PropName)
            return column.get();
    return nullptr;
}

QString TColumnList::CaptionOfPropName(const QString &PropName) const
{
    const TColumn *column = FindByPropName(PropName);
    return column ? column->GetCaption() : QString();
}

QString TColumnList::PropNameOfCaption(const QString &Caption) const
{
    if (Caption.isEmpty())
        return {};
    for (const auto &column : m_items)
        if (column->GetCaption() == Caption)
            return column->GetPropName();
    return {};
}

// Sorts a copy of the pointers by the index given at registration, leaving the list itself in
// layout order. The columns stay owned by the list.
std::vector<TColumn *> TColumnList::InRegistrationOrder() const
{
    std::vector<TColumn *> columns;
    for (const auto &column : m_items)
        columns.push_back(column.get());
    std::stable_sort(columns.begin(), columns.end(), [](const TColumn *A, const TColumn *B) { return A->GetIndex() < B->GetIndex(); });
    return columns;
}

void TColumnList::Sort()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto &a, const auto &b) { return CompareColumns(*a, *b) < 0; });
}

QStringList TColumnList::GetShownCaptions() const
{
    QStringList captions;
    for (const auto &column : m_items)
        if (column->IsShown())
            captions.append(column->GetCaption());
    return captions;
}

// Walks the columns as GetShownCaptions does, so texts and captions match by index as long as the
// list is not sorted between the two calls.
QStringList TColumnList::GetShownTexts(TBaseObject *Level) const
{
    QStringList texts;
    for (const auto &column : m_items)
        if (column->IsShown())
            texts.append(column->GetText(Level));
    return texts;
}

// --- TCell ---------------------------------------------------------------------------------------

TCell::TCell(TPropManager &Manager) : m_manager(Manager), m_link(new TObjectHold) {}

TCell::~TCell() = default;

void TCell::Set(TBaseObject *Row, TColumn *Column, const QString &Text)
{
    m_link->Hold(Row);
    m_column = Column;
    m_text = Text;
}

TBaseObject *TCell::Row() const
{
    return m_link->Object();
}

void TCell::Clear()
{
    m_link->Release();
    m_column = nullptr;
    m_text.clear();
}

// The record is copied and cleared before the write, so a rejected value is not tried again by the
// destructor and a nested call finds an empty cell. Calling SetValue instead of WriteValue is what
// keeps recalculation out.
void TCell::Commit()
{
    TBaseObject *row = m_link->Object();
    TColumn *column = m_column;
    const QString text = m_text;
    Clear();
    // The row is nullptr if it was freed since Set, because the link forgot it; the text is then
    // dropped.
    if (row && column)
        column->SetValue(row, QVariant(text));
}

// --- TPropManager --------------------------------------------------------------------------------

TPropManager::TPropManager() : m_cell(*this) {}

// The two steps are guarded separately, so a rejected edit does not prevent the layout from being
// saved. Saving may call OnGetLayout, so whatever that hook captures must outlive the manager.
TPropManager::~TPropManager()
{
    // A destructor cannot report: a pending value the column rejects, or a registry that cannot
    // be written, is dropped.
    try {
        m_cell.Commit();
    } catch (const Exception &) {
    }
    try {
        SaveLayout();
    } catch (const Exception &) {
    }
}

// Runs after construction because RegisterColumns is pure virtual and cannot be reached from the
// base constructor. The order matters: registerColumn reads the read-only flag, and LoadLayout
// needs both the columns and the name.
void TPropManager::setUp(const QString &LayoutName, bool IncludeReadOnly)
{
    m_includeReadOnly = IncludeReadOnly;
    RegisterColumns();
    m_layoutName = LayoutName;
    LoadLayout();
}

TColumn *TPropManager::registerColumn(std::unique_ptr<TColumn> Column, const QString &Caption,
                                      TColumnAlignment Alignment, TLevelPropertyGroupType Group,
                                      TLevelPropertyDependencyType Dependency, const QString &PropName,
                                      TFieldInputType ValueKind, bool AlwaysShown)
{
    // The refused column is destroyed on return, so callers must test the result before setting it
    // up further.
    if (Column->GetReadOnly() && !m_includeReadOnly)
        return nullptr;
    Column->m_caption = Caption;
    Column->m_propName = PropName;
    Column->m_alwaysShown = AlwaysShown;
    Column->m_alignment = Alignment;
    Column->m_group = Group;
    Column->m_dependency = Dependency;
    Column->m_valueKind = ValueKind;
    // Taken before the column is added, so indexes start at 0 and follow registration order.
    // Columns are hidden but not removed from the list, which keeps the indexes unique.
    Column->m_index = m_columns.Count();
    TColumn *column = Column.get();
    m_columns.Add(std::move(Column));
    return column;
}

TColumn *TPropManager::FindColumn(const QString &Caption) const
{
    for (int i = 0; i < m_columns.Count(); ++i)
        if (m_columns.Items(i)->GetCaption() == Caption)
            return m_columns.Items(i);
    return nullptr;
}

QString TPropManager::IDCaption()
{
    return ResourceString("_list_ID");
}

QString TPropManager::NameCaption()
{
    return ResourceString("_list_Name");
}

// An identifier column captioned "ID" at width 50 and a name column captioned "Name" at width 100,
// both with tag 0, give "ID:0:50;Name:0:100;". With no column shown the text is empty.
QString TPropManager::LayoutText()
{
    m_columns.Sort();
    QString text;
    for (int i = 0; i < m_columns.Count(); ++i) {
        const TColumn *column = m_columns.Items(i);
        if (column->IsShown())
            text += QStringLiteral("%1:%2:%3;").arg(column->GetCaption()).arg(column->GetLayoutTag()).arg(column->GetWidth());
    }
    return text;
}

// For "ID:0:50;Name:100;" the first entry gives ID position 1, tag 0 and width 50; the second has
// a single number, read as the width, and gives Name position 2 with tag 0. Text after the last
// semicolon is ignored. If a caption occurs twice, the later entry decides.
void TPropManager::ApplyLayout(const QString &Text)
{
    int found = 0;
    qsizetype start = 0;
    for (qsizetype end = Text.indexOf(QLatin1Char(';')); end >= 0; start = end + 1, end = Text.indexOf(QLatin1Char(';'), start)) {
        const QString entry = Text.mid(start, end - start);
        const qsizetype first = entry.indexOf(QLatin1Char(':'));
        const QString caption = first < 0 ? QString() : entry.left(first);
        // The first registered column of that caption, wherever sorting has put it.
        TColumn *column = nullptr;
        for (int i = 0; i < m_columns.Count(); ++i) {
            TColumn *candidate = m_columns.Items(i);
            if (candidate->GetCaption() == caption && (!column || candidate->GetIndex() < column->GetIndex()))
                column = candidate;
        }
        // An unknown caption uses up no position, so the columns that are found stay numbered
        // without gaps.
        if (!column)
            continue;
        column->SetPosition(++found);
        int tag = 0;
        int width = 0;
        if (first >= 0) {
            const qsizetype second = entry.indexOf(QLatin1Char(':'), first + 1);
            if (second < 0) {
                width = layoutInteger(entry.mid(first + 1));
            } else {
                tag = layoutInteger(entry.mid(first + 1, second - first - 1));
                width = layoutInteger(entry.mid(second + 1));
            }
        }
        column->SetLayoutTag(tag);
        // Negative widths become 0, and 9999 becomes 4000.
        column->SetWidth(std::clamp(width, 0, kMaxLayoutWidth));
    }
    m_columns.Sort();
}

// A missing column is skipped and the other keeps its fixed position. The list is not sorted here,
// unlike in ApplyLayout.
void TPropManager::DefaultLayout()
{
    if (TColumn *id = FindColumn(IDCaption())) {
        id->SetWidth(50);
        id->SetPosition(1);
    }
    if (TColumn *name = FindColumn(NameCaption())) {
        name->SetWidth(100);
        name->SetPosition(2);
    }
}

void TPropManager::HideAll()
{
    for (int i = 0; i < m_columns.Count(); ++i)
        m_columns.Items(i)->SetPlaced(false);
}

namespace {

// The stored text of ValueName; empty when the key cannot be opened or the value is missing.
QString readLayout(const QString &ValueName)
{
    try {
        TRegistry registry;
        registry.SetRootKey(RegRootKeyCurrentUser());
        if (registry.OpenKey(regkeys::Base, true) && registry.ValueExists(ValueName))
            return registry.ReadString(ValueName);
    } catch (const Exception &) {
    }
    return {};
}

} // namespace

// A handler replaces ApplyLayout completely, so it must place the columns itself or call
// ApplyLayout.
void TPropManager::applyStored(const QString &Text)
{
    if (OnSetLayout)
        OnSetLayout(Text);
    else
        ApplyLayout(Text);
}

// An empty stored text counts as none, so a layout saved with no column shown comes back as the
// default one.
void TPropManager::LoadLayout()
{
    const QString text = readLayout(m_layoutName);
    if (text.isEmpty())
        DefaultLayout();
    else
        applyStored(text);
}

// Needed because setUp has already loaded the layout before a host can set a handler on the
// finished manager. Unlike LoadLayout, this passes an empty text on to the handler instead of
// applying the default. An empty Handler uninstalls the old one and leaves the layout as it is.
void TPropManager::SetApplyProfileHandler(std::function<void(const QString &Text)> Handler)
{
    OnSetLayout = std::move(Handler);
    if (!OnSetLayout)
        return;
    OnSetLayout(readLayout(m_layoutName));
}

// Hiding comes first because ApplyLayout leaves unnamed columns placed, which would mix the old
// layout into the new one. There is no fallback to the default: with nothing stored, only the
// always-shown columns remain.
void TPropManager::LoadNamedLayout(const QString &ValueName)
{
    HideAll();
    const QString text = readLayout(ValueName);
    if (!text.isEmpty())
        applyStored(text);
}

// The manager's own layout name does not change, so its destructor still saves under that one.
// Registry exceptions reach the caller here; only the destructor swallows them.
void TPropManager::SaveNamedLayout(const QString &ValueName)
{
    TRegistry registry;
    registry.SetRootKey(RegRootKeyCurrentUser());
    if (!registry.OpenKey(regkeys::Base, true))
        return;
    registry.WriteString(ValueName, OnGetLayout ? OnGetLayout() : LayoutText());
}

// --- Hooks ---------------------------------------------------------------------------------------

void TPropManager::RequestRecalc(TBaseObject *Row)
{
    // Lives until the method returns, so it spans the whole handler call, even one that ends in an
    // exception.
    TBusyCursor busy;
    if (OnRecalc)
        OnRecalc(Row, 1);
}

QString TPropManager::FormatTime(int PeriodKind, double Value) const
{
    if (OnFormatTime)
        return OnFormatTime(PeriodKind, Value);
    // 9000 centiminutes are 90 minutes and show as "1.500". The period kind affects only the hook.
    return FormatFloat(QStringLiteral("0.000"), Value / 100 / 60);
}

QString TPropManager::FormatCost(int PeriodKind, double Value) const
{
    if (OnFormatCost)
        return OnFormatCost(PeriodKind, Value);
    return FormatFloat(QStringLiteral("0.0000"), Value);
}

QString TPropManager::FormatArea(double Value) const
{
    return OnFormatArea ? OnFormatArea(Value) : FormatFloat(QStringLiteral("0.00"), Value);
}

QString TPropManager::FormatLength(double Value) const
{
    return OnFormatLength ? OnFormatLength(Value) : FormatFloat(QStringLiteral("0.00"), Value);
}

QString TPropManager::FormatVolume(double Value) const
{
    return OnFormatVolume ? OnFormatVolume(Value) : FormatFloat(QStringLiteral("0.00"), Value);
}

// The counterpart of FormatArea for entered values. A host should bind both hooks or neither, or
// an area would be read in a different unit from the one it is shown in; the same holds for
// lengths.
double TPropManager::AreaFromShownUnit(double Value) const
{
    return OnAreaFromShownUnit ? OnAreaFromShownUnit(Value) : Value;
}

double TPropManager::LengthFromShownUnit(double Value) const
{
    return OnLengthFromShownUnit ? OnLengthFromShownUnit(Value) : Value;
}

} // namespace kv::props
