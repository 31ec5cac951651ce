// The observers that keep the tree's nodes and the property pages current when addresses,
// drawings, basis sets and object relations are stored, and the delayed property-page refresh.
#include "app/shell/mainwindow/MainForm.h"

#include "domain/drawings/Sections.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/collector/Collector.h"

#include <QTimer>

namespace kv {

namespace {
TBaseObject *baseOf(TObject *Obj) { return dynamic_cast<TBaseObject *>(Obj); }

// One test on the result covers an object without an owner and one owned by something other than a
// level.
TLevel *ownerLevel(TObject *Obj)
{
    TBaseObject *object = baseOf(Obj);
    return object ? dynamic_cast<TLevel *>(object->GetOwner()) : nullptr;
}

// Calls Visit for the node and every node below it.
void forEachNode(TLevelTreeModel::TNode *Node, const std::function<void(TLevelTreeModel::TNode *)> &Visit)
{
    if (!Node)
        return;
    Visit(Node);
    for (const auto &child : Node->Children)
        forEachNode(child.get(), Visit);
}
} // namespace

// Parenting to the window lets Observer find it by name and ends its life with the window. The
// wrapper drops the sender and associate arguments, so handlers see just the object and the kind.
shell::TObserver *TMainForm::addObserver(const QString &Name, const QString &ClassName, TObserverHandler OnUpdate)
{
    auto *observer = new shell::TObserver(this);
    observer->setObjectName(Name);
    observer->SetPDClassName(ClassName);
    observer->OnUpdate = [OnUpdate](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { OnUpdate(Obj, Kind); };
    return observer;
}

void TMainForm::createObservers()
{
    // Observers register with the collector; a window made without one has none.
    if (!TCollectorFactory::Existing())
        return;
    using Handler = TObserverHandler;
    const auto add = [this](const QString &Name, const QString &ClassName, Handler OnUpdate) { addObserver(Name, ClassName, OnUpdate); };
    const Handler address = [this](TObject *Obj, TUpdateType) { obAddressUpdate(Obj); };
    add(QStringLiteral("obAddress"), QStringLiteral("TAdress"), address);
    add(QStringLiteral("obContact"), QStringLiteral("TContact"), address);
    add(QStringLiteral("obDrawing"), QStringLiteral("TLevelDrawing"), [this](TObject *Obj, TUpdateType) { obDrawingUpdate(Obj); });
    add(QStringLiteral("obReportDrawing"), QStringLiteral("TReportDrawing"),
        [this](TObject *Obj, TUpdateType Kind) { obReportDrawingUpdate(Obj, Kind); });
    add(QStringLiteral("obBasisSet"), QStringLiteral("TBasisSet"),
        [this](TObject *Obj, TUpdateType Kind) { obBasisSetUpdate(Obj, Kind); });
    add(QStringLiteral("obExternalDrawing"), QStringLiteral("TExternalDrawing"),
        [this](TObject *Obj, TUpdateType Kind) { obExternalDrawingUpdate(Obj, Kind); });
    const Handler relation = [this](TObject *, TUpdateType Kind) { obRelationUpdate(Kind); };
    add(QStringLiteral("obFloorRelation"), QStringLiteral("TFloorRelation"), relation);
    add(QStringLiteral("obRelation"), QStringLiteral("TRelation"), relation);
    add(QStringLiteral("obObjectRelation"), QStringLiteral("TObjectRelation"), relation);
    // TProgramInfo is watched twice: this observer refreshes the pages at once whatever the owner,
    // while obProgramInfo goes through the timer and reacts to objects owned by a plan.
    add(QStringLiteral("PGMInfo"), QStringLiteral("TProgramInfo"), [this](TObject *, TUpdateType) { PGMInfoUpdate(); });
    createLevelObservers();
}

shell::TObserver *TMainForm::Observer(const QString &Name) const
{
    return findChild<shell::TObserver *>(Name, Qt::FindDirectChildrenOnly);
}

// The node is refreshed even during busy reason 9, which holds back the property pages alone;
// reason 7 stops both.
void TMainForm::obAddressUpdate(TObject *Obj)
{
    // Busy reason 7: the window is storing addresses itself.
    if (IsBusy(7))
        return;
    if (TLevel *level = ownerLevel(Obj))
        RefreshNodeState(FindTreeNode(level), false);
    // The address and contact pages show the stored data.
    if (!IsBusy(9))
        RequestPropertyRefresh(true);
}

void TMainForm::obDrawingUpdate(TObject *Obj)
{
    if (TLevel *level = ownerLevel(Obj))
        RefreshNodeState(FindTreeNode(level), false);
    RepaintDrawing(false);
}

// One drawing may match several sections, and each match is redrawn. Keys of 0 or below match
// nothing, so a drawing without a key cannot pair with a section that has none.
void TMainForm::obReportDrawingUpdate(TObject *Obj, TUpdateType Kind)
{
    TBaseObject *drawing = baseOf(Obj);
    if (Kind != TUpdateType::utUpdate || !drawing || !IsDrawingActive() || IsBusy(9))
        return;
    TCustomer *customer = GetCurrentCustomer();
    TSectionList *sections = customer ? customer->GetSectionList() : nullptr;
    // By the stored key: the sections' own report drawings need not be read for this.
    for (int i = 0; sections && i < sections->GetCount(); ++i)
        if (auto *section = dynamic_cast<TSection *>(sections->GetItem(i));
            section && drawing->GetOID() > 0 && section->GetReportDrawingOID() == drawing->GetOID())
            m_doors.DrawingTools->RedrawSection(section);
}

void TMainForm::obBasisSetUpdate(TObject *Obj, TUpdateType Kind)
{
    if (Kind != TUpdateType::utDelete || !m_model->Root())
        return;
    TBaseObject *deleted = baseOf(Obj);
    const std::int32_t deletedOID = deleted ? deleted->GetOID() : -1;
    // Customers are gathered first and changed afterwards, so the walk over the child lists is
    // finished before a node is refreshed.
    std::vector<TNode *> customers;
    forEachNode(m_model->Root(), [&customers](TNode *Node) {
        if (Node->Data.Level && Node->Data.Level->GetLevelType() == TLevelType::ltCustomer)
            customers.push_back(Node);
    });
    for (TNode *node : customers) {
        RefreshNodeState(node, true);
        auto *customer = dynamic_cast<TCustomer *>(node->Data.Level);
        // The customer may still hold the deleted set until its association lets go.
        TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
        // Compared by pointer and by key, because the customer may hold another object for the
        // same stored set. With deletedOID 8, a separate set of OID 8 still matches; the -1 of a
        // missing object does not, as the key must be above 0.
        if (set && (set == deleted || (deletedOID > 0 && set->GetOID() == deletedOID))) {
            // Set after RefreshNodeState, so that the refresh does not replace it.
            node->Look.StateIndex = nodeicons::SettingsMissing;
            m_model->NodeChanged(node);
        }
    }
}

void TMainForm::obExternalDrawingUpdate(TObject *Obj, TUpdateType Kind)
{
    if (Kind == TUpdateType::utDelete)
        m_doors.Drawing->RemoveExternalDrawing(baseOf(Obj));
}

void TMainForm::obRelationUpdate(TUpdateType Kind)
{
    if (Kind == TUpdateType::utUpdate)
        RequestPropertyRefresh(true);
}

void TMainForm::PGMInfoUpdate() { m_doors.PropertyPages->RefreshLevelProperties(false); }

void TMainForm::RefreshCustomerNode(TCustomer *Customer)
{
    if (TNode *node = FindTreeNode(Customer))
        RefreshNodeState(node, true);
}

// Gathers a burst of requests into one refresh. The first starts the timer and fixes the flag;
// those that arrive while it runs are merely counted, and their Flag is not used.
void TMainForm::RequestPropertyRefresh(bool Flag)
{
    if (m_timerLoadNodeData->isActive()) {
        ++m_refreshRequests;
        return;
    }
    // Both counters restart together, so a single request is served at the first tick.
    m_refreshRequests = 0;
    m_refreshRequestsSeen = 0;
    m_refreshFlag = Flag;
    m_timerLoadNodeData->start();
}

// Waits until a whole interval passes without a new request. With two further requests after the
// first, the counters stand at 2 and 0: the first tick copies the 2 and waits, the second finds
// them equal, stops and refreshes. The timer has to repeat, since one tick may not be enough.
void TMainForm::TimerLoadNodeDataTimer()
{
    if (m_refreshRequests != m_refreshRequestsSeen) {
        m_refreshRequestsSeen = m_refreshRequests;
        return;
    }
    m_timerLoadNodeData->stop();
    m_doors.PropertyPages->RefreshLevelProperties(m_refreshFlag);
}

} // namespace kv
