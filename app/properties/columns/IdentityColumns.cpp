/*
 * Serves a level's short texts through pointers to member functions: each constructor hands
 * TLevelTextColumn the getter to show, the getter to compare with and the setter, and the shared
 * GetText and SetValue do the rest. The ISO columns do the same compare-then-write on the level's
 * ISO record, choosing the text by code number.
 */
#include "app/properties/columns/IdentityColumns.h"

#include "domain/levels/Levels.h"
#include "domain/planning/ISOInfos.h"

namespace kv::props {

QString TLevelTextColumn::GetText(TBaseObject *Row)
{
    return (LevelRow(Row).*m_shown)();
}

bool TLevelTextColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    // The comparison uses the stored getter, not the shown one. For a short name whose two forms
    // differ, typing the shown form back therefore counts as a change and is written.
    if (!level || (level->*m_stored)() == Value.toString())
        return false;
    (level->*m_set)(Value.toString());
    return true;
}

TUserNumberColumn::TUserNumberColumn(TPropManager &Manager)
    : TLevelTextColumn(Manager, &TLevel::GetUserNumber, &TLevel::GetUserNumber, &TLevel::SetUserNumber)
{
}

TShortNameColumn::TShortNameColumn(TPropManager &Manager)
    : TLevelTextColumn(Manager, &TLevel::GetShortNameDisplayed, &TLevel::GetShortName, &TLevel::SetShortName)
{
}

QString TShortNameColumn::GetHint(TBaseObject *Row)
{
    return GetCaption() + QStringLiteral(": ") + LevelRow(Row).GetShortName();
}

TNoteColumn::TNoteColumn(TPropManager &Manager)
    : TLevelTextColumn(Manager, &TLevel::GetNote, &TLevel::GetNote, &TLevel::SetNote)
{
}

TCommentColumn::TCommentColumn(TPropManager &Manager)
    : TLevelTextColumn(Manager, &TLevel::GetComment, &TLevel::GetComment, &TLevel::SetComment)
{
}

TFreeTextColumn::TFreeTextColumn(TPropManager &Manager)
    : TLevelTextColumn(Manager, &TLevel::GetDrawingText, &TLevel::GetDrawingText, &TLevel::SetDrawingText)
{
}

TIdentificationColumn::TIdentificationColumn(TPropManager &Manager) : TColumn(Manager)
{
    SetReadOnly(true);
}

QString TIdentificationColumn::GetText(TBaseObject *Row)
{
    return LevelRow(Row).GetIdentification();
}

QString TISOColumnBase::GetText(TBaseObject *Row)
{
    return LevelRow(Row).GetISOInfo()->GetISOCode(m_code);
}

bool TISOColumnBase::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    if (!level)
        return false;
    TISOInfo *info = level->GetISOInfo();
    // An equal code leaves before SetISOCode and answers false, so the caller sees no change.
    if (info->GetISOCode(m_code) == Value.toString())
        return false;
    info->SetISOCode(m_code, Value.toString());
    return true;
}

} // namespace kv::props
