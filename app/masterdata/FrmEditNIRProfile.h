#pragma once
// The "NIR Hygiene Profile" dialog: ID, name and comment of one hygiene profile of a basis set,
// its five impurities (typed or chosen by ID) and one row per risk point with the highest count
// allowed for each impurity there. Rows are added from the basis set's risk points ("Select
// Individual" through the pick list, or "All Available"), deleted and re-added in edit mode
// ("Enablility"), and written back by their flags when the profile is stored.

#include "app/shell/bases/FormEditBase.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kv {

class TBasisSet;
class TCustomer;
class TFrameNIRProfileRiscPoint;
class TFrameNIRProfileRiscPointHeader;
class TNIRProfileRel;

namespace components {
class TGridBox;
}
namespace picklist {
class TFormSelect;
}

// What storing does with a row, by its flags.
enum class TRowStore { rsNone, rsDelete, rsWrite };
// Deleted rows delete their relation; added or changed rows write theirs; the others nothing.
TRowStore RowStoreAction(bool Deleted, bool Added, bool Changed);

class TFormEditNIRProfile : public TFormEditBase {
    Q_OBJECT
public:
    static constexpr int Impurities = 5;
    explicit TFormEditNIRProfile(QWidget *Owner = nullptr);
    ~TFormEditNIRProfile() override;

    // The basis set whose impurities and risk points the profile uses.
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);
    // The same catalogue given as its two lists (not owned).
    void SetCatalogue(TBaseList *Impurities, TBaseList *RiskPoints);

    // New mode adds one row for every risk point of the catalogue.
    void SetNewMode(bool Value) override;
    void ShowObject() override;
    void StoreObject() override;

    // The rows that exist, top to bottom.
    std::vector<TFrameNIRProfileRiscPoint *> Rows() const;
    // Re-stacks the rows by their risk points' IDs (natural order, case-blind).
    void SortRows();
    // Each row's column N is used exactly when impurity box N has text; the header shows the names.
    void ImpuritiesChanged();
    // The risk points "Select Individual" offers: those without a row or with a deleted one.
    std::vector<TBaseObject *> SelectablePoints() const;
    // "Select Individual" and "All Available".
    void SelectIndividual();
    void AddAllAvailable();
    // "Enablility": every row's edit mode, then sorted.
    void SetRowsEditMode(bool Value);

    // Runs the pick list; a test replaces it to choose rows.
    std::function<int(picklist::TFormSelect &)> RunSelect;

    std::array<components::TGridBox *, Impurities> gbImpurity{};
    TFrameNIRProfileRiscPointHeader *frHeader;
    QScrollArea *sbRiscPoints;
    QPushButton *btnAdd, *btnEnablility;

protected:
    // An impurity box refills its items when it is entered, unless its drop-down is open.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TFrameNIRProfileRiscPoint *addRow(TBaseObject *RiskPoint, TNIRProfileRel *Relation, bool Added);
    TFrameNIRProfileRiscPoint *rowOf(const TBaseObject *RiskPoint) const;
    // Adds a row for Point or re-adds its deleted row; true when anything changed.
    bool addPoint(TBaseObject *Point);
    TBaseObject *impurityOf(int Box) const;
    void clearRows();

    TBasisSet *m_basisSet = nullptr;
    TCustomer *m_customer = nullptr;
    TBaseList *m_impurities = nullptr, *m_riskPoints = nullptr;
    QWidget *m_rowsPanel;
    QVBoxLayout *m_rowsLayout;
    std::vector<QPointer<TFrameNIRProfileRiscPoint>> m_rows;
};

} // namespace kv
