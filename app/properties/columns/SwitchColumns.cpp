/*
 * Maps a level's boolean state to one of two translated choice texts and back. Reading picks an
 * entry by position and writing compares the text with an entry, so the order in which a
 * constructor adds the choices carries their meaning.
 */
#include "app/properties/columns/SwitchColumns.h"

#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

namespace kv::props {

TBooleanColumn::TBooleanColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    TStringList &choices = GetChoices();
    choices.Clear();
    choices.Add(ResourceString("True"));
    choices.Add(ResourceString("False"));
}

QString TBooleanColumn::EntryText(bool Value)
{
    return GetChoices().Strings(Value ? 0 : 1);
}

bool TBooleanColumn::IsFirstEntry(const QVariant &Value)
{
    return Value.toString() == GetChoices().Strings(0);
}

QString TLevelSwitchColumn::GetText(TBaseObject *Row)
{
    return EntryText((LevelRow(Row).*m_get)());
}

bool TLevelSwitchColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    (LevelRow(Row).*m_set)(IsFirstEntry(Value));
    return true;
}

TActiveInactiveStateColumn::TActiveInactiveStateColumn(TPropManager &Manager) : TBooleanColumn(Manager)
{
    TStringList &choices = GetChoices();
    // The base constructor has already added its two texts; without this they would stay entries 0
    // and 1.
    choices.Clear();
    choices.Add(ResourceString("Active"));
    choices.Add(ResourceString("Inactive"));
}

QString TActiveInactiveStateColumn::GetText(TBaseObject *Row)
{
    return EntryText(!LevelRow(Row).InActiveSelfOrParent());
}

bool TActiveInactiveStateColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    // Compares with entry 1, so text matching neither choice clears the flag.
    LevelRow(Row).SetInActive(Value.toString() == GetChoices().Strings(1));
    return true;
}

} // namespace kv::props
