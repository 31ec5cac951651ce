/*
 * Runs a list frame as a dialog: the frame's select action accepts the dialog, and the two getters
 * then read the selection from the frame, which keeps it.
 */
#include "app/masterdata/FrmServiceProfileSelection.h"

#include "app/masterdata/FraServProfList.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

TServiceProfileSelectionForm::TServiceProfileSelectionForm(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("ServiceProfileSelectionForm"));
    setWindowTitle(ResourceString("Service Profile Selection"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrServProfList = new TFrameServProfList(this);
    using B = TFrameStdList::TStdButton;
    FrServProfList->SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbSelect, B::sbClose});
    FrServProfList->SetSelectMode(true);
    FrServProfList->SetHideHeader(false);
    FrServProfList->btnClose->setText(ResourceString("&Closex"));
    // The object handed over is ignored, because callers ask the getters once the dialog has been
    // accepted.
    FrServProfList->OnSelect = [this](QObject *) { accept(); };
    layout->addWidget(FrServProfList);
    resize(800, 500);
}

void TServiceProfileSelectionForm::SetMultiSelection()
{
    FrServProfList->SetupAsPicker(true);
    FrServProfList->lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

TServiceProfile *TServiceProfileSelectionForm::GetSelectedProfile() const
{
    // A selected item of another type also gives nullptr, just like no selection.
    return dynamic_cast<TServiceProfile *>(FrServProfList->GetSelectedItem());
}

std::vector<TServiceProfile *> TServiceProfileSelectionForm::GetSelectedProfiles() const
{
    std::vector<TServiceProfile *> profiles;
    // The first null from GetSelectedObject ends the loop, so the indexes must run without gaps.
    // An object that is no service profile is skipped and does not stop the search.
    for (int i = 0; TBaseObject *obj = FrServProfList->GetSelectedObject(i); ++i)
        if (auto *profile = dynamic_cast<TServiceProfile *>(obj))
            profiles.push_back(profile);
    return profiles;
}

} // namespace kv
