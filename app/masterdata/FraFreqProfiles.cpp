/*
 * Ties the commented list frame to frequency profiles: the general observer follows the base class
 * name, and further observers follow the kind classes.
 */
#include "app/masterdata/FraFreqProfiles.h"

#include "app/masterdata/FrmEditFreqProfile.h"

#include <QTreeWidget>

namespace kv {

TFrameFreqProfiles::TFrameFreqProfiles(QWidget *Parent) : TFrameCommentedList(QStringLiteral("FrameFreqProfiles"), Parent)
{
    obGen->SetPDClassName(QStringLiteral("TFreqProfile"));
    // The seven names are separate class names, so a new kind needs its own entry.
    m_kindObservers = ObserveAlso(
        {"TFloorFreq", "TSuppTimeFreq", "TWindowFreq", "TWallFreq", "TCeilingFreq", "TInventoryFreq", "TOutDoorFreq"});
    SetWriteArea(TRightArea::raKeyFigures);
}

std::unique_ptr<TFormEditBase> TFrameFreqProfiles::CreateEditDialog() { return std::make_unique<TFormEditFreqProfile>(this); }

} // namespace kv
