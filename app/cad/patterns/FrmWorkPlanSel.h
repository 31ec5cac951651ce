#pragma once
// The options of the work-plan pattern kind: basis or trim work, the trim rounds (one, or several
// with "+") and the work-type check grid.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace kv {

class TCustomer;
class TFrameWorkPlanMark;

class TFormWorkPlanSel : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormWorkPlanSel(QWidget *Owner = nullptr);
    ~TFormWorkPlanSel() override;

    void SetCustomer(TCustomer *Customer) { m_customer = Customer; }
    void SetPeriodType(TPeriodType PeriodType);
    void SetBasisTrim(TBasisTrimType Value);
    TBasisTrimType GetBasisTrim() const;
    void SetTrimRounds(TTrimRoundTypes Rounds);
    TTrimRoundTypes GetTrimRounds() const;

    void sbTrimRound1Click(QToolButton *Button);
    void spMultiSelectClick();
    void spMultiSelectMouseDown(Qt::MouseButton Button);

    QToolButton *sbBasis, *sbTrim, *sbBasisAndTrim, *spMultiSelect;
    std::array<QToolButton *, 8> sbTrimRounds{};
    QLabel *lbPeriodType;
    TFrameWorkPlanMark *FrameWorkPlanMark;
    QPushButton *btnOk, *btnCancel, *btnHelp;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool multiSelect() const;

    TCustomer *m_customer = nullptr;
    class QButtonGroup *m_basisGroup;
};

} // namespace kv
