#pragma once
// The "Basis Model" editor: one basis model of a basis set, loaded into the window's own
// calculation model, which recalculates on every edit; the header shows the average daily times,
// the pages the details. Nothing is written into the basis model before OK: the opener then calls
// StoreBasisModel and writes the model's rows and sums (TFrameBasisModels does).
//
// Pages, by tab index: 0 "Pgm. && Freq.", 1 "Floor methods", 2 "Parameters", 3 "NIR / Calc.",
// 4 "Windows", 5 "Area-/Simple Calc.", 6 "Details", 7 "Comment/Link". The pages 0-4 are built on
// this window by their own units (Page gives their empty pages); until then the fields of those
// pages stay as stored.
//
// While a model is shown the loading flag is set: the fields' change handlers then write nothing.
// OWNERSHIP: the window owns its calculation model and its detail frame; the basis set and the
// models are the caller's.

#include "app/masterdata/FraBasisModelSum.h"
#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QTreeWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kv {

class TFrPgmCode;

class TBaseList;
class TBasisModel;
class TBasisSet;
class TFloorObject;
class TServiceProfile;
class TLinkRefEdit;
namespace calc {
class TCalcModel;
}
namespace components {
class TGridBox;
class TZVRNumEdit;
class TZVRShowTime;
} // namespace components

class TBasisModelForm : public TDialogMainBase {
    Q_OBJECT
public:
    enum TPage { pgPgmFreq, pgFloorMethods, pgParameters, pgNIRCalc, pgWindows, pgAreaSimple, pgDetails, pgCommentLink };
    // The level types of the level-type box, in its order.
    static constexpr std::array<TLevelType, 4> LevelTypes{TLevelType::ltRoom, TLevelType::ltFloor, TLevelType::ltBuilding,
                                                          TLevelType::ltCustomer};
    // The texts the name field beside a grid box shows for a typed ID that names nothing.
    static QString MissingObjectText();

    // EditMode fmAdd (a new model) or fmUpdate. The basis set (not owned) gives every list.
    TBasisModelForm(QWidget *Owner, TBasisSet *BasisSet, TFormMode EditMode);
    ~TBasisModelForm() override;

    TFormMode GetEditMode() const { return m_editMode; }
    TBasisSet *GetBasisSet() const { return m_basisSet; }
    calc::TCalcModel &CalcModel() const { return *m_model; }

    // Sets the loading flag while it lives (also through a failure).
    class TLoading {
    public:
        explicit TLoading(TBasisModelForm &Form) : m_form(Form), m_was(Form.m_loading) { Form.m_loading = true; }
        ~TLoading() { m_form.m_loading = m_was; }
        TLoading(const TLoading &) = delete;
        TLoading &operator=(const TLoading &) = delete;

    private:
        TBasisModelForm &m_form;
        bool m_was;
    };
    bool GetLoading() const { return m_loading; }

    // Empties the fields for a new model and sets the calculation model up again.
    void ClearFields();
    // Shows a model's stored values (the caller loaded it into the calculation model first).
    void ShowBasisModel(TBasisModel *Model);
    // Writes every field of the built pages into the model, then the alternative data.
    void StoreBasisModel(TBasisModel *Model);
    // Selects a page by tab index and builds its frame.
    void SelectPage(int TabIndex);
    // OK: ID and name given, a new ID free in the basis set, and the model-data right.
    void UpdateOKButton();
    // After each recalculation: the detail frame, the header sums and the markers.
    void CalculationChanged();
    // With a sender (the time-format module's change), the kept handler runs first; then the
    // header caption and the detail frame follow the shown step.
    void TimeFormatChanged(bool WithSender);
    // Opens "Object Details" on the calculation model (when an opener is set), then refreshes.
    void ObjectDetails();
    // Simulates leaving the name field: an empty short name takes a name of at most 20 characters.
    void NameExit();

    // The frequency boxes' kinds, in their store order.
    static const std::array<TObjectType, 7> FreqKinds;
    // The floor-method boxes' kinds, in table order (periods 1-3, then periodic 1, 2 and spring).
    static const std::array<TModelFloorType, 24> FloorMethodKinds;
    // Frequencies, programmes and quality from a profile; none empties them.
    void ApplyServiceProfile(TServiceProfile *Profile);
    // The floor object's default methods in every floor-method box; none empties them.
    void ShowFloorDefaults(TFloorObject *Floor);
    // The methods the calculation model holds per slot; none empties the floor fields.
    void ShowFloorMethods(TFloorObject *Floor);
    // The service-profile picker for the basis set; with OK its choice becomes the box's text.
    void PickServiceProfile();
    // The frequency-profile picker of a frequency box's kind (FreqKinds index).
    void PickFreqProfile(std::size_t Kind);
    // Shows the pickers modally; tests answer them here (exec without it).
    std::function<int(QDialog &)> RunPicker;
    // Refills the "WP Frequencies" table from the model's yearly window frequencies.
    void FillWindowFrequencies();
    // Moves the window frequency box onto the page shown ("Pgm. && Freq." or "Windows").
    void PlaceWindowFrequency();
    // The programme values (days, thorough floor, thorough inventory) of a period as stored.
    std::array<std::int8_t, 3> ProgramValues(int Period) const { return m_pgmValues[std::size_t(Period)]; }

    // The page of a tab index (for the pages built by other units).
    QWidget *Page(TPage Index) const { return m_pages[std::size_t(Index)]; }
    // The detail frame of "Details" / "Area-/Simple Calc."; nullptr on another page.
    TFrBasisModelSum *DetailFrame() const { return m_detail; }

    // 0 none, 1 next model, 2 previous model: set when Page Down / Page Up closed the window.
    int NavigateRequest = 0;
    // The control that had the focus then.
    QPointer<QWidget> FocusControl;
    // Opens the object-details window on the model; the opener supplies it (the button is off
    // without it).
    std::function<void(calc::TCalcModel &Model)> OnObjectDetails;

    // Header
    QLineEdit *BM_ID, *BM_Name, *BM_ShortName;
    QComboBox *BM_LevelType;
    components::TGridBox *gbRoomGrp, *gbHygienicRoomType;
    components::TZVRNumEdit *BM_Area, *BM_Circumference, *BM_Height;
    components::TGridBox *cbFloor;
    QLineEdit *eFloor_TXT;
    QSpinBox *BM_FurnishLevel;
    QLabel *pnAvgDailyTime;
    std::array<QLabel *, 3> pnPeriodCaption{};
    std::array<components::TZVRShowTime *, 3> stSum{};
    // m², object, area, simple
    std::array<QLabel *, 4> pnMarker{};
    QPushButton *btnOK, *btnCancel, *btnHelp, *btnObjectDetails, *btnTimeFormat;
    QTabWidget *PageControl1;
    // Details
    QComboBox *cbWorkType;
    std::array<QToolButton *, 4> sbDetail{}; // Time, Costs, Key Figures, Area
    QToolButton *sbAreaView;
    QWidget *pnDetail;
    // Pgm. && Freq.
    components::TGridBox *cbServProf, *cbQualProfile;
    QLineEdit *edServProfText, *eQualityProfile_TXT;
    std::array<components::TGridBox *, 7> cbFreqID{}; // FreqKinds order
    std::array<QLineEdit *, 7> edFreqName{};
    QWidget *pnWinFreq; // the window box with its caption and name
    QLabel *lbWinFreq;
    std::array<QLineEdit *, 3> BM_ProgPeriod{}, BM_AltProgPeriod{};
    // The days and thorough parts of each period's programme code, under the period's edits.
    std::array<TFrPgmCode *, 3> FrPgmCode{};
    // Floor methods
    std::array<components::TGridBox *, 24> cbFloorMethod{};
    // Parameters
    std::array<QComboBox *, 20> cbParameterText{};
    std::array<components::TZVRNumEdit *, 20> BM_PStdValue{};
    components::TZVRNumEdit *BM_PersonsStdValue;
    // NIR / Calc.
    std::array<QCheckBox *, 3> cboxInclDailyFreqInPeriod{};
    QCheckBox *cbCalcAreaBasedTime, *cbCalcObjectBasedTime, *cbCalcSimpleBasedTime, *cbCalcObjectsAreaBased,
        *cbCalcTrimBasedTime;
    std::array<components::TGridBox *, 3> cbNIR{};
    std::array<QLineEdit *, 3> edNIRText{};
    std::array<QComboBox *, 3> cbNIRInfo{};
    // Windows
    components::TZVRNumEdit *fnWindowsAmount, *fnWindowsLength, *fnWindowsWidth, *fnWindowsArea,
        *fnWindowsCircumference, *fnWindowPanesNormal, *fnWindowPanesSmall, *fnWindowPanesLarge;
    std::array<QComboBox *, 8> cbWCParameterText{};
    std::array<components::TZVRNumEdit *, 8> fnWCParameterValue{};
    QTreeWidget *tgWPResults;
    // Comment/Link
    QPlainTextEdit *meComment;
    std::array<TLinkRefEdit *, 3> edLinkRef{};

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildHeader();
    // The pages 0-4 (FrmBasisModelPages.cpp).
    void buildPgmFreqPage();
    void buildFloorMethodsPage();
    void buildParametersPage();
    void buildNIRCalcPage();
    void buildWindowsPage();
    void fillPageBoxes();
    void clearPages();
    void showPages(TBasisModel *Model);
    void storePages(TBasisModel *Model);
    void storeSwitches(TBasisModel *Model);
    void refreshNames();
    void freqChanged(std::size_t Kind);
    void serviceProfileChanged();
    void floorChanged();
    void floorMethodChanged(std::size_t Slot);
    void pgmChanged(int Period, bool Alternate);
    void setProgramValues(int Period, const std::array<std::int8_t, 3> &Values);
    // Shows the period's remembered values in its programme-code frame.
    void showProgramValues(int Period);
    void closeEmptyPeriods();
    void windowSizeChanged();
    bool refillOnEnter(QObject *Watched);
    QLabel *periodLabel(int Period, QWidget *Parent);
    bool pickerEvent(QObject *Watched, QEvent *Event);
    int runPicker(QDialog &Picker);
    TBaseList *qualityProfiles() const;
    TBaseList *nirProfiles() const;
    QWidget *buildDetailsPage();
    QWidget *buildCommentPage();
    void setUpModel();
    void fillRoomGroups();
    void fillHygienicRoomTypes();
    void pageChanged();
    // The shown page, whatever tab it sits on.
    TPage currentPage() const;
    void freeDetail();
    void recolourMarkers();
    void furnishLevelChanged();
    // Runs Write unless the loading flag is set.
    void write(const std::function<void(calc::TCalcModel &)> &Write);
    bool idTaken() const;
    int detailKind() const;

    TBasisSet *m_basisSet;
    TFormMode m_editMode;
    std::unique_ptr<calc::TCalcModel> m_model;
    bool m_loading = false;
    std::array<QWidget *, 8> m_pages{};
    QPointer<TFrBasisModelSum> m_detail;
    int m_areaView = 0;
    std::function<void()> m_keptFormatHandler;
    bool m_formatChained = false;
    // The programme values per period (days, thorough floor, thorough inventory); -1 empty.
    QGridLayout *m_pgmFreqGrid = nullptr;
    // The page captions that show a period's name.
    std::vector<std::pair<QLabel *, int>> m_periodLabels;
    std::array<std::array<std::int8_t, 3>, 3> m_pgmValues{{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}};
};

} // namespace kv
