#include "app/masterdata/FraFreqProfiles.h"

#include "app/masterdata/FrmEditFreqProfile.h"

#include <QTreeWidget>

namespace kv {

TFrameFreqProfiles::TFrameFreqProfiles(QWidget *Parent) : TFrameCommentedList(QStringLiteral("FrameFreqProfiles"), Parent)
{
    obGen->SetPDClassName(QStringLiteral("TFreqProfile"));
    for (const char *kind : {"TFloorFreq", "TSuppTimeFreq", "TWindowFreq", "TWallFreq", "TCeilingFreq", "TInventoryFreq",
                             "TOutDoorFreq"}) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(kind));
        observer->SetParentList(osList);
        observer->SetAssociateControl(lvList);
        observer->SetPDClassName(QLatin1String(kind));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
        observer->OnGetSelected = obGen->OnGetSelected;
        observer->OnSetSelected = obGen->OnSetSelected;
        observer->OnGetOwner = obGen->OnGetOwner;
        m_kindObservers.push_back(observer);
    }
    SetWriteArea(TRightArea::raKeyFigures);
}

std::unique_ptr<TFormEditBase> TFrameFreqProfiles::CreateEditDialog() { return std::make_unique<TFormEditFreqProfile>(this); }

} // namespace kv
