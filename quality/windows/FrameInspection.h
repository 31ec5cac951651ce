#pragma once
// The page of one inspection: its name, identifier, planned date and time, comment and action
// history are edited here; its state, counts, sampling settings, inspection kinds and the file
// sent to a device are shown; and from here the inspection file is written again.
//
// Ownership: the page owns its controls; the inspection belongs to the model.

#include "quality/windows/FrameBase.h"

#include "app/components/grid/XLGrids.h"

class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTimeEdit;

namespace kv {
class TInspection;
namespace components {
class TGridBox;
}
} // namespace kv

namespace kv::quality {

class TFraInspection : public TFraBase {
    Q_OBJECT
public:
    // Stage colours.
    static constexpr TColor AcceptedColor = 0xA8D0A8;
    static constexpr TColor RejectedColor = 0x6464FF;
    static constexpr TColor AwaitingColor = 0x5BADFF;
    static constexpr TColor KindOffColor = 0xD4D4D4;
    // Middle presses on the action history that clear it.
    static constexpr int HistoryClearPresses = 6;

    explicit TFraInspection(QWidget *Parent = nullptr);
    // Writes pending edits while this page's Save still answers, then silences the controls.
    ~TFraInspection() override;

    const TClassInfo &EditedClass() const override;
    void SetReadOnly(bool Value) override;
    void Save(bool Multi) override;
    void Load() override;

    TInspection *Inspection() const;
    // The device information of the sent file and the "!" of a missing one.
    void ShowSendInfo();

    // --- Handlers -----------------------------------------------------------------------------------
    void dtpInspectionDateEnter();
    void dtpInspectionDateChange();
    // Refuses a day the plan does not inspect or one not after the last inspected date.
    void dtpInspectionDateCloseUp();
    // Opens the folder of the sent file.
    void edPDAInfoTextClick();
    // Writes the inspection file again after two confirmations.
    void lbFileIsMissingDblClick();
    void Panel10DblClick();
    void meActionHistoryMiddlePress();
    void pnNIRDblClick();

    int DatePos = 0;
    int DateLen = 0;

    QLineEdit *edtID = nullptr, *edtName = nullptr;
    QFrame *pnInsta800 = nullptr, *pnDS2451 = nullptr, *pnAddReq = nullptr, *pnNIR = nullptr;
    QLabel *stSamplingStatistics = nullptr, *stSamplingSizeType = nullptr, *stInspectionState = nullptr;
    QDateEdit *dtpInspectionDate = nullptr;
    QTimeEdit *dtpInspectionTime = nullptr;
    QLineEdit *edtInspectionDate = nullptr, *edtInspectionTime = nullptr;
    QLabel *stInspector = nullptr;
    components::TGridBox *cbInspector = nullptr;
    QLabel *panelSendToDevice = nullptr, *stDeviceInfo1 = nullptr, *lbFileIsMissing = nullptr;
    QFrame *ShapeDate = nullptr;
    QLabel *stRoomCount = nullptr, *stInspectCount = nullptr, *lbChangedStatisticsInfo = nullptr;
    QLabel *stAC = nullptr, *stRC = nullptr, *stStage = nullptr, *stPlanmode = nullptr;
    QLabel *stDateStart = nullptr, *stDateEnd = nullptr;
    QLabel *Panel10 = nullptr, *lbComment = nullptr;
    QPlainTextEdit *meComment = nullptr, *meActionHistory = nullptr;
    QLabel *imManualInspection = nullptr, *imSendToSmartDevice = nullptr, *imExecutedOnSmartDevice = nullptr,
           *imInspectionAccepted = nullptr, *imInspectionRejected = nullptr, *imInspectionAwaitingResults = nullptr,
           *imInspectionSomething = nullptr, *imPrintedResult = nullptr, *imPrintedPriorToInspection = nullptr,
           *imExportedInspectionResult = nullptr, *imInspectionNotStarted = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildForm();
    void fillInspectors(TInspection *Inspection);
    void showStateImages(TInspection *Inspection);
    void showKinds(TInspection *Inspection);
    QString shortDate(const QDate &Date) const;

    int m_middlePresses = 0;
};

} // namespace kv::quality
