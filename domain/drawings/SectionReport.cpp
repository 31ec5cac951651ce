/*
 * Answers a report generator page by page from a list of sections and one current index. PaintPage
 * sets the index, has the host record the picture and replays it; the text getters then read the
 * section at that same index. The index is checked on use, so a job without a matching section
 * gives empty texts or defaults. Level texts come two ways: GetOwnerLevels runs over the whole
 * list, while GetRelations groups the levels of the current section by kind.
 */
#include "domain/drawings/SectionReport.h"

#include "domain/core/PDInterface.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"

#include <algorithm>

namespace kv::report {

TDrawing::TDrawing(TClock Clock) : m_sections(MakeOwned<TSectionList>()), m_clock(std::move(Clock))
{
    // The job's list only gathers sections that belong to their customers: it never loads.
    m_sections->SetPersistent(false);
}

TDrawing::~TDrawing() = default;

// The list is taken as it comes: its persistence is not switched off here, as the constructor does
// for its own list.
void TDrawing::SetSectionList(TOwned<TSectionList> List) { m_sections = std::move(List); }

void TDrawing::SetClock(TClock Clock) { m_clock = std::move(Clock); }

TSection *TDrawing::current() const
{
    // SetIndex stores its value unchecked, so the range is tested here. With 3 sections, indexes 0
    // to 2 are valid and 3 gives nullptr.
    if (!m_sections || m_index < 0 || m_index >= m_sections->GetCount())
        return nullptr;
    return m_sections->GetItems(m_index);
}

int TDrawing::GetDrawingCount() const { return m_sections ? m_sections->GetCount() : 0; }

const TPagePicture &TDrawing::GetPicture()
{
    // The host draws again on each call and may be handed a null section. Without a handler the
    // picture stays as it was.
    if (OnDrawPicture)
        OnDrawPicture(current(), m_picture);
    return m_picture;
}

void TDrawing::PaintPage(int Index, QPainter &Painter)
{
    // The index stays on this page afterwards, so texts asked for next belong to the section just
    // painted.
    SetIndex(Index);
    GetPicture().Play(Painter);
}

QSizeF TDrawing::PageSizeMM(int Index) const
{
    // Uses Index and not the current section, so asking for a page size does not move the job to
    // another page.
    TSection *s = m_sections && Index >= 0 && Index < m_sections->GetCount() ? m_sections->GetItems(Index) : nullptr;
    if (s && OnPageSize)
        return OnPageSize(s);
    return {210, 297};
}

QString TDrawing::TargetFile() const
{
    const int n = GetDrawingCount();
    return n > 0 ? m_sections->GetItems(n - 1)->GetFileName() : QString();
}

QString TDrawing::GetName() const
{
    const TSection *s = current();
    return s ? s->GetText() : QString();
}

QString TDrawing::GetScale() const
{
    const TSection *s = current();
    return s ? s->GetScaleText() : QString();
}

QString TDrawing::GetComment() const
{
    const TSection *s = current();
    return s ? s->GetComment() : QString();
}

QString TDrawing::GetRevisionID() const
{
    const TSection *s = current();
    return s ? s->GetRevisionID() : QString();
}

QString TDrawing::GetPeriodOfValidity() const
{
    const TSection *s = current();
    return s ? s->GetPeriodOfValidity() : QString();
}

TDateTime TDrawing::GetSectionRevisionDateTime() const
{
    const TSection *s = current();
    // Gives the section's own date even when its use flag is off; GetRevisionDateTime is the one
    // that respects the flag. The clock serves only when there is no section.
    return s ? s->GetRevisionDateTime() : (m_clock ? m_clock() : Now());
}

bool TDrawing::GetSectionUseRevisionDateTime() const
{
    const TSection *s = current();
    return s && s->GetUseRevisionDateTime();
}

TDateTime TDrawing::GetRevisionDateTime() const
{
    const TSection *s = current();
    if (s && s->GetUseRevisionDateTime())
        return s->GetRevisionDateTime();
    return m_clock ? m_clock() : Now();
}

TCustomer *TDrawing::GetCustomer() const
{
    const TSection *s = current();
    // The owner is checked at run time: a section owned by something other than a customer gives
    // nullptr, and the plan type getters then fall back to their defaults.
    return s ? dynamic_cast<TCustomer *>(s->GetOwner()) : nullptr;
}

QString TDrawing::GetPlanTypeName() const
{
    const TCustomer *c = GetCustomer();
    return c ? c->GetPlanTypeName(c->GetActivePlanType()) : QString();
}

int TDrawing::GetPlanTypeID() const
{
    const TCustomer *c = GetCustomer();
    // An ordinal of 3 gives 1. The 0 returned without a customer is also the result for ordinal 2.
    return c ? Ord(c->GetActivePlanType()) - 2 : 0;
}

QString TDrawing::GetRelations() const
{
    TSection *s = current();
    return s ? GetRelationString(s) : QString();
}

TPDList *TDrawing::GetPDList() const { return TPDList::GetInstance(); }

QString TDrawing::GetOwnerLevels(TLevelType LevelType, bool WithID, const QString &Separator, bool WithText) const
{
    QString result;
    for (int i = 0; i < GetDrawingCount(); ++i) {
        if (!result.isEmpty())
            result += Separator;
        // ExtractLevels takes WithText before WithID, the reverse of this method; both are bool,
        // so a swap would compile unnoticed. Sections are not compared with each other: "B1, B2"
        // from one and "B1" from the next give "B1, B2, B1".
        result += ExtractLevels(m_sections->GetItems(i), LevelType, Separator, WithText, WithID);
    }
    return result;
}

QString TDrawing::ExtractLevels(TSection *Section, TLevelType LevelType, const QString &Separator, bool WithText,
                                bool WithID) const
{
    if (!Section)
        return {};
    std::vector<TLevel *> owners = Section->GetLevelList()->GetOwnerList();
    // The stable sort keeps levels that compare equal in the order GetOwnerList gave them.
    std::stable_sort(owners.begin(), owners.end(), [](TLevel *A, TLevel *B) {
        return TLevel::CompareLevel(A, B, TDisplayedGroupingState::dgsNone, false) < 0;
    });
    QString text;
    for (TLevel *level : owners) {
        if (level->GetLevelType() != LevelType)
            continue;
        if (!text.isEmpty())
            text += Separator;
        // Text is the fallback: with WithID off it is used whatever WithText says.
        if (WithID && WithText)
            text += level->GetUserID() + QLatin1Char(' ') + level->GetText();
        else if (WithID)
            text += level->GetUserID();
        else
            text += level->GetText();
    }
    return text;
}

void TDrawing::GetLevelStr(TLevel *Level, TLevelStrList &Strings) const
{
    if (!Level)
        return;
    // Recursing first puts the outermost kind at the front. For floors F1 and F2 in building B,
    // the first call enters B and F1; the second finds B already listed and adds just F2 to the
    // floor entry.
    if (auto *owner = dynamic_cast<TLevel *>(Level->GetOwner()))
        GetLevelStr(owner, Strings);
    const QString key = TPDList::GetInstance()->TranslateText(LevelTypeToStr(Level->GetLevelType()));
    const auto entry = std::find_if(Strings.begin(), Strings.end(), [&](const TLevelStrEntry &E) { return E.Key == key; });
    if (entry == Strings.end()) {
        Strings.push_back({key, {Level}});
    } else if (std::find(entry->Levels.begin(), entry->Levels.end(), Level) == entry->Levels.end()) {
        entry->Levels.push_back(Level);
    }
}

TLevelStrList TDrawing::GetLevelStrList(TSectionLevelList *List) const
{
    TLevelStrList strings;
    for (int i = 0; List && i < List->GetCount(); ++i)
        GetLevelStr(List->GetItems(i), strings);
    // Must wait until grouping is done: GetLevelStr finds entries by key, and a key changed in
    // between would no longer match.
    TranslateStrings(strings);
    return strings;
}

void TDrawing::TranslateStrings(TLevelStrList &Strings) const
{
    if (!OnTranslate)
        return;
    // Entries whose keys become equal here stay separate.
    for (TLevelStrEntry &entry : Strings)
        entry.Key = OnTranslate(entry.Key);
}

QString TDrawing::GetRelationString(TSection *Section) const
{
    QString text;
    // Section must not be null; GetRelations checks this before calling. A floor F1 named "Ground"
    // under the key "Floor" gives "Floor: F1, Ground. " plus the line end.
    for (const TLevelStrEntry &entry : GetLevelStrList(Section->GetLevelList())) {
        text += entry.Key + QStringLiteral(": ");
        for (TLevel *level : entry.Levels)
            text += level->GetUserID() + QStringLiteral(", ") + level->GetText() + QStringLiteral(". ");
        text += QStringLiteral("\n\r");
    }
    return text;
}

} // namespace kv::report
