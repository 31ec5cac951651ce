#pragma once
// The object-set browser of the main window's key-figures page: a button per kind, the set choice
// "Current set:" with the chosen set's name, a button that opens the "Object sets" window, and the
// pages "Objects", "Methods", "Frequency Profiles", "Frequency Table" and "Time Table" of the
// chosen set. With a basis set the browser shows the basis set's set of the pressed kind;
// without one the user chooses a set. The sets and basis set are not owned. Its observers follow
// the object sets of the seven kinds: a deleted set leaves the choice (and the pages, when it was
// the chosen one), any other change refills the choice.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace kv {

class TBasisSet;
class TFrameFreqProfiles;
class TFrameMethod;
class TFrameObjMet;
class TFrameTableFreq;
class TFrameTableTime;
class TObject;
class TObjectBaseSet;
namespace components {
class TGridBox;
}
namespace shell {
class TObserver;
}

class TFrameObjectSet : public QWidget {
    Q_OBJECT
public:
    enum TPage { pgObjects, pgMethods, pgFreqProfiles, pgFreqTable, pgTimeTable };

    explicit TFrameObjectSet(QWidget *Parent = nullptr);
    ~TFrameObjectSet() override;

    // Nothing when unchanged; with a basis set its set of the pressed kind, without one the first
    // set of the choice.
    void SetBasisSet(TBasisSet *BasisSet);
    // Presses the kind's button: the choice holds the kind's sets, the basis set's one chosen.
    void ShowKind(TObjectType Kind);
    TObjectType GetKind() const { return m_kind; }
    // The chosen set; nullptr when none.
    TObjectBaseSet *ChosenSet() const;
    // Chooses Set in the choice (nullptr: none) and refreshes the active page.
    void ChooseSet(TObjectBaseSet *Set);
    // Hands the active page its list of the chosen set and reloads it.
    void RefreshActivePage();

    components::TGridBox *cbObjectSet;
    QLineEdit *edtObjectSetName;
    QToolButton *btnObjectSets;
    QLabel *pnHeader;
    // In object-type order 1 … 7: btnInventory, btnFloor, btnWall, btnCeiling, btnSuppTime,
    // btnWindow, btnOutdoor.
    std::array<QToolButton *, 7> btnKinds{};
    QTabWidget *pcObjects;
    TFrameObjMet *FrameObjMet;
    TFrameMethod *FrameMethods;
    TFrameFreqProfiles *FrameFreqProfiles;
    TFrameTableFreq *FrameTableFreq;
    TFrameTableTime *FrameTableTime;

private:
    void fillChoice(const TObjectBaseSet *Leaving = nullptr);
    void setChanged();
    void objectSetUpdate(TObject *Obj, TUpdateType Kind);
    // Every page lets go of the lists it shows.
    void releasePages();

    TBasisSet *m_basisSet = nullptr;
    TObjectType m_kind = TObjectType::otFloor;
    std::array<int, 7> m_positions{-1, -1, -1, -1, -1, -1, -1};
    // The objects page's sort, handed to the table pages.
    int m_sortCode = 4;
    std::vector<shell::TObserver *> m_observers;
};

} // namespace kv
