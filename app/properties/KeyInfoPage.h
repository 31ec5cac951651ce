#pragma once
// The key information page: the identification of the level (index, number, name, short name),
// the state icons of the level and its customer, the calculation marks, the level type chosen for
// a new level and the page's small switches.

#include "app/properties/LevelField.h"
#include "app/properties/PagePresenter.h"

#include <QColor>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace kv {

class TBasisModel;
class TCustomer;
class TLevelList;

// The look of a calculation mark: on, off on the level (or a draft drawing), or not applying.
enum class TMarkLook { Applies, SwitchedOff, NotApplying };

struct TMarkState {
    TMarkLook Look = TMarkLook::NotApplying;
    QString Caption; // empty: the form's caption
};

// The drawn-room quality mark of a level with or without a drawing of that quality byte.
TMarkState DrawnQualityMark(bool HasDrawing, int Quality);
// The lock icon: the customer locked by another user, else the level or a parent locked.
bool LockIconVisible(std::int32_t CustomerLockedBy, std::int32_t ActiveUser, bool LevelLockedSelfOrParent);
// The level type offered after the lower-level button (towards larger types) from Current, never
// beyond Bound; with Shift alone one step, else the next type that IsDefault marks.
TLevelType NextLevelType(TLevelType Current, int Bound, bool ShiftOnly, const std::function<bool(TLevelType)> &IsDefault);
// The same for the higher-level button, staying above Bound.
TLevelType PreviousLevelType(TLevelType Current, int Bound, bool ShiftOnly, const std::function<bool(TLevelType)> &IsDefault);

class TKeyInfoPage : public TPagePresenter {
public:
    TKeyInfoPage(IPageHost &Host, QWidget &Panel);

    QLabel *PanelHeaderKeyInfo = nullptr;
    QLineEdit *edUserIndex = nullptr;
    QLineEdit *edUserNumber = nullptr;
    QLineEdit *edName = nullptr;
    QLineEdit *edShortName = nullptr;
    QWidget *pnCalcInfo = nullptr;
    QLabel *Panel17 = nullptr;
    QLabel *lblLevel = nullptr;
    QToolButton *sbPrevLevelSelect = nullptr;
    QToolButton *sbNextLevelSelect = nullptr;
    QWidget *panelQuickLink = nullptr;
    QToolButton *sbQuickLink = nullptr, *sbFolderLink = nullptr, *sbImageFolderLink = nullptr, *sbShowImages = nullptr;
    QLabel *imRecalc = nullptr, *imEndCalcFactor = nullptr, *imInActive = nullptr, *imLocked = nullptr, *imWorkState = nullptr,
           *imLevelInstructions = nullptr;
    QLabel *pnObjBasedTime = nullptr, *pnObjectsOnLevel = nullptr, *pnM2Based = nullptr, *pnSimpleBasedTime = nullptr,
           *pnAreaBasedTime = nullptr, *pnDrawnRoom = nullptr, *pnDrawnRoomQuality = nullptr;
    QToolButton *sbServOrPgms = nullptr;
    QToolButton *sbAreaOrLengths = nullptr;
    QLabel *lbServProfAndPgm = nullptr;
    QStackedWidget *nbServProfAndPgms = nullptr;
    QWidget *pnServProfHeader = nullptr;

    // "#" beside the identification and the door number: the next free one of the list the
    // level is being added to (or edited in); the buttons show only while a level is being added.
    QAction *acAutomaticIDSuggestion = nullptr;
    QAction *acAutomaticDoorIDSuggestion = nullptr;
    QToolButton *btnAutoSetIndex = nullptr;
    QToolButton *btnAutoSetDoorNo = nullptr;
    void acAutomaticIDSuggestionExecute();
    void acAutomaticDoorIDSuggestionExecute();
    // Enabled while adding; a change of the enabled state shows or hides the action's buttons.
    void UpdateSuggestionActions();

    void edUserIndexChange(QObject *Sender);
    void edUserNumberChange(QObject *Sender);
    void edNameChange(QObject *Sender);
    void edShortNameChange(QObject *Sender);
    void RefreshLevelStateIcons(TLevel *Level, TCustomer *Customer);
    void HideLevelStateIcons();
    void RefreshCalcMarks(TBasisModel *Model, TLevel *Level);
    void sbNextLevelSelectMouseUp(Qt::KeyboardModifiers Shift);
    void sbPrevLevelSelectMouseUp(Qt::KeyboardModifiers Shift);
    // After either button: the level type chosen is shown (the basis models that suit it are listed).
    std::function<void()> OnLevelTypeChosen;
    void ShowLevelTypeControls(TLevelType Type);
    void sbServOrPgmsClick();
    // Shows the level's identification (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // Several selected levels: their common name and short name, or the differs marker.
    void FillMulti(const std::vector<TLevel *> &Levels);

    QString LastIndexText;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The list whose next free identification or door number the "#" buttons propose: the one
    // holding the focused level while adding beside it or editing, its children while adding a
    // child; none otherwise.
    TLevelList *suggestionList() const;
    void levelTypeChosen(TLevelType Type);
    void setMark(QLabel &Mark, TMarkLook Look);

    TLevelField m_index{QStringLiteral("UserID")};
    TLevelField m_number{QStringLiteral("UserNumber")};
    TLevelField m_name{QStringLiteral("Text")};
    TLevelField m_shortName{QStringLiteral("ShortName")};
};

// Sets the edit's text and shows it italic when it is the marker of differing values.
void ShowEditValue(QLineEdit &Edit, const QString &Text);
void ClearEditMark(QLineEdit &Edit);

} // namespace kv
