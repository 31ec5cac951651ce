#pragma once
// The options of the week-planning pattern kind: how the week plan is shown and which thorough
// work its pattern marks.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

class QButtonGroup;
class QGroupBox;

namespace kv {

class TFormWPSelect : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormWPSelect(QWidget *Owner = nullptr);

    void SetDisplayMode(TDisplayModes Mode);
    TDisplayModes GetDisplayMode() const;
    void SetThoroughText(TWeekPlanningThoroughTxt Value);
    TWeekPlanningThoroughTxt GetThoroughText() const;
    // "Pattern Type" only matters for the text modes.
    void grDisplayModeClick();

    QButtonGroup *grDisplayMode, *grThoroughTxt;
    QGroupBox *boxDisplayMode, *boxThoroughTxt;

protected:
    void showEvent(QShowEvent *Event) override;
};

} // namespace kv
