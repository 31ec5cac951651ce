#pragma once
// The "Sections" dialog: name, colour, report drawing (the paper), layout, legend placement and
// columns, scale, turn, revision data and print options of one drawing section. The values of the
// last dialog are the defaults of a new section; they live in the dialog's form-settings key.
//
// Use: create, SetList, SetNewMode(true) and SetRandomColor for a new section or SetObject for an
// existing one, show it modally, free it.

#include "app/shell/bases/FormEditBase.h"
#include "domain/drawings/SectionLayouts.h"

#include <QAbstractSpinBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;

namespace kv {

class TReportDrawing;

// The arrows of an up-down control beside an edit: each step reports its direction.
class TUpDownArrows : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TUpDownArrows(QWidget *Parent = nullptr);
    void stepBy(int Steps) override;
    std::function<void(bool Up)> OnStep;
    // The position the arrows stand for (follows the edit).
    int Position = 0;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

class TFormEditSection : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditSection(QWidget *Owner = nullptr);
    ~TFormEditSection() override;

    void SetNewMode(bool Value) override;
    void ShowObject() override;
    void StoreObject() override;
    // Validation first (a failing rule shows its message and nothing is saved), then the base save.
    void Save() override;
    // The OK button stays as it is.
    void UpdateOKButton() override {}
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

    void SetRandomColor();
    void FillLayouts();
    // The placement the check boxes give, and the check boxes of a placement.
    TPlacement GetPlacement() const;
    void SetPlacement(TPlacement Value);
    // The number after the first ":" of the scale box (0 when it is no number).
    int ScaleValue() const;
    TColor GetColor() const { return m_color; }
    void SetColor(TColor Value);
    TReportDrawing *GetReportDrawing() const { return m_reportDrawing; }
    // Shows the report drawing of the list with that OID (none found: the box is emptied).
    void SetReportDrawingOID(std::int32_t OID);

    // Asks for a report drawing; the report generator's by default.
    std::function<TBaseObject *()> ChooseReportDrawing;

    QFrame *pnColor = nullptr, *pnPaper = nullptr;
    QPushButton *btnChange = nullptr, *btnRandomColorSelection = nullptr, *btnReport = nullptr;
    QLineEdit *edtReport = nullptr, *edtColumns = nullptr, *edtScale = nullptr, *edRevisionID = nullptr, *edPeriodOfValidity = nullptr;
    TUpDownArrows *udColumns = nullptr, *udScale = nullptr;
    QComboBox *cbLayout = nullptr;
    QCheckBox *cbLeftTop = nullptr, *cbTopMiddle = nullptr, *cbRightTop = nullptr, *cbLeftMiddle = nullptr, *cbRightMiddle = nullptr, *cbLeftBottom = nullptr, *cbBottomMiddle = nullptr,
        *cbRightBottom = nullptr;
    QCheckBox *cbRotatedSectionInfo = nullptr, *cbShowGridAmountOnPrint = nullptr, *cbShowGridAreaOnPrint = nullptr, *cbCustomerBound = nullptr,
        *cbUseRevisionDateTime = nullptr;
    QDateEdit *dtpRevisionDate = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool validate();
    // Ctrl+1 ... 8 toggles a placement box; false for any other key.
    bool placementKey(QKeyEvent *Event);
    void okClicked();
    void stepScale(bool Up);
    void leaveScale();
    void writeScale(int Value);
    void placementClicked(QCheckBox *Box);
    void layoutChosen();
    void chooseColor();
    void chooseReport();
    std::vector<QCheckBox *> placementBoxes() const;

    TColor m_color = 0xFFFFFF;
    TReportDrawing *m_reportDrawing = nullptr;
    bool m_updatingPlacement = false;
    bool m_settingsRead = false;
};

} // namespace kv
