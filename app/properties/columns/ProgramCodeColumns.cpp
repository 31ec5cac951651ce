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

} // namespace kv::props
