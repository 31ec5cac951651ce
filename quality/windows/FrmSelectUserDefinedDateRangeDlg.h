#pragma once
// The dialog in which the user picks the period of the inspection filter's user-defined range:
// which date of an inspection it applies to, a predefined period that fills the two date pickers,
// and the pickers themselves. The caller sets the four values, shows it modally and reads them
// back on OK.

#include "quality/windows/OKCANCL2.h"

#include "domain/helpers/DateRanges.h"

class QDateEdit;
class QLabel;
class QMenu;
class QToolButton;

namespace kv::quality {

class TFormSelectUserDefinedDateRangeDlg : public TOKRightDlg {
    Q_OBJECT
public:
    explicit TFormSelectUserDefinedDateRangeDlg(QWidget *Owner = nullptr);

    // Which date of an inspection the range applies to; writing shows its caption in the panel.
    TPeriodRangeUserDefinedDateType DateType() const;
    void SetDateType(TPeriodRangeUserDefinedDateType Value);
    // The predefined period; writing shows its caption in the panel.
    TPeriodRangeGlobalType PredefinedPeriod() const;
    void SetPredefinedPeriod(TPeriodRangeGlobalType Value);
    // The pickers' dates; setting them is no change by the user.
    TDateTime FromDate() const;
    TDateTime ToDate() const;
    void SetDates(TDateTime From, TDateTime To);

    // A period of the menu chosen: the pickers take its dates unless it is prxUserDefined.
    void PeriodChosen(TPeriodRangeGlobalType Period);

    QLabel *pnInformationType = nullptr;
    QToolButton *sbInformationType = nullptr;
    QLabel *pnPeriodType = nullptr;
    QToolButton *sbPeriodType = nullptr;
    QDateEdit *dtpFromDate = nullptr;
    QDateEdit *dtpToDate = nullptr;
    QPushButton *HelpBtn = nullptr;
    QMenu *PopupMenuInformationType = nullptr;
    QMenu *PopupMenuPredefindePeriods = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FormCreate();
    QLabel *selector(const char *Name, const QString &Label, int Top, QToolButton *&Button, QMenu *Menu);
    QDateEdit *picker(const char *Name, const QString &Label, int Top);
    void pickerChanged();

    bool m_settingDates = false;
};

} // namespace kv::quality
