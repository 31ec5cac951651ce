#include "app/properties/columns/ProgramCodeColumns.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"

namespace kv::props {

QString TPgmCodeTextColumn::GetText(TBaseObject *Row)
{
    return (LevelRow(Row).GetProgramInfo()->*m_get)();
}

bool TPgmCodeTextColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TProgramInfo *info = LevelRow(Row).GetProgramInfo();
    if ((info->*m_get)() == Value.toString())
        return false;
    (info->*m_set)(Value.toString());
    return true;
}

TPgm1Column::TPgm1Column(TPropManager &Manager)
    : TPgmCodeTextColumn(Manager, &TProgramInfo::GetProgramCode1, &TProgramInfo::SetProgramCode1)
{
}
TPgm2Column::TPgm2Column(TPropManager &Manager)
    : TPgmCodeTextColumn(Manager, &TProgramInfo::GetProgramCode2, &TProgramInfo::SetProgramCode2)
{
}
TPgm3Column::TPgm3Column(TPropManager &Manager)
    : TPgmCodeTextColumn(Manager, &TProgramInfo::GetProgramCode3, &TProgramInfo::SetProgramCode3)
{
}

TStringList &TPgmColumn::GetChoices()
{
    TStringList &choices = TObjectColumn::GetChoices();
    if (m_filled)
        return choices;
    m_filled = true;
    choices.AddObject(QString(), nullptr);
    TBaseList *codes = Domain().GetProgramCodeList();
    for (int i = 0; codes && i < codes->GetCount(); ++i) {
        auto *code = static_cast<TProgramCode *>(codes->GetItem(i));
        if (code->GetPgmType() == m_pgmType)
            choices.AddObject(ObjectDisplayText(code), code);
    }
    return choices;
}

QString TPgmColumn::GetText(TBaseObject *Row)
{
    const QString id = (LevelRow(Row).GetProgramInfo()->*m_get)();
    auto *codes = static_cast<TProgramCodeList *>(Domain().GetProgramCodeList());
    return codes ? ObjectDisplayText(codes->FindPgmCode(id, m_pgmType)) : QString();
}

bool TPgmColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TProgramInfo *info = LevelRow(Row).GetProgramInfo();
    const TBaseObject *code = ResolveObject(&TProgramCode::StaticClassInfo(), Value);
    const QString id = code ? code->GetUserID() : QString();
    const QString stored = (info->*m_get)();
    (info->*m_set)(id);
    return stored != id;
}

TPgmP1Column::TPgmP1Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptP1, &TProgramInfo::GetPgmP1, &TProgramInfo::SetPgmP1)
{
}
TAltPgmP1Column::TAltPgmP1Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptAltP1, &TProgramInfo::GetAltPgmP1, &TProgramInfo::SetAltPgmP1)
{
}
TPgmP2Column::TPgmP2Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptP2, &TProgramInfo::GetPgmP2, &TProgramInfo::SetPgmP2)
{
}
TAltPgmP2Column::TAltPgmP2Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptAltP2, &TProgramInfo::GetAltPgmP2, &TProgramInfo::SetAltPgmP2)
{
}
TPgmP3Column::TPgmP3Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptP3, &TProgramInfo::GetPgmP3, &TProgramInfo::SetPgmP3)
{
}
TAltPgmP3Column::TAltPgmP3Column(TPropManager &Manager)
    : TPgmColumn(Manager, TPgmType::ptAltP3, &TProgramInfo::GetAltPgmP3, &TProgramInfo::SetAltPgmP3)
{
}

} // namespace kv::props
