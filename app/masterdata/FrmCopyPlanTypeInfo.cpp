/*
 * Feeds the batch base with a check-box tree of copy groups and a combo box for the source plan
 * type, and turns each plan-type step of a run into one CopyPlanTypeInfo call. The combo box is
 * the state the methods share: SourcePlanType reads it, PlanTypesChanged takes the source's own
 * box out of the choice, and SetRunning locks it so that the source stays the same through a run.
 * The constructor calls Build first, then adds the combo box, and calls Finish last.
 */
#include "app/masterdata/FrmCopyPlanTypeInfo.h"

#include "app/masterdata/CopyPlanTypeInfo.h"
#include "app/masterdata/RecallNodes.h"
#include "domain/levels/Customers.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>

namespace kv {

namespace {

// Each node is a caption, the position of its parent in this list and its copy group; -1 stands
// for a top node or for a heading without a group. Parents are plain positions, so inserting a
// node shifts the 2, 5, 15 and 23 used below.
std::vector<TBatchNode> copyNodes()
{
    using namespace copygroups;
    const QString kinds[7] = {ResourceString("Floor_x"), ResourceString("Inventory"), ResourceString("Wall"), ResourceString("Ceiling"),
                              ResourceString("Window"), ResourceString("Supplementary time"), ResourceString("Outdoor")};
    std::vector<TBatchNode> nodes = {{KeyCaption(ResourceString("_list_Active/Inactive")), -1, Active},
                                     {ResourceString("Floor methods"), -1, FloorMethods},
                                     {ResourceString("Service level"), -1, -1},
                                     {ResourceString("Serviceprofiles"), 2, ServiceProfile},
                                     {ResourceString("Qualityprofiles"), 2, QualityProfile},
                                     {ResourceString("Programcode info"), 2, -1}};
    for (int p = 0; p < 3; ++p)
        nodes.push_back({ResourceString("Programcode texts, Period %1").arg(p + 1), 5, ProgramTexts + p});
    for (int p = 0; p < 3; ++p)
        nodes.push_back({ResourceString("Programcodes, Period %1").arg(p + 1), 5, ProgramCodes + p});
    for (int p = 0; p < 3; ++p)
        nodes.push_back({ResourceString("Alt. programcodes, Period %1").arg(p + 1), 5, AltProgramCodes + p});
    // Six fixed nodes (0 to 5) and three loops of three nodes come before this one, hence position
    // 15; with its seven kinds at 16 to 22, the next heading gets 23.
    nodes.push_back({ResourceString("Frequencyprofiles"), 2, -1}); // node 15
    for (int k = 0; k < 7; ++k)
        nodes.push_back({kinds[k], 15, FreqProfiles + k});
    nodes.push_back({ResourceString("Factors"), -1, -1}); // node 23
    for (int k = 0; k < 7; ++k)
        nodes.push_back({kinds[k], 23, Factors + k});
    return nodes;
}

} // namespace

TFormCopyPlanTypeInfo::TFormCopyPlanTypeInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                             const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormCopyPlanTypeInfo"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    Build({ResourceString("Copy plantype info"), ResourceString("Copy following informations"),
           ResourceString("Copy info to the following plantype(s)"), ResourceString("Do NOT copy to locked levels!"),
           ResourceString("S&elect all"), ResourceString("All levels?"),
           ResourceString("Copying plantype data will affect all customer related levels!\r\nIs that correct?")},
          copyNodes());
    cbFromPlanType = new QComboBox(this);
    cbFromPlanType->setObjectName(QStringLiteral("cbFromPlanType"));
    cbFromPlanType->setMaxVisibleItems(11);
    const int used = this->Customers().GetMaxPlanTypesUsed();
    // At most five plan types are offered. Entry k must stand for ptPlanType0 + k, because
    // SourcePlanType turns the index back in that way.
    for (int k = 0; k < used && k < 5; ++k)
        cbFromPlanType->addItem(this->Customers().GetPlanTypeName(TPlanType(int(TPlanType::ptPlanType0) + k)));
    if (CurrentCustomer) {
        const int active = int(CurrentCustomer->GetActivePlanType()) - int(TPlanType::ptPlanType0);
        // An active plan type outside the list leaves the combo box on its first entry.
        if (active >= 0 && active < cbFromPlanType->count()) {
            cbFromPlanType->setCurrentIndex(active);
            QFont bold = cbFromPlanType->font();
            bold.setBold(true);
            cbFromPlanType->setItemData(active, bold, Qt::FontRole);
        }
    }
    // Above the plan-type boxes.
    PlanTypesColumn()->insertWidget(0, new QLabel(ResourceString("From plantype"), this));
    PlanTypesColumn()->insertWidget(1, cbFromPlanType);
    // Connected after the list is filled and preselected, so those steps do not call
    // PlanTypesChanged.
    connect(cbFromPlanType, &QComboBox::currentIndexChanged, this, [this] { PlanTypesChanged(); });
    Finish();
}

// Entry 2, for example, gives ptPlanType0 + 2; a missing or empty combo box gives ptNoPlanType.
TPlanType TFormCopyPlanTypeInfo::SourcePlanType() const
{
    const int index = cbFromPlanType ? cbFromPlanType->currentIndex() : -1;
    return index < 0 ? TPlanType::ptNoPlanType : TPlanType(int(TPlanType::ptPlanType0) + index);
}

void TFormCopyPlanTypeInfo::PlanTypesChanged()
{
    // The source can never be a target.
    const TPlanType source = SourcePlanType();
    // During a run the combo box is disabled, and the boxes are then left as they are.
    if (cbFromPlanType && cbFromPlanType->isEnabled())
        for (QCheckBox *box : cbPlanType)
            box->setEnabled(box->property("Tag").toInt() != int(source));
    RefreshStart();
}

void TFormCopyPlanTypeInfo::SetRunning(bool On) { cbFromPlanType->setEnabled(!On); }

void TFormCopyPlanTypeInfo::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    CopyPlanTypeInfo(Level, Customer, SourcePlanType(), PlanType, GetCopyFlags());
}

} // namespace kv
