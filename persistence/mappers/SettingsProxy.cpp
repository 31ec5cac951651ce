/*
 * Keeps settings objects as component streams, each in a blob column of a single row. Reading
 * fetches that row into the attributes and feeds the matching column to the object; writing turns
 * the object into a stream and upserts that one column. The base holds both paths, and its
 * subclasses supply the table and, through ColumnOf, the column. Both paths hold the mapper's
 * lock, since they share its attributes.
 */
#include "persistence/mappers/SettingsProxy.h"

#include "persistence/settings/CustomSettings.h"
#include "persistence/settings/DataSettings.h"
#include "platform/typinfo/ComponentStream.h"

namespace kv {

KV_IMPLEMENT_CLASS(TDefaulSettingsProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TUserSettingsProxy, TDefaulSettingsProxy, nullptr)
KV_IMPLEMENT_CLASS(TDataSettingsProxy, TDefaulSettingsProxy, nullptr)

namespace {
using F = TFieldType;
// The key of the one row, used for reading and writing alike.
constexpr std::int32_t kSettingsRow = 1;
} // namespace

// Returns false if the row could not be fetched. A settings class without a column still gives
// true, with the object unchanged.
bool TDefaulSettingsProxy::InitSettings(TSettings &Settings)
{
    Setup();
    TMapperLock lock(*this);
    Attributes().ClearValues();
    Attributes().GetItem(0)->SetAsInteger(kSettingsRow);
    if (!GetDataManager().InitObject(this, true))
        return false;
    if (const TCustomAttribute *column = ColumnOf(Settings)) {
        if (column->SaveToStream().size() > MaxComponentFileSize)
            throw EReadError(QStringLiteral("Stream too large"));
        column->ReadComponent(Settings);
    }
    return true;
}

void TDefaulSettingsProxy::UpdateSettings(const TSettings &Settings)
{
    Setup();
    TMapperLock lock(*this);
    Attributes().ClearValues();
    TCustomAttribute *column = ColumnOf(Settings);
    if (!column)
        return;
    column->SetComponent(Settings);
    // One statement that touches only this column: a whole-row update would blank the others.
    // The names are the declared ones, never outside input.
    const QString table = QLatin1Char('"') + GetTableName() + QLatin1Char('"');
    // The key must be the first declared column, because it is addressed as item 0.
    const QString key = QLatin1Char('"') + Attributes().GetItem(0)->Name() + QLatin1Char('"');
    const QString name = QLatin1Char('"') + column->Name() + QLatin1Char('"');
    // For data settings: INSERT INTO "DataSettings" ("IDX", "TDataSettings"), and on a conflict
    // over "IDX" only "TDataSettings" is replaced. The row is thus created on the first save.
    DirectSQLStatement(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?) ON CONFLICT (%2) DO UPDATE SET %3 = excluded.%3")
                           .arg(table, key, name),
                       {kSettingsRow, column->SaveToStream()});
}

void TUserSettingsProxy::SetProperties()
{
    TDefaulSettingsProxy::SetProperties();
    SetObjectClass(&TSettings::StaticClassInfo());
    SetTableName(QStringLiteral("Settings"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftInteger, 0, true);
    for (const char *name : {"TSQLAccessLevelsSettings", "TSQLSysSettings", "TSQLDataSettings"})
        a.AddAttribute(QLatin1String(name), F::ftBlob, 240);
}

// Starts at 1 to pass over the key. The class name must match exactly; without a match the result
// is null.
TCustomAttribute *TUserSettingsProxy::ColumnOf(const TSettings &Settings)
{
    // The declared names, not those a server reports (some fold them to lower case).
    TAttributeList &a = Attributes();
    for (int i = 1; i < a.GetCount(); ++i)
        if (a.GetItem(i)->Name() == Settings.ClassName())
            return a.GetItem(i);
    return nullptr;
}

void TDataSettingsProxy::SetProperties()
{
    TDefaulSettingsProxy::SetProperties();
    // Comes after the base call, so that the option stays off.
    ExcludeOption(TProxyOption::poUserData);
    SetObjectClass(&TDataSettings::StaticClassInfo());
    SetTableName(QStringLiteral("DataSettings"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftInteger, 0, true);
    a.AddAttribute(QStringLiteral("TDataSettings"), F::ftBlob, 240);
}

// Accepts classes derived from TDataSettings too; they share column 1.
TCustomAttribute *TDataSettingsProxy::ColumnOf(const TSettings &Settings)
{
    return Settings.ClassType()->InheritsFrom(&TDataSettings::StaticClassInfo()) ? Attributes().GetItem(1) : nullptr;
}

} // namespace kv
