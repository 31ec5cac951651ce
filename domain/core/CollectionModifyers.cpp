#include "domain/core/CollectionModifyers.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/Proxies.h"

#include <QRegularExpression>

namespace kv {

namespace {

// Visits the items of a list in order (loading and sorting it first).
void visitItems(TBaseList &list, TCustomModifyer &modifyer)
{
    for (int i = 0; i < list.GetCount(); ++i)
        list.GetItem(i)->Modify(modifyer);
}

// The owner CheckOwner compares with: a list's owner, an object's owner, for an empty instance
// its current parent.
TBaseObject *ownerOf(TCustomPersistent *subject)
{
    if (auto *object = dynamic_cast<TBaseObject *>(subject))
        return object->GetEmptyInstance() ? object->GetCurrentParent() : object->GetOwner();
    return subject ? subject->OwnerRef() : nullptr;
}

} // namespace

// --- TCollectionModifyer ------------------------------------------------------------------------

void TCollectionModifyer::Add(const QString &Line)
{
    m_lines.append(Line);
    m_objects.push_back(nullptr);
}

void TCollectionModifyer::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    m_lines.removeAt(Index);
    m_objects.erase(m_objects.begin() + Index);
}

void TCollectionModifyer::Clear()
{
    m_lines.clear();
    m_objects.clear();
    m_current = 0;
}

QString TCollectionModifyer::GetText() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TCollectionModifyer::SetText(const QString &Text)
{
    m_lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast(); // the break after the last line
    m_objects.assign(std::size_t(m_lines.size()), nullptr);
}

QString TCollectionModifyer::GetLast() const
{
    return m_lines.isEmpty() ? QString() : m_lines.last();
}

QString TCollectionModifyer::GetSelected() const
{
    return m_current >= 0 && m_current < Count() ? m_lines[m_current] : QString();
}

void TCollectionModifyer::SetSelected(const QString &Line)
{
    if (m_current >= 0 && m_current < Count())
        m_lines[m_current] = Line;
}

QString TCollectionModifyer::GetValue(const QString &FieldName) const
{
    QString value;
    if (GetSubject())
        GetSubject()->GetProxyBase().ExtractValue(GetSelected(), FieldName, value);
    return value;
}

void TCollectionModifyer::ExchangeClass(const QString &ClassName)
{
    const QString line = GetSelected();
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return;
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    // From the class name's closing quote on; a line of the class name alone keeps only that quote.
    const QString rest = comma > 0 ? line.mid(comma - 1) : QStringLiteral("\"");
    SetSelected(line.left(quote) + QLatin1Char('"') + ClassName + rest);
}

TBaseObject *TCollectionModifyer::objectAt(int Index) const
{
    return Index >= 0 && Index < int(m_objects.size()) ? m_objects[std::size_t(Index)] : nullptr;
}

void TCollectionModifyer::setObjectAt(int Index, TBaseObject *Obj)
{
    if (Index >= 0 && Index < int(m_objects.size()))
        m_objects[std::size_t(Index)] = Obj;
}

// --- TExportModifyer ----------------------------------------------------------------------------

bool TExportModifyer::ModifyObject()
{
    auto *object = dynamic_cast<TBaseObject *>(GetSubject());
    if (!object || !object->AnyData())
        return false;
    object->SetExchangeIndex(GetExportIndex());
    QString line;
    object->GetProxyBase().Export(*this, line);
    if (line.isEmpty())
        return false;
    Add(line);
    return true;
}

void TExportModifyer::ModifyList()
{
    visitItems(*static_cast<TBaseList *>(GetSubject()), *this);
}

QString TExportModifyer::GetModifyerIdent() const
{
    return QStringLiteral("exporting");
}

void TExportModifyer::ModifyContainer()
{
    TCustomPersistent *container = GetSubject();
    if (!container->AnyData())
        return;
    container->SetExchangeIndex(GetExportIndex());
    QString line;
    container->GetProxyBase().Export(*this, line);
    if (!line.isEmpty())
        Add(line);
}

// --- TImportModifyer ----------------------------------------------------------------------------

bool TImportModifyer::DoModify()
{
    return AskOnModify();
}

bool TImportModifyer::ModifyObject()
{
    auto *object = dynamic_cast<TBaseObject *>(GetSubject());
    const QString line = GetSelected();
    if (!object || line.isEmpty() || !object->ContainClassName(line) || !CheckOwner())
        return false;
    object->SetExchangeIndex(ExtractIndex());
    object->GetProxyBase().Import(*this);
    object->Import(*this);
    object->Update();
    setObjectAt(GetCurrent(), object);
    SetCurrent(GetCurrent() + 1);
    return true;
}

void TImportModifyer::ModifyList()
{
    auto &list = *static_cast<TBaseList *>(GetSubject());
    if (!ContinueModify(list))
        return;
    list.Import(*this);
    while (ContinueModify(list)) {
        const int before = GetCurrent();
        if (TBaseObject *item = list.GetImportObject(*this))
            item->Modify(*this);
        // A line nobody took (no item, or the item's visit was vetoed) is skipped, or the walk
        // would offer it to this list for ever.
        if (GetCurrent() == before)
            SetCurrent(before + 1);
    }
    list.Update();
}

QString TImportModifyer::GetModifyerIdent() const
{
    return QStringLiteral("importing");
}

void TImportModifyer::ModifyContainer()
{
    auto &container = *static_cast<TContainerList *>(GetSubject());
    if (!ContinueModify(container))
        return;
    container.GetProxyBase().Import(*this);
    SetCurrent(GetCurrent() + 1);
    container.Update();
}

bool TImportModifyer::ContinueModify(TBaseList &List)
{
    SetSubject(&List);
    return GetCurrent() < Count() && DoModify() && CheckOwner() && List.CheckObject(*this);
}

bool TImportModifyer::CheckOwner() const
{
    const std::int32_t ownerIndex = ExtractOwnerIndex();
    if (ownerIndex == -1)
        return true;
    const TBaseObject *owner = ownerOf(GetSubject());
    return owner && owner->GetExchangeIndex() == ownerIndex;
}

std::int32_t TImportModifyer::ExtractIndex()
{
    const QString line = GetSelected();
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return -1;
    bool isNumber = false;
    const int index = line.left(blank).toInt(&isNumber, 10);
    if (!isNumber)
        return -1;
    SetSelected(line.mid(blank + 1));
    return index;
}

std::int32_t TImportModifyer::ExtractOwnerIndex() const
{
    bool isNumber = false;
    const int index = GetValue(QStringLiteral("Owner")).toInt(&isNumber, 10);
    return isNumber ? index : -1;
}

// --- TCountModifyer -----------------------------------------------------------------------------

void TCountModifyer::ModifyList()
{
    visitItems(*static_cast<TBaseList *>(GetSubject()), *this);
}

QString TCountModifyer::GetModifyerIdent() const
{
    return QStringLiteral("counting");
}

} // namespace kv
