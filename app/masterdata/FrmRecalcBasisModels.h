#pragma once
// The "Recalculate" window: recalculates the sums of the selected basis models of a list frame,
// of every model of its basis set, or of every model of every basis set. The run steps from model
// to model on the event loop, so Stop takes effect before the next model; each model is stored in
// its own transaction. The list view and basis set are the opener's (not owned).

#include "app/shell/bases/FormBase.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace kv {

class TBaseList;
class TBaseObject;
class TBasisSet;
class TCalcBasisModel;
class TCaptionPanel;

class TFrRecalcBasisModels : public TDialogMainBase {
    Q_OBJECT
public:
    TFrRecalcBasisModels(QWidget *Owner, QTreeWidget *ListView, TBasisSet *BasisSet);
    ~TFrRecalcBasisModels() override;

    // True once a run was started (the opener then reloads its list).
    bool GetRecalculated() const { return m_recalculated; }
    bool GetStopped() const { return m_stopped; }

    // A scope's click: Start ready, the progress maximum the scope's model count.
    void ScopeClick(QRadioButton *Sender);
    // Asks first when programme codes are to be corrected; then runs.
    void StartClick();
    // Runs the checked scope; a failure ends the run and reaches the error box.
    void Run();
    void StopClick() { m_stopped = true; }
    // The calc-instance answer before each model: refused after Stop; shows the model and steps.
    void CalcInstance(TBaseObject *Instance, bool Recalculating, bool Step, bool &Accept);

    // The basis sets of the third scope: the list that holds the frame's basis set, else the
    // domain's.
    TBaseList *BasisSets() const;

    QRadioButton *rbSelectedBasisModels, *rbAllBasisModels, *rbAllBasisSets;
    QCheckBox *cbValidateProgramCodes;
    QPushButton *btStart, *btStop, *btClose, *btHelp;
    QProgressBar *pbProgress;
    QLabel *lbMaxNo, *imRecalcOK, *imRecalcNOTOK;
    // Names each model as it comes; its size stays, so a new name only repaints it.
    TCaptionPanel *pnProgress;
    QPlainTextEdit *meLog;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    int scopeCount() const;
    void setMaximum(int Count);
    void runScope();
    // A new model for one scope's run with the window's handler and option.
    std::unique_ptr<TCalcBasisModel> newModel(TBasisSet *BasisSet);
    void setRunning(bool Running);

    QTreeWidget *m_listView;
    TBasisSet *m_basisSet;
    bool m_stopped = false;
    bool m_recalculated = false;
    QRadioButton *m_tabStop = nullptr;
};

} // namespace kv
