#pragma once
// The engine as the drawing benchmarks set it up: a floor level below a customer node of the tree,
// the page showing the floor with axis, grid and guidelines off, the painters installed.

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/bench/BenchHost.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QStandardItemModel>

namespace kv::bench {

// A host whose focused node is the floor; each level node carries its level.
class TFloorNodeHost : public TBenchHost {
public:
    QModelIndex FocusedNode() const override { return Floor->index(); }
    TLevel *LevelOf(const QModelIndex &Node) const override
    {
        return static_cast<TLevel *>(Node.data(Qt::UserRole).value<void *>());
    }
    QStandardItem *Floor = nullptr;
};

// The floor level, its nodes in Model and the engine on Host; Settings serve the drawing settings.
inline TOwned<TLevel> OpenBenchFloor(TUserSettings &Settings, QStandardItemModel &Model, TFloorNodeHost &Host)
{
    TCADSettings *cad = Settings.GetCAD();
    cad->SetAxisShow(false);
    cad->SetGridShow(false);
    cad->SetGuidelinesShow(false);
    cad->SetShowLevelType(TLevelType::ltFloor);
    CAD_SetSettingsSource([&Settings] { return Settings.GetCAD(); });
    TOwned<TLevel> floor = MakeOwned<TLevel>(nullptr, 1);
    floor->SetLevelType(TLevelType::ltFloor);
    auto *floorItem = new QStandardItem(QStringLiteral("F"));
    floorItem->setData(QVariant::fromValue<void *>(floor.get()), Qt::UserRole);
    // The tree's top node is the database; the floor sits below a customer.
    auto *customerItem = new QStandardItem(QStringLiteral("C"));
    Model.invisibleRootItem()->appendRow(customerItem);
    customerItem->appendRow(floorItem);
    Host.Floor = floorItem;
    CAD_SetHost(&Host);
    CAD_Initialize();
    CAD_InstallObjectPainters();
    CAD_Engine().CmInch = std::make_unique<TCmInch>([] { return 0; });
    return floor;
}

} // namespace kv::bench
