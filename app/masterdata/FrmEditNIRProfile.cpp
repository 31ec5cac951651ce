/*
 * Edits a hygiene profile as a line of impurity ID boxes above a scrolling list of risk point
 * rows. The catalogue lists have to be set first, because the boxes, the rows of a new profile and
 * the pick list are filled from them. SetNewMode makes a row for each catalogue point, ShowObject
 * one for each relation of the profile. A text change in a box runs ImpuritiesChanged, which
 * switches that column in the rows and renames the header. StoreObject turns the state of each row
 * into a delete, a write or nothing and then empties the list.
 */
#include "app/masterdata/FrmEditNIRProfile.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/FormSelect.h"
#include "app/shell/bases/FrameNIRProfileRiscPoint.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace kv {

// Deleted wins over the other two flags, so a row that was added and then deleted gives rsDelete,
// not rsWrite. StoreObject then deletes a relation only if it finds one for that point.
TRowStore RowStoreAction(bool Deleted, bool Added, bool Changed)
{
    if (Deleted)
        return TRowStore::rsDelete;
    return Added || Changed ? TRowStore::rsWrite : TRowStore::rsNone;
}

TFormEditNIRProfile::TFormEditNIRProfile(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditNIRProfile"), Owner)
{
    panelHeader->setText(ResourceString("NIR Hygiene Profile"));
    SetWriteArea(TRightArea::raQualityInspec);
    // Sizeable in height only.
    setMinimumSize(751, 683);
    setMaximumSize(751, QWIDGETSIZE_MAX);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

    auto *impurities = new QWidget(this);
    auto *ig = new QGridLayout(impurities);
    auto *bar = new QLabel(ResourceString("NIR Impurities"), impurities);
    bar->setFrameShape(QFrame::StyledPanel);
    ig->addWidget(new QLabel(ResourceString("Impurities"), impurities), 0, 0);
    ig->addWidget(bar, 0, 1, 1, 2 * Impurities);
    for (int n = 0; n < Impurities; ++n) {
        auto *box = gbImpurity[std::size_t(n)] = new components::TGridBox(impurities);
        box->setObjectName(QStringLiteral("gbImpurity%1").arg(n + 1));
        box->setMaxLength(12);
        box->SetDropDownRows(25);
        // Each impurity takes two grid columns, label then box: n = 0 uses columns 1 and 2, n = 1
        // uses 3 and 4. That is why the bar above spans 2 * Impurities columns from column 1.
        ig->addWidget(new QLabel(QString::number(n + 1), impurities), 1, 1 + 2 * n);
        ig->addWidget(box, 1, 2 + 2 * n);
        connect(box, &QLineEdit::textChanged, this, &TFormEditNIRProfile::ImpuritiesChanged);
        box->installEventFilter(this);
    }

    auto *points = new QWidget(this);
    auto *pl = new QVBoxLayout(points);
    pl->setContentsMargins(0, 0, 0, 0);
    auto *pointsBar = new QLabel(ResourceString("NIR Risc Points"), points);
    pointsBar->setFrameShape(QFrame::StyledPanel);
    pl->addWidget(new QLabel(ResourceString("Risc Points"), points));
    pl->addWidget(pointsBar);
    frHeader = new TFrameNIRProfileRiscPointHeader(points);
    pl->addWidget(frHeader);
    sbRiscPoints = new QScrollArea(points);
    sbRiscPoints->setObjectName(QStringLiteral("sbRiscPoints"));
    sbRiscPoints->setWidgetResizable(true);
    m_rowsPanel = new QWidget(sbRiscPoints);
    m_rowsLayout = new QVBoxLayout(m_rowsPanel);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // This stretch has to stay the last item of the layout. Rows are inserted at count() - 1, just
    // before it, so the first row goes to index 0.
    m_rowsLayout->addStretch();
    sbRiscPoints->setWidget(m_rowsPanel);
    pl->addWidget(sbRiscPoints, 1);
    auto *buttons = new QHBoxLayout();
    btnAdd = new QPushButton(ResourceString("Add"), points);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnEnablility = new QPushButton(ResourceString("Enablility"), points);
    btnEnablility->setObjectName(QStringLiteral("btnEnablility"));
    btnEnablility->setCheckable(true);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnEnablility);
    buttons->addStretch();
    pl->addLayout(buttons);

    // The cast relies on the base form having a QVBoxLayout as its top layout. Positions 2 and 3
    // count the items the base has already placed there, so a change to that layout moves these
    // panels.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->insertWidget(2, impurities);
    layout->insertWidget(3, points, 3);

    auto *menu = new QMenu(this);
    connect(menu->addAction(ResourceString("Select Individual")), &QAction::triggered, this,
            &TFormEditNIRProfile::SelectIndividual);
    connect(menu->addAction(ResourceString("All Available")), &QAction::triggered, this,
            &TFormEditNIRProfile::AddAllAvailable);
    connect(btnAdd, &QPushButton::clicked, this, [menu] { menu->popup(QCursor::pos()); });
    connect(btnEnablility, &QPushButton::toggled, this, &TFormEditNIRProfile::SetRowsEditMode);
    // The pick list is run through this replaceable function; the default shows it modally and
    // returns the dialog code that SelectIndividual checks.
    RunSelect = [](picklist::TFormSelect &Select) { return Select.exec(); };
    ImpuritiesChanged();
}

TFormEditNIRProfile::~TFormEditNIRProfile() { clearRows(); }

bool TFormEditNIRProfile::eventFilter(QObject *Watched, QEvent *Event)
{
    // Refills the box on focus, so its list follows the current catalogue. A box whose list is
    // already dropped down is left alone, and the event still goes on to the base filter.
    if (Event->type() == QEvent::FocusIn)
        for (components::TGridBox *box : gbImpurity)
            if (Watched == box && !box->DroppedDown())
                TStdFunctions::FillGridBox(*box, m_impurities);
    return TFormEditBase::eventFilter(Watched, Event);
}

void TFormEditNIRProfile::SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer)
{
    m_basisSet = BasisSet;
    m_customer = Customer;
    SetCatalogue(BasisSet ? BasisSet->GetNIRImpurityList() : nullptr, BasisSet ? BasisSet->GetNIRRiscPointList() : nullptr);
}

// Keeps the list pointers without copying the lists, so both must stay alive while the dialog uses
// them. Call this before SetNewMode(true), which makes no rows when the risk point list is null.
void TFormEditNIRProfile::SetCatalogue(TBaseList *Impurities, TBaseList *RiskPoints)
{
    m_impurities = Impurities;
    m_riskPoints = RiskPoints;
    for (components::TGridBox *box : gbImpurity)
        TStdFunctions::FillGridBox(*box, m_impurities);
}

// Returns the rows in layout order, which is also the order on screen. The stretch has no widget,
// so the cast gives null and it is skipped.
std::vector<TFrameNIRProfileRiscPoint *> TFormEditNIRProfile::Rows() const
{
    std::vector<TFrameNIRProfileRiscPoint *> rows;
    for (int i = 0; i < m_rowsLayout->count(); ++i)
        if (auto *row = qobject_cast<TFrameNIRProfileRiscPoint *>(m_rowsLayout->itemAt(i)->widget()))
            rows.push_back(row);
    return rows;
}

// Relation is used when given, otherwise RiskPoint. The new mode has to be set before, as it is
// handed to the row here.
TFrameNIRProfileRiscPoint *TFormEditNIRProfile::addRow(TBaseObject *RiskPoint, TNIRProfileRel *Relation, bool Added)
{
    auto *row = new TFrameNIRProfileRiscPoint(m_rowsPanel);
    row->SetProfileIsNew(GetNewMode());
    row->SetAdded(Added);
    if (Relation)
        row->SetRelation(Relation);
    else
        row->SetRiskPoint(RiskPoint);
    // A new row has missed earlier ImpuritiesChanged calls, so it takes the column states from the
    // boxes now; column n belongs to box n - 1.
    for (int n = 1; n <= Impurities; ++n)
        row->SetColumnUsed(n, !gbImpurity[std::size_t(n - 1)]->text().isEmpty());
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    m_rows.emplace_back(row);
    return row;
}

void TFormEditNIRProfile::clearRows()
{
    // A QPointer turns null when its row is destroyed elsewhere, and deleting null does nothing.
    // Deleting a live row also takes it out of the layout.
    for (const QPointer<TFrameNIRProfileRiscPoint> &row : m_rows)
        delete row.data();
    m_rows.clear();
}

void TFormEditNIRProfile::SetNewMode(bool Value)
{
    TFormEditBase::SetNewMode(Value);
    if (!Value || !m_riskPoints)
        return;
    // The rows count as added, so storing writes a relation for each one not deleted, even if the
    // user changed nothing. A later ShowObject with a profile replaces them.
    for (int i = 0; i < m_riskPoints->GetCount(); ++i)
        addRow(m_riskPoints->GetItem(i), nullptr, true);
}

void TFormEditNIRProfile::ShowObject()
{
    for (components::TGridBox *box : gbImpurity)
        TStdFunctions::FillGridBox(*box, m_impurities);
    TFormEditBase::ShowObject();
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(GetObject());
    if (!profile)
        return;
    // Old rows go first, so showing a profile again does not list its points twice.
    clearRows();
    for (int n = 1; n <= Impurities; ++n)
        gbImpurity[std::size_t(n - 1)]->setText(profile->ImpurityID(n));
    TNIRProfileRelList *relations = profile->GetRiscPointList();
    for (int i = 0; relations && i < relations->GetCount(); ++i)
        addRow(nullptr, relations->GetItems(i), false);
    // textChanged fires only when a text really differs, so this call brings the header up to date
    // even if the boxes kept their texts.
    ImpuritiesChanged();
}

// Box counts from 0. The ID is matched without regard to case, so "ab1" finds "AB1", and the first
// match wins. An empty box, no catalogue or an unknown ID gives null.
TBaseObject *TFormEditNIRProfile::impurityOf(int Box) const
{
    const QString id = gbImpurity[std::size_t(Box)]->text();
    if (id.isEmpty() || !m_impurities)
        return nullptr;
    for (int i = 0; i < m_impurities->GetCount(); ++i)
        if (m_impurities->GetItem(i)->GetUserID().compare(id, Qt::CaseInsensitive) == 0)
            return m_impurities->GetItem(i);
    return nullptr;
}

// An empty box switches its column off and leaves the header name empty. A known ID shows the
// short name. An unknown ID, such as one half typed, keeps the column on under the placeholder
// name.
void TFormEditNIRProfile::ImpuritiesChanged()
{
    std::array<QString, Impurities> names;
    for (int n = 0; n < Impurities; ++n) {
        const bool used = !gbImpurity[std::size_t(n)]->text().isEmpty();
        for (TFrameNIRProfileRiscPoint *row : Rows())
            row->SetColumnUsed(n + 1, used);
        if (!used)
            continue;
        auto *impurity = dynamic_cast<TNIRImpurity *>(impurityOf(n));
        names[std::size_t(n)] = impurity ? impurity->GetShortName() : ResourceString("<< None existing >>");
    }
    frHeader->SetImpurityNames(names);
}

void TFormEditNIRProfile::SortRows()
{
    std::vector<TFrameNIRProfileRiscPoint *> rows = Rows();
    std::stable_sort(rows.begin(), rows.end(), [](TFrameNIRProfileRiscPoint *A, TFrameNIRProfileRiscPoint *B) {
        return CompareTextEx(A->RiskPointID(), B->RiskPointID()) < 0;
    });
    sbRiscPoints->verticalScrollBar()->hide();
    // removeWidget neither deletes nor hides a row. Once all are out only the stretch remains, so
    // three rows go back in at 0, 1 and 2 in sorted order.
    for (TFrameNIRProfileRiscPoint *row : rows)
        m_rowsLayout->removeWidget(row);
    for (TFrameNIRProfileRiscPoint *row : rows)
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    sbRiscPoints->verticalScrollBar()->show();
}

void TFormEditNIRProfile::SetRowsEditMode(bool Value)
{
    {
        // Without the blocker setChecked would emit toggled, which is connected to this method,
        // and run it a second time.
        const QSignalBlocker blocker(btnEnablility);
        btnEnablility->setChecked(Value);
    }
    for (TFrameNIRProfileRiscPoint *row : Rows())
        row->SetEditMode(Value);
    SortRows();
}

// Compares object pointers, not IDs. Deleted rows are found as well, so callers have to check
// IsDeleted themselves.
TFrameNIRProfileRiscPoint *TFormEditNIRProfile::rowOf(const TBaseObject *RiskPoint) const
{
    for (TFrameNIRProfileRiscPoint *row : Rows())
        if (row->GetRiskPoint() == RiskPoint)
            return row;
    return nullptr;
}

// With points A, B and C in the catalogue and rows for A and a deleted B, the result is B and C.
std::vector<TBaseObject *> TFormEditNIRProfile::SelectablePoints() const
{
    std::vector<TBaseObject *> points;
    for (int i = 0; m_riskPoints && i < m_riskPoints->GetCount(); ++i) {
        TFrameNIRProfileRiscPoint *row = rowOf(m_riskPoints->GetItem(i));
        if (!row || row->IsDeleted())
            points.push_back(m_riskPoints->GetItem(i));
    }
    return points;
}

// Returns true if the list changed. A deleted row is revived instead of getting a second row for
// the same point, and a live row is left as it is. New and revived rows take over the edit mode of
// the button.
bool TFormEditNIRProfile::addPoint(TBaseObject *Point)
{
    TFrameNIRProfileRiscPoint *row = rowOf(Point);
    if (!row) {
        addRow(Point, nullptr, true)->SetEditMode(btnEnablility->isChecked());
        return true;
    }
    if (!row->IsDeleted())
        return false;
    row->ReAddPressed();
    row->SetEditMode(btnEnablility->isChecked());
    return true;
}

void TFormEditNIRProfile::SelectIndividual()
{
    picklist::TFormSelect select(this);
    select.SetHeaderText(ResourceString("Add Risc Points"));
    select.SetCriteriaText(ResourceString("Risc Points"));
    select.HideAddAndDelete();
    select.SetMultiSelect(true);
    select.AllowEditCaptions = false;
    select.DoubleClickAccepts = true;
    for (TBaseObject *point : SelectablePoints())
        select.AddItem(point->GetUserID(), point->GetText(), point);
    if (RunSelect(select) != QDialog::Accepted)
        return;
    bool added = false;
    // addPoint stands on the left so that it runs for every selected point; the other way round,
    // the first success would skip the rest.
    for (TBaseObject *point : select.SelectedObjects())
        added = addPoint(point) || added;
    if (added) {
        SortRows();
        ImpuritiesChanged();
    }
}

void TFormEditNIRProfile::AddAllAvailable()
{
    bool changed = false;
    for (int i = 0; m_riskPoints && i < m_riskPoints->GetCount(); ++i)
        changed = addPoint(m_riskPoints->GetItem(i)) || changed;
    if (changed)
        SortRows();
    ImpuritiesChanged();
}

// The profile's impurities are set before the rows are written; a box that is empty or holds an
// unknown ID stores null.
void TFormEditNIRProfile::StoreObject()
{
    TFormEditBase::StoreObject();
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(GetObject());
    if (!profile)
        return;
    for (int n = 1; n <= Impurities; ++n)
        profile->SetImpurity(n, impurityOf(n - 1));
    TNIRProfileRelList *relations = profile->GetRiscPointList();
    for (TFrameNIRProfileRiscPoint *row : Rows()) {
        switch (RowStoreAction(row->IsDeleted(), row->IsAdded(), row->IsChanged())) {
        case TRowStore::rsDelete:
            if (TNIRProfileRel *relation = relations->GetByRiscPointID(row->RiskPointID()))
                relation->Delete();
            break;
        case TRowStore::rsWrite: {
            TNIRProfileRel *relation = relations->GetByRiscPointID(row->RiskPointID());
            // A relation already there for this ID is reused, so the point does not get a second
            // one. A new relation takes its user ID from the risk point.
            if (!relation) {
                relation = static_cast<TNIRProfileRel *>(relations->Add());
                if (row->GetRiskPoint())
                    relation->SetUserID(row->GetRiskPoint()->GetUserID());
                relation->SetNIRRiscPoint(row->GetRiskPoint());
            }
            // All columns are written, also those whose impurity box is empty. The maximum is kept
            // in a signed 8-bit number, so it has to lie between -128 and 127.
            for (int n = 1; n <= Impurities; ++n)
                relation->SetImpurityMax(n, std::int8_t(row->GetMax(n)));
            break;
        }
        case TRowStore::rsNone:
            break;
        }
    }
    // The list is empty after storing, so the profile has to be shown again before its rows can be
    // edited further.
    clearRows();
}

} // namespace kv
