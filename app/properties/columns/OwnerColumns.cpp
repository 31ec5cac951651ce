#include "app/properties/columns/OwnerColumns.h"

#include "domain/core/ProcessVariables.h"
#include "domain/levels/Levels.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"

namespace kv::props {

namespace {

QString dataPath()
{
    ICollector *collector = TCollectorFactory::Existing();
    return collector ? collector->GetDataPath() : QString();
}

struct TFamilyKinds {
    int Kind;  // the level kind looked for
    int Part;  // its part kind, remembered on the way; 0 for none
    int Lower; // rows below this kind show nothing
    bool Bounded; // the walk stops below Lower too
};

TFamilyKinds kindsOf(TOwnerFamily Family)
{
    switch (Family) {
    case TOwnerFamily::ofCustomerGroup:
        return {4, 0, 3, false};
    case TOwnerFamily::ofCustomer:
        return {5, 6, 4, true};
    case TOwnerFamily::ofBuilding:
        return {8, 9, 7, true};
    case TOwnerFamily::ofBuildingFloor:
        return {11, 12, 10, true};
    }
    return {};
}

} // namespace

TOwnerInfoColumn::TOwnerInfoColumn(TPropManager &Manager) : TColumn(Manager)
{
    SetReadOnly(true);
}

QString TChapterIdentificationColumn::GetText(TBaseObject *Row)
{
    QString text;
    for (TLevel *level = &LevelRow(Row); level; level = level->GetParentLevel()) {
        if (!text.isEmpty())
            text.prepend(QLatin1Char('.'));
        text.prepend(level->GetIdentification());
    }
    return text;
}

QString TDatabaseNameColumn::LastPathElement(const QString &Path)
{
    // Paths from Windows databases keep their backslashes and drive colons; paths here use "/".
    qsizetype cut = -1;
    for (const QChar separator : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        cut = std::max(cut, Path.lastIndexOf(separator));
    return Path.mid(cut + 1);
}

QString TDatabaseNameColumn::GetText(TBaseObject *)
{
    return LastPathElement(dataPath());
}

QString TDatabasePathAndNameColumn::GetText(TBaseObject *)
{
    const QString path = dataPath();
    if (CurrConnectionType == TConnectionType::ctParadox)
        return path;
    return QStringLiteral("[SQL Server]\\") + path;
}

TLevel *TOwnerIdentityColumn::OwnerOf(TLevel &Level, TOwnerFamily Family)
{
    const TFamilyKinds kinds = kindsOf(Family);
    if (Ord(Level.GetLevelType()) < kinds.Lower)
        return nullptr;
    TLevel *part = nullptr;
    for (TLevel *level = &Level; level; level = level->GetParentLevel()) {
        const int kind = Ord(level->GetLevelType());
        if (kinds.Bounded && kind < kinds.Lower)
            break;
        if (kind == kinds.Kind)
            return level;
        if (kinds.Part != 0 && kind == kinds.Part)
            part = level;
    }
    return part;
}

QString TOwnerIdentityColumn::GetText(TBaseObject *Row)
{
    TLevel *owner = OwnerOf(LevelRow(Row), m_family);
    if (!owner)
        return {};
    switch (m_value) {
    case TOwnerValue::ovID:
        return owner->GetUserID();
    case TOwnerValue::ovNumber:
        return owner->GetUserNumber();
    case TOwnerValue::ovIdentification:
        return owner->GetIdentification();
    case TOwnerValue::ovName:
        return owner->GetText();
    case TOwnerValue::ovIDAndName:
        return owner->GetIdentification() + QStringLiteral(", ") + owner->GetText();
    }
    return {};
}

} // namespace kv::props
