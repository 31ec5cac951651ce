#include "app/properties/BasisSetBox.h"

#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>

namespace kv {

namespace {
TBasisSet *setOf(const QComboBox &Box, int Index)
{
    return Index < 0 ? nullptr : static_cast<TBasisSet *>(Box.itemData(Index).value<void *>());
}
} // namespace

TBasisSetBox::TBasisSetBox(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    QWidget *page = Form.Page(QStringLiteral("tsBasisModelsEtc"));
    if (!page)
        return;
    m_box = new QComboBox(page);
    m_box->setObjectName(QStringLiteral("cboxCurBasMdlSet"));
    m_box->setMinimumContentsLength(12);
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("edtBasisSetName"));
    m_name->setReadOnly(true);
    placeBesideCaption(*page);
    connect(m_box, qOverload<int>(&QComboBox::activated), this, [this] { Changed(); });
    page->installEventFilter(this);
    // Observers register with the collector; a window made without one has none.
    if (Form.PD().GetCollector()) {
        // It goes with the box, which goes before this.
        auto *observer = new shell::TObserver(m_box);
        observer->setObjectName(QStringLiteral("obBasisSet2"));
        observer->SetPDClassName(QStringLiteral("TBasisSet"));
        observer->SetAssociateControl(m_box);
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obBasisSet2Update(Obj, Kind); };
    }
}

void TBasisSetBox::placeBesideCaption(QWidget &Page)
{
    // The page's head holds the caption and its "..." button: the box and the set's name follow them.
    auto *caption = Page.findChild<QLabel *>(QStringLiteral("lblCurrentBasisSet"));
    auto *layout = qobject_cast<QBoxLayout *>(Page.layout());
    QBoxLayout *head = nullptr;
    for (int i = 0; caption && layout && !head && i < layout->count(); ++i)
        if (auto *row = qobject_cast<QBoxLayout *>(layout->itemAt(i)->layout()); row && row->indexOf(caption) >= 0)
            head = row;
    if (head) {
        caption->setBuddy(m_box);
        const QWidget *button = Page.findChild<QWidget *>(QStringLiteral("sbBasisSets"));
        const int after = std::max(head->indexOf(caption), button ? head->indexOf(button) : -1) + 1;
        head->insertWidget(after, m_box);
        head->insertWidget(after + 1, m_name, 1);
        return;
    }
    // A page without that head (a window made without the main window's pages) gets a row of its own.
    auto *row = new QHBoxLayout;
    auto *own = new QLabel(ResourceString("Current basis model set:"), &Page);
    own->setObjectName(QStringLiteral("lbCurBasMdlSet"));
    own->setBuddy(m_box);
    row->addWidget(own);
    row->addWidget(m_box);
    row->addWidget(m_name, 1);
    if (layout)
        layout->insertLayout(0, row);
}

bool TBasisSetBox::eventFilter(QObject *Watched, QEvent *Event)
{
    // The list can change while the page is away: it is read again whenever the page shows.
    if (Event->type() == QEvent::Show)
        Fill();
    return QObject::eventFilter(Watched, Event);
}

void TBasisSetBox::Fill() { fill(m_form.GetCurrentBasisSet(), nullptr); }

void TBasisSetBox::obBasisSet2Update(TObject *Obj, TUpdateType Kind)
{
    if (!m_box)
        return;
    // A deleted set is told about while its list still holds it.
    fill(setOf(*m_box, m_box->currentIndex()), Kind == TUpdateType::utDelete ? Obj : nullptr);
}

void TBasisSetBox::fill(const TBasisSet *Chosen, const TObject *Leaving)
{
    if (!m_box)
        return;
    const QSignalBlocker block(m_box);
    m_box->clear();
    int chosen = -1;
    if (TBasisSetList *sets = m_form.PD().GetBasisSetList())
        for (int i = 0; i < sets->GetCount(); ++i)
            if (TBasisSet *set = sets->GetItems(i); set && set != Leaving) {
                m_box->addItem(set->GetUserID(), QVariant::fromValue(static_cast<void *>(set)));
                if (set == Chosen)
                    chosen = m_box->count() - 1;
            }
    m_box->setCurrentIndex(chosen);
    TBasisSet *shown = setOf(*m_box, m_box->currentIndex());
    m_name->setText(shown ? shown->GetText() : QString());
}

void TBasisSetBox::selectFirstNode()
{
    QTreeView *tree = m_form.MainTree();
    if (!tree || !tree->model() || tree->model()->rowCount() == 0)
        return;
    tree->selectionModel()->clearSelection();
    tree->selectionModel()->setCurrentIndex(tree->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TBasisSetBox::Changed()
{
    if (!m_box || m_form.IsBusy(5))
        return;
    m_form.SetBusyFlag(5);
    TBasisSet *chosen = setOf(*m_box, m_box->currentIndex());
    if (!chosen)
        selectFirstNode();
    else if (chosen != m_form.GetCurrentBasisSet()) {
        // A selected customer's own set would be current again: the first node has none.
        selectFirstNode();
        m_form.SetCurrentBasisSet(chosen);
    }
    m_form.PageControl_BasisModelsChange();
    m_name->setText(chosen ? chosen->GetText() : QString());
    m_form.ClearBusyFlag(5);
}

} // namespace kv
