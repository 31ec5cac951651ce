/*
 * Presents the key data of a level: identifiers and names in edits, state icons in the header,
 * calculation marks and the selector for a level's type. Loading the edits happens under a busy
 * guard; a change of an edit goes through Note, whose answer tells the handler to ignore it, treat
 * it as typing or write it to the host's replay level. The type arrows compute a candidate within
 * bounds and pass it on to the host. Edit state, current level and busy state come from the host,
 * so the controls must be refreshed when those change.
 */
#include "app/properties/KeyInfoPage.h"

#include "app/properties/MultiSelection.h"
#include "app/shell/StdFunctions.h"
#include "domain/drawings/CADTypes.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

#include <tuple>

namespace kv {

namespace {
// The marks' colours: on (the inactive-caption colour) and switched off on the level or a draft.
const QColor kMarkOn(0xBF, 0xCD, 0xDB);
const QColor kMarkOff(0xFF, 0xCC, 0xCC);

int typeOf(TLevelType Type) { return int(Type); }
TLevelType levelType(int Type) { return EnumValue<TLevelType>(Type); }
} // namespace

// The text must be set before the font: a changed text raises textChanged, which the page connects
// to ClearEditMark, and that would wipe out an italic set earlier. Italic marks a placeholder
// standing for values that differ between levels.
void ShowEditValue(QLineEdit &Edit, const QString &Text)
{
    Edit.setText(Text);
    QFont font = Edit.font();
    font.setItalic(Text == kDifferingText || Text == kDifferingNumberText);
    Edit.setFont(font);
}

// Connected to textChanged, so the first typed character already turns a placeholder into ordinary
// text.
void ClearEditMark(QLineEdit &Edit)
{
    QFont font = Edit.font();
    font.setItalic(false);
    Edit.setFont(font);
}

// Without a drawing the result is a default state with an empty caption, which RefreshCalcMarks
// replaces by "Prof.". Quality 0 counts as professional, any other value as a draft.
TMarkState DrawnQualityMark(bool HasDrawing, int Quality)
{
    if (!HasDrawing)
        return {};
    if (Quality == 0)
        return {TMarkLook::Applies, ResourceString("Prof.")};
    return {TMarkLook::SwitchedOff, ResourceString("Draft")};
}

// A customer lock held by the active user does not show the icon by itself. With the customer
// locked by user 7, user 3 sees the icon at once, while for user 7 the level's own or inherited
// lock decides; 0 means no user holds the lock.
bool LockIconVisible(std::int32_t CustomerLockedBy, std::int32_t ActiveUser, bool LevelLockedSelfOrParent)
{
    if (CustomerLockedBy != 0 && CustomerLockedBy != ActiveUser)
        return true;
    return LevelLockedSelfOrParent;
}

// Bound is inclusive here. With default types 5 and 8, Current 5 and Bound 15, the search passes 6
// and 7 and returns 8; with Bound 7 it ends on a type that is no default and returns 5 unchanged.
// ShiftOnly takes the very next type, default or not.
TLevelType NextLevelType(TLevelType Current, int Bound, bool ShiftOnly, const std::function<bool(TLevelType)> &IsDefault)
{
    int t = typeOf(Current);
    if (ShiftOnly)
        return t < Bound ? levelType(t + 1) : Current;
    while (t < Bound) {
        ++t;
        if (IsDefault(levelType(t)))
            break;
    }
    // The range test comes first so that IsDefault is asked about types 1 to 16 only.
    return t >= 1 && t <= 16 && IsDefault(levelType(t)) ? levelType(t) : Current;
}

// Unlike in NextLevelType, Bound is exclusive. With defaults 5 and 8, Current 8 and Bound 5, the
// search stops at 5, which is not above the bound, so 8 is returned. ShiftOnly goes from 7 to 6
// with that bound but no further.
TLevelType PreviousLevelType(TLevelType Current, int Bound, bool ShiftOnly, const std::function<bool(TLevelType)> &IsDefault)
{
    int t = typeOf(Current);
    if (ShiftOnly)
        return t - 1 > Bound && t > 1 ? levelType(t - 1) : Current;
    while (t > 1) {
        --t;
        if (IsDefault(levelType(t)))
            break;
    }
    return IsDefault(levelType(t)) && t > Bound ? levelType(t) : Current;
}

TKeyInfoPage::TKeyInfoPage(IPageHost &Host, QWidget &Panel) : TPagePresenter(Host, Panel)
{
    PanelHeaderKeyInfo = Make<QLabel>("PanelHeaderKeyInfo", 0, 0, 560, 22);
    PanelHeaderKeyInfo->setText(TStdFunctions::GetKeyInfoCaption(TLevelType::ltNone));
    PanelHeaderKeyInfo->setAutoFillBackground(true);
    // The caption arrives untranslated, marked by KV_TR_NOOP at the call, and is translated here.
    // Limit is the greatest number of characters the edit accepts.
    const auto edit = [this](const char *Name, const char *Caption, int Top, int Width, int Limit) {
        auto *label = Make<QLabel>((QByteArray("lbl") + Name).constData(), 4, Top, 90, 20);
        label->setText(ResourceString(Caption));
        auto *e = Make<QLineEdit>(Name, 96, Top, Width, 22);
        e->setMaxLength(Limit);
        return e;
    };
    edUserIndex = edit("edUserIndex", KV_TR_NOOP("Index/Number"), 26, 80, 20);
    edUserNumber = Make<QLineEdit>("edUserNumber", 200, 26, 80, 22);
    edUserNumber->setMaxLength(20);
    // Pairs an action with a button that triggers it; Execute is a member pointer, so both
    // suggestions share this code.
    const auto suggestion = [this](const char *Action, const char *Button, int Left, void (TKeyInfoPage::*Execute)()) {
        auto *action = new QAction(QStringLiteral("#"), this);
        action->setObjectName(QString::fromLatin1(Action));
        connect(action, &QAction::triggered, this, [this, Execute] { (this->*Execute)(); });
        auto *button = Make<QToolButton>(Button, Left, 26, 18, 22);
        button->setDefaultAction(action);
        // Keeps the focus where it is on a click; the execute methods then place it in the edit
        // they filled.
        button->setFocusPolicy(Qt::NoFocus);
        return std::pair{action, button};
    };
    std::tie(acAutomaticIDSuggestion, btnAutoSetIndex) =
        suggestion("acAutomaticIDSuggestion", "btnAutoSetIndex", 178, &TKeyInfoPage::acAutomaticIDSuggestionExecute);
    std::tie(acAutomaticDoorIDSuggestion, btnAutoSetDoorNo) =
        suggestion("acAutomaticDoorIDSuggestion", "btnAutoSetDoorNo", 282, &TKeyInfoPage::acAutomaticDoorIDSuggestionExecute);
    edUserIndex->installEventFilter(this);
    // Reads both actions and both buttons, so it can't run before the two assignments above.
    UpdateSuggestionActions();
    edName = edit("edName", KV_TR_NOOP("Name"), 50, 300, 50);
    edShortName = edit("edShortName", KV_TR_NOOP("Short name"), 74, 200, 30);

    // The header's state icons and link buttons.
    panelQuickLink = Make<QWidget>("panelQuickLink", 360, 0, 0, 22, PanelHeaderKeyInfo);
    sbQuickLink = Make<QToolButton>("sbQuickLink", 0, 0, 27, 22, panelQuickLink);
    // Shared by both loops: the buttons take 390, 414 and 438 in steps of 24, and the state labels
    // go on from 462 in steps of 18.
    int left = 390;
    for (auto [button, name] : {std::pair{&sbFolderLink, "sbFolderLink"}, std::pair{&sbImageFolderLink, "sbImageFolderLink"},
                                std::pair{&sbShowImages, "sbShowImages"}}) {
        *button = Make<QToolButton>(name, left, 0, 22, 22, PanelHeaderKeyInfo);
        left += 24;
    }
    for (auto [image, name, text] :
         {std::tuple{&imRecalc, "imRecalc", "R"}, std::tuple{&imEndCalcFactor, "imEndCalcFactor", "E"},
          std::tuple{&imInActive, "imInActive", "I"}, std::tuple{&imLocked, "imLocked", "L"},
          std::tuple{&imWorkState, "imWorkState", "W"}, std::tuple{&imLevelInstructions, "imLevelInstructions", "!"}}) {
        *image = Make<QLabel>(name, left, 2, 16, 18, PanelHeaderKeyInfo);
        (*image)->setText(QString::fromLatin1(text));
        left += 18;
    }

    // The calculation marks, or in their place the level-type selector of a new level.
    Panel17 = Make<QLabel>("Panel17", 340, 26, 210, 18);
    pnCalcInfo = Make<QWidget>("pnCalcInfo", 340, 44, 216, 72);
    // Three marks to a row: index 4 lands at x = 72, y = 24, and index 6 starts the third row at y
    // = 48.
    int column = 0;
    for (auto [mark, name, caption] :
         {std::tuple{&pnObjBasedTime, "pnObjBasedTime", KV_TR_NOOP("Obj.")},
          std::tuple{&pnObjectsOnLevel, "pnObjectsOnLevel", KV_TR_NOOP("Detail reg.")},
          std::tuple{&pnM2Based, "pnM2Based", KV_TR_NOOP("Area based")},
          std::tuple{&pnSimpleBasedTime, "pnSimpleBasedTime", KV_TR_NOOP("Simple")},
          std::tuple{&pnAreaBasedTime, "pnAreaBasedTime", KV_TR_NOOP("Area")}, std::tuple{&pnDrawnRoom, "pnDrawnRoom", KV_TR_NOOP("Drawn")},
          std::tuple{&pnDrawnRoomQuality, "pnDrawnRoomQuality", KV_TR_NOOP("Prof.")}}) {
        *mark = Make<QLabel>(name, (column % 3) * 72, (column / 3) * 24, 70, 22, pnCalcInfo);
        (*mark)->setText(ResourceString(caption));
        (*mark)->setAlignment(Qt::AlignCenter);
        (*mark)->setAutoFillBackground(true);
        ++column;
    }
    // A QLabel has no click signal, so eventFilter turns mouse releases on the marks into
    // shortcuts.
    for (QLabel *mark : {pnDrawnRoom, pnDrawnRoomQuality, pnObjBasedTime, pnObjectsOnLevel, pnM2Based, pnSimpleBasedTime, pnAreaBasedTime})
        mark->installEventFilter(this);
    lblLevel = Make<QLabel>("lblLevel", 340, 50, 50, 20);
    lblLevel->setText(ResourceString("Level:"));
    sbPrevLevelSelect = Make<QToolButton>("sbPrevLevelSelect", 392, 48, 24, 24);
    sbPrevLevelSelect->setArrowType(Qt::UpArrow);
    sbNextLevelSelect = Make<QToolButton>("sbNextLevelSelect", 418, 48, 24, 24);
    sbNextLevelSelect->setArrowType(Qt::DownArrow);

    // The service-profile and program block with its switch.
    pnServProfHeader = Make<QLabel>("pnServProfHeader", 4, 256, 330, 18);
    static_cast<QLabel *>(pnServProfHeader)->setText(ResourceString("Service Profile Connection"));
    lbServProfAndPgm = Make<QLabel>("lbServProfAndPgm", 4, 276, 120, 18);
    lbServProfAndPgm->setText(ResourceString("Service Profile"));
    sbServOrPgms = Make<QToolButton>("sbServOrPgms", 310, 256, 24, 18);
    sbServOrPgms->setText(QStringLiteral("»"));
    nbServProfAndPgms = Make<QStackedWidget>("nbServProfAndPgms", 4, 294, 330, 60);
    // The order matters: sbServOrPgmsClick picks its caption by the page index.
    for (const char *page : {"Serviceprofile", "Normal", "Alternate"}) {
        auto *w = new QWidget(nbServProfAndPgms);
        w->setObjectName(QString::fromLatin1(page));
        nbServProfAndPgms->addWidget(w);
    }
    sbAreaOrLengths = Make<QToolButton>("sbAreaOrLengths", 310, 140, 24, 18);
    sbAreaOrLengths->setText(QStringLiteral("»"));

    // textChanged also fires when code sets the text, so these handlers can't take a call as
    // typing and leave that decision to Note.
    connect(edUserIndex, &QLineEdit::textChanged, this, [this] { edUserIndexChange(edUserIndex); });
    connect(edUserNumber, &QLineEdit::textChanged, this, [this] { edUserNumberChange(edUserNumber); });
    connect(edName, &QLineEdit::textChanged, this, [this] { edNameChange(edName); });
    connect(edShortName, &QLineEdit::textChanged, this, [this] { edShortNameChange(edShortName); });
    for (QLineEdit *e : {edUserIndex, edUserNumber, edName, edShortName})
        connect(e, &QLineEdit::textChanged, e, [e] { ClearEditMark(*e); });
    // The clicked signal carries no modifier keys, so the keyboard is asked at that moment whether
    // Shift is down.
    connect(sbNextLevelSelect, &QToolButton::clicked, this,
            [this] { sbNextLevelSelectMouseUp(QGuiApplication::queryKeyboardModifiers()); });
    connect(sbPrevLevelSelect, &QToolButton::clicked, this,
            [this] { sbPrevLevelSelectMouseUp(QGuiApplication::queryKeyboardModifiers()); });
    connect(sbServOrPgms, &QToolButton::clicked, this, [this] { sbServOrPgmsClick(); });

    // The link buttons: a click opens, the right button picks the folder first (or only lists the images).
    sbFolderLink->setIcon(sbFolderLink->style()->standardIcon(QStyle::SP_DirIcon));
    sbFolderLink->setToolTip(ResourceString("Customer Related Folder.\r\n\r\n[Left-click mouse] Open folder to view containing files.\r\n"
                                            "[Right-click mouse] Select folder for the cusomer related documents."));
    sbImageFolderLink->setIcon(sbImageFolderLink->style()->standardIcon(QStyle::SP_DirLinkIcon));
    sbImageFolderLink->setToolTip(ResourceString("Customers Image/Photo Related Folder.\r\n\r\n[Left-click mouse] Open folder to view "
                                                 "containing files.\r\n[Right-click mouse] Select folder for the customer related images/photos."));
    sbShowImages->setIcon(sbShowImages->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sbShowImages->setToolTip(ResourceString("Show Related Images"));
    sbQuickLink->setIcon(sbQuickLink->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    using L = IPageHost::TKeyInfoLink;
    connect(sbFolderLink, &QToolButton::clicked, this, [this] { m_host.KeyInfoLink(L::Folder); });
    connect(sbImageFolderLink, &QToolButton::clicked, this, [this] { m_host.KeyInfoLink(L::ImageFolder); });
    connect(sbShowImages, &QToolButton::clicked, this, [this] { m_host.KeyInfoLink(L::ShowImages); });
    connect(sbQuickLink, &QToolButton::clicked, this, [this] { m_host.KeyInfoLink(L::QuickLink); });
    // A tool button's clicked signal comes from the left button only; right presses have to be
    // caught in eventFilter.
    for (QToolButton *button : {sbFolderLink, sbImageFolderLink, sbShowImages})
        button->installEventFilter(this);
    HideLevelStateIcons();
    ShowLevelTypeControls(TLevelType::ltNone);
}

// Note receives the handler itself along with the sender. In the replay step the edit's present
// text is written to the host's replay level, which must exist then.
void TKeyInfoPage::edUserIndexChange(QObject *Sender)
{
    switch (Note(Sender, false, [this](QObject *S) { edUserIndexChange(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        m_index.Write(*m_host.ReplayLevel(), edUserIndex->text());
        return;
    case TStep::UserChange:
        // A new level's number follows its index until the user types a number of its own.
        if (m_host.IsAddingLevel()) {
            // With index and number both "12", typing 3 makes the index "123"; the number still
            // equals the remembered "12" and follows. A number of "7" differs and stays.
            if (edUserNumber->text() == LastIndexText)
                edUserNumber->setText(edUserIndex->text());
            // Updated after the comparison, which needs the index as it was before this change.
            LastIndexText = edUserIndex->text();
        }
        return;
    }
}

void TKeyInfoPage::edUserNumberChange(QObject *Sender)
{
    if (Note(Sender, false, [this](QObject *S) { edUserNumberChange(S); }) == TStep::Replay)
        m_number.Write(*m_host.ReplayLevel(), edUserNumber->text());
}

void TKeyInfoPage::edNameChange(QObject *Sender)
{
    if (Note(Sender, false, [this](QObject *S) { edNameChange(S); }) != TStep::Replay)
        return;
    // Each level's own short name follows the name when it was empty or the old name: the edit is
    // left alone, so that no level's result depends on the ones replayed before it.
    TLevel &level = *m_host.ReplayLevel();
    const QString name = edName->text();
    const QString shortName = level.GetShortName();
    // With name and short name both "Hall", a new name "Lobby" goes to both; a short name "H1" is
    // kept.
    if (shortName.isEmpty() || shortName == level.GetText())
        m_shortName.Write(level, name);
    // Comes last because the test above compares the short name with the level's old name.
    m_name.Write(level, name);
}

void TKeyInfoPage::edShortNameChange(QObject *Sender)
{
    if (Note(Sender, false, [this](QObject *S) { edShortNameChange(S); }) == TStep::Replay)
        m_shortName.Write(*m_host.ReplayLevel(), edShortName->text());
}

// Without a level everything is reset. Customer may be null: the two recalculation icons then stay
// hidden and the lock icon depends on the level alone.
void TKeyInfoPage::RefreshLevelStateIcons(TLevel *Level, TCustomer *Customer)
{
    if (!Level)
        return HideLevelStateIcons();
    const int type = int(Level->GetLevelType());
    const bool locked = Level->LockStateSelfOrParent();
    // Type 5 and types from 7 up have a quick link, type 6 and those below 5 don't; a lock on the
    // level or a parent disables it too.
    sbQuickLink->setEnabled((type == 5 || type >= 7) && !locked);
    sbQuickLink->setToolTip(type == 5 ? ResourceString("Customer Options") : ResourceString("Object Details"));
    // The panel is collapsed to width 0 instead of being hidden, and the enabled state just set
    // decides.
    panelQuickLink->setFixedWidth(sbQuickLink->isEnabled() ? 27 : 0);
    sbFolderLink->setEnabled(type > 4);
    sbImageFolderLink->setEnabled(type > 4);
    const bool needsRecalc = Customer && Customer->GetNeedsRecalc();
    // The two icons exclude each other: a needed recalculation shows imEndCalcFactor when a
    // correction exists, otherwise imRecalc.
    const bool correction = needsRecalc && Customer->AnyEndCalcFactorCorrection();
    imRecalc->setVisible(needsRecalc && !correction);
    imEndCalcFactor->setVisible(correction);
    imInActive->setVisible(Level->InActiveSelfOrParent());
    TLevelImageList *images = Level->GetLevelImageList();
    sbShowImages->setVisible(images && images->GetCount() > 0);
    imLocked->setVisible(LockIconVisible(Customer ? Customer->GetUserLocked() : 0, m_host.ActiveUserID(), locked));
    imWorkState->setVisible(Level->GetWorkState() != TWorkState::wsNone);
    TInstructionInfoList *instructions = Level->GetInstructionInfoList();
    imLevelInstructions->setVisible(instructions && instructions->GetCount() > 0);
}

// The folder buttons stay visible but disabled, whereas the image button and the state icons
// disappear.
void TKeyInfoPage::HideLevelStateIcons()
{
    for (QWidget *button : std::initializer_list<QWidget *>{sbQuickLink, sbFolderLink, sbImageFolderLink})
        button->setEnabled(false);
    panelQuickLink->setFixedWidth(0);
    for (QWidget *icon : std::initializer_list<QWidget *>{sbShowImages, imRecalc, imEndCalcFactor, imInActive, imLocked, imWorkState,
                                                          imLevelInstructions})
        icon->hide();
}

// Starts from the parent's palette each time, so a mark that no longer applies loses the colour of
// an earlier call.
void TKeyInfoPage::setMark(QLabel &Mark, TMarkLook Look)
{
    QPalette palette = Mark.parentWidget()->palette();
    if (Look != TMarkLook::NotApplying)
        palette.setColor(QPalette::Window, Look == TMarkLook::Applies ? kMarkOn : kMarkOff);
    Mark.setPalette(palette);
}

// Either argument may be null; marks that depend on the missing one are drawn as not applying.
// Call it again after a change of level or basis model, since nothing here observes them.
void TKeyInfoPage::RefreshCalcMarks(TBasisModel *Model, TLevel *Level)
{
    const auto byLevel = [](bool LevelOn) { return LevelOn ? TMarkLook::Applies : TMarkLook::SwitchedOff; };
    setMark(*pnM2Based, Model && Model->GetCOAB() ? TMarkLook::Applies : TMarkLook::NotApplying);
    setMark(*pnObjectsOnLevel, Level && !Level->GetObjectsOnLevel().empty() ? TMarkLook::Applies : TMarkLook::NotApplying);
    const bool drawn = Level && Level->HasDrawing();
    setMark(*pnDrawnRoom, drawn ? TMarkLook::Applies : TMarkLook::NotApplying);
    const TCAD_CADObjectsRec *drawing = drawn ? Level->GetDrawing() : nullptr;
    // The quality is read only from an existing drawing record; the 0 passed otherwise has no
    // effect because the first argument is false.
    const TMarkState quality = DrawnQualityMark(drawing != nullptr, drawing ? int(drawing->Quality) : 0);
    setMark(*pnDrawnRoomQuality, quality.Look);
    pnDrawnRoomQuality->setText(quality.Caption.isEmpty() ? ResourceString("Prof.") : quality.Caption);

    // Applies is the basis model's side, LevelOn the level's. If the model applies but the level
    // is off, the mark gets the off colour and the hint about the level; if the model doesn't
    // apply, the mark is neutral and keeps the On text.
    const auto mark = [&](QLabel &Mark, bool Applies, bool LevelOn, const char *On, const char *Off) {
        setMark(Mark, Applies ? byLevel(LevelOn) : TMarkLook::NotApplying);
        Mark.setToolTip(!Applies || LevelOn ? ResourceString(On)
                                            : ResourceString(Off) + QLatin1Char('\n') + ResourceString("But switched OFF on level!"));
    };
    const bool both = Model && Level;
    mark(*pnObjBasedTime, both && Model->GetCOBT(), Level && Level->GetCOBT(), KV_TR_NOOP("Object-based data representation."),
         KV_TR_NOOP("Basismodel object-based data representation."));
    // Implies that model and level both exist, so the conditions below may dereference Model once
    // this is true.
    const bool anyTime = both && Level->GetSumList() && Level->GetSumList()->AnyTime();
    mark(*pnAreaBasedTime, anyTime && Model->GetAreaCalcInfo() && Model->GetAreaCalcInfo()->AnyData() && Model->GetCABT(),
         Level && Level->GetCABT(), KV_TR_NOOP("Area-based data representation."),
         KV_TR_NOOP("Basismodel area-based data representation."));
    mark(*pnSimpleBasedTime, anyTime && Model->GetSimpleCalcInfo() && Model->GetSimpleCalcInfo()->AnyData() && Model->GetCSBT(),
         Level && Level->GetCSBT(), KV_TR_NOOP("Simple-based data representation."),
         KV_TR_NOOP("Basismodel simple-based data representation."));
}

void TKeyInfoPage::sbNextLevelSelectMouseUp(Qt::KeyboardModifiers Shift)
{
    TLevel *level = m_host.CurrentLevel();
    const int selected = level ? int(level->GetLevelType()) : 0;
    int bound = 15;
    if (m_host.IsAddingLevel()) {
        // While adding, types beyond 5 are open only when the current node is not the first one
        // and its level has a type above 4.
        bound = !m_host.CurrentIsFirstNode() && selected > 4 ? 15 : 5;
    } else {
        for (TLevelType child : m_host.CurrentChildTypes())
            if (int(child) < bound)
                bound = int(child) - 1;
    }
    // Shift must be the only modifier held: with Ctrl and Shift together the search for default
    // types is used.
    levelTypeChosen(NextLevelType(m_host.GetNewLevelType(), bound, Shift == Qt::ShiftModifier,
                                  [this](TLevelType T) { return m_host.IsDefaultLevelType(T); }));
}

// In edit state 2 the lower bound is the current level's own type, otherwise its parent's, and 0
// when there is none. PreviousLevelType excludes the bound, so below a level of type 5 the arrow
// goes down to 6 at most.
void TKeyInfoPage::sbPrevLevelSelectMouseUp(Qt::KeyboardModifiers Shift)
{
    TLevel *level = m_host.CurrentLevel();
    TLevel *parent = level ? level->GetParentLevel() : nullptr;
    const int bound = m_host.GetEditState() == 2 ? (level ? int(level->GetLevelType()) : 0) : (parent ? int(parent->GetLevelType()) : 0);
    levelTypeChosen(PreviousLevelType(m_host.GetNewLevelType(), bound, Shift == Qt::ShiftModifier,
                                      [this](TLevelType T) { return m_host.IsDefaultLevelType(T); }));
}

// Chooses the list in which a suggested identifier has to be free: the level's siblings in states
// 1 and 3, its children in state 2. In other states, without a level or when the owner list is of
// another class, the result is null and the callers leave the edit's text alone.
TLevelList *TKeyInfoPage::suggestionList() const
{
    TLevel *level = m_host.CurrentLevel();
    if (!level)
        return nullptr;
    switch (m_host.GetEditState()) {
    case 1:
    case 3: return dynamic_cast<TLevelList *>(level->GetOwnerList());
    case 2: return level->GetLevelList();
    default: return nullptr;
    }
}

namespace {
// Null without an active user; the suggestions then count in steps of 1.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}
} // namespace

// Setting the text raises textChanged, so a suggested index takes the same path as a typed one,
// including the number that follows it on a new level. The edit gets the focus even when there was
// nothing to suggest.
void TKeyInfoPage::acAutomaticIDSuggestionExecute()
{
    TUserSettings *settings = activeSettings();
    if (TLevelList *list = suggestionList())
        edUserIndex->setText(list->FindNextFree(settings ? settings->GetAutomaticIDSteps() : 1));
    if (edUserIndex->isEnabled())
        edUserIndex->setFocus();
}

// Works like the index suggestion but looks for a free user number and has its own step setting.
void TKeyInfoPage::acAutomaticDoorIDSuggestionExecute()
{
    TUserSettings *settings = activeSettings();
    if (TLevelList *list = suggestionList())
        edUserNumber->setText(list->FindNextFreeUserNumber(settings ? settings->GetAutomaticDoorNoSteps() : 1));
    if (edUserNumber->isEnabled())
        edUserNumber->setFocus();
}

// The suggestions are offered in edit states 1 and 2 only. Actions already in the wanted state are
// skipped, so repeated calls cause no change signals.
void TKeyInfoPage::UpdateSuggestionActions()
{
    const int state = m_host.GetEditState();
    const bool enabled = state == 1 || state == 2;
    for (auto [action, button] : {std::pair{acAutomaticIDSuggestion, btnAutoSetIndex}, std::pair{acAutomaticDoorIDSuggestion, btnAutoSetDoorNo}}) {
        if (action->isEnabled() == enabled && action->isVisible() == enabled)
            continue;
        action->setEnabled(enabled);
        action->setVisible(enabled);
        // A button outside a tool bar does not follow its action's visibility by itself.
        button->setVisible(enabled);
    }
}

// Observes without consuming: apart from the left press on the image folder button, events go on
// to their widget, so a double click in the index edit still selects text there.
bool TKeyInfoPage::eventFilter(QObject *Watched, QEvent *Event)
{
    // A double click suggests in any state, editing a level too.
    if (Watched == edUserIndex && Event->type() == QEvent::MouseButtonDblClick)
        acAutomaticIDSuggestionExecute();
    // The drawn marks lead to the level's drawing.
    if ((Watched == pnDrawnRoom || Watched == pnDrawnRoomQuality) && Event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton)
        m_host.ShowFocusedDrawing();
    if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        using S = IPageHost::TCalcKindShortcut;
        if (Watched == pnObjBasedTime || Watched == pnObjectsOnLevel)
            m_host.CalcKindShortcut(S::ObjectDetails);
        else if (Watched == pnM2Based)
            m_host.CalcKindShortcut(S::BasisModel);
        else if (Watched == pnAreaBasedTime || Watched == pnSimpleBasedTime)
            m_host.CalcKindShortcut(S::AreaSimpleCalc);
    }
    // The cast relies on this filter being installed on widgets only. Disabled buttons must not
    // react to the right button either, hence the test.
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QWidget *>(Watched)->isEnabled()) {
        using L = IPageHost::TKeyInfoLink;
        const bool right = static_cast<QMouseEvent *>(Event)->button() == Qt::RightButton;
        if (Watched == sbFolderLink && right)
            m_host.KeyInfoLink(L::ChooseFolder);
        // Any button lists the level's images after the right button's folder choice. The left
        // button's click, which would open the folder, is done here: the box of the list takes
        // the release, so the button would not see it.
        if (Watched == sbImageFolderLink) {
            if (right)
                m_host.KeyInfoLink(L::ChooseImageFolder);
            m_host.KeyInfoLink(L::ShowImages);
            if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
                m_host.KeyInfoLink(L::ImageFolder);
                return true;
            }
        }
        // The left button needs no branch here, because its click arrives through the clicked
        // connection.
        if (Watched == sbShowImages && right)
            m_host.KeyInfoLink(L::ListImages);
    }
    return false;
}

// At a bound the candidate equals the present type, and then no edit is begun. The caption, the
// building controls and the callback are served in both cases.
void TKeyInfoPage::levelTypeChosen(TLevelType Type)
{
    if (Type != m_host.GetNewLevelType()) {
        m_host.SetNewLevelType(Type);
        m_host.BeginEdit();
    }
    PanelHeaderKeyInfo->setText(TStdFunctions::GetKeyInfoCaption(Type));
    m_host.ShowBuildingLevelControls(Type);
    if (OnLevelTypeChosen)
        OnLevelTypeChosen();
}

// The selector and the calculation marks share one area of the page, so exactly one of the two is
// switched on.
void TKeyInfoPage::ShowLevelTypeControls(TLevelType Type)
{
    const int state = m_host.GetEditState();
    const bool selector = state == 1 || state == 2 || state == 4 || m_host.IsBusy(1);
    lblLevel->setVisible(selector);
    sbPrevLevelSelect->setVisible(selector);
    sbNextLevelSelect->setVisible(selector);
    pnCalcInfo->setVisible(!selector);
    // isHidden tells what was set just above, while isVisible would also be false whenever the
    // page itself is not on screen.
    Panel17->setText(pnCalcInfo->isHidden() ? ResourceString("Level") : ResourceString("Calc. And Draw Details"));
    const int t = int(Type);
    if (m_host.IsBusy(1)) {
        sbPrevLevelSelect->setEnabled(true);
        sbNextLevelSelect->setEnabled(true);
    } else if (t <= 15) {
        // Types 0 and 5 can't be changed with the arrows. Above 15 this branch is not entered and
        // the arrows keep their previous state.
        const bool on = t != 0 && t != 5;
        sbPrevLevelSelect->setEnabled(on);
        sbNextLevelSelect->setEnabled(on);
    }
}

// Steps through the pages 0, 1, 2 and back to 0; the header label is shown on the service profile
// page alone.
void TKeyInfoPage::sbServOrPgmsClick()
{
    const int page = (nbServProfAndPgms->currentIndex() + 1) % 3;
    nbServProfAndPgms->setCurrentIndex(page);
    static const char *const captions[] = {KV_TR_NOOP("Service Profile"), KV_TR_NOOP("Program"), KV_TR_NOOP("Alt. Pgm.")};
    lbServProfAndPgm->setText(ResourceString(captions[page]));
    pnServProfHeader->setVisible(page == 0);
}

void TKeyInfoPage::Fill(TLevel *Level)
{
    // Lives until the method returns, so the text changes below happen while the host is marked
    // busy.
    TBusy busy(m_host, 3);
    for (auto [edit, field] : {std::pair{edUserIndex, &m_index}, std::pair{edUserNumber, &m_number}, std::pair{edName, &m_name},
                               std::pair{edShortName, &m_shortName}}) {
        edit->setText(Level ? field->Read(*Level).toString() : QString());
        // Needed besides the textChanged connection, which stays silent when the new text equals
        // the old one and would leave an italic from FillMulti.
        ClearEditMark(*edit);
    }
    // Makes the loaded index the starting point for the comparison in edUserIndexChange.
    LastIndexText = edUserIndex->text();
}

void TKeyInfoPage::FillMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    // Several levels never share an index: the index and the number stay the focused level's,
    // which the checks of OK read.
    if (TLevel *current = m_host.CurrentLevel()) {
        edUserIndex->setText(m_index.Read(*current).toString());
        edUserNumber->setText(m_number.Read(*current).toString());
        LastIndexText = edUserIndex->text();
    }
    for (auto [edit, field] : {std::pair{edName, &m_name}, std::pair{edShortName, &m_shortName}}) {
        // The text gathers the values of all levels one after another; a true answer from
        // CombineText ends the loop early. ShowEditValue then sets the result in italics if it is
        // a placeholder for differing values.
        QString text = kCombineTextStart;
        for (TLevel *level : Levels)
            if (CombineText(field->Read(*level).toString(), text))
                break;
        ShowEditValue(*edit, text);
    }
}

} // namespace kv
