#pragma once
// The room-text editor's frame: pages of text-type buttons (tabs on the left), the panel that
// stands for one room, the set's name, the font of the selected texts and the position of the
// moved text. A click on the panel with a type chosen adds a room text of that type, adjusted by
// the period chosen on the floor-method, program and time/cost pages. Every change goes straight
// into the set's domain objects.

#include "app/cad/texts/LevelText.h"

#include <QFrame>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace kv {

class TProblemDomain;

class TFrameLevelText : public QFrame {
    Q_OBJECT
public:
    // The page indexes with period choices.
    enum : int { pgFloorMethods = 2, pgProgramCode = 3, pgAverDailyTime = 5 };

    // Domain gives the system fonts; it must outlive the frame.
    explicit TFrameLevelText(TProblemDomain *Domain, QWidget *Parent = nullptr);
    ~TFrameLevelText() override;

    // Puts the set's texts on the panel and its name in the edit (read-only for "[Standard]");
    // nullptr leaves an empty panel that adds nothing.
    void LoadRoomTextSet(TDefaultRoomTexts *Set);
    TDefaultRoomTexts *GetRoomTextSet() const { return m_roomTextSet; }
    // Fills the font combo from the sorted system fonts; the first is chosen.
    void FillFontList();
    // A new room text of Type at Point (panel pixels), with Text, in the combo's font; put on the
    // panel and selected. nullptr without a set.
    TTextObject *AddRoomTextAt(const QPoint &Point, TCAD_TextRefType Type, const QString &Text);

    // What the periods add to a button's type; Code as the period combos give it.
    static int FloorPeriodOffset(int Code);
    static int ProgramPeriodOffset(int Code);
    static int PrioritizedPeriodOffset(int Code);
    // The type a day button of the program page inserts for Code.
    static int ProgramDaysType(int Tag, int Code);
    // The time and cost types of the time/cost page for Code (0 for an unknown code).
    static int TimeTypeForPeriod(int Tag, int Code);
    static int CostTypeForPeriod(int Tag, int Code);
    // Code of the floor/program period combo (-1, 1, 3, 5) and of the time/cost combo.
    int PeriodCode() const;
    int TimeCostCode() const;

    TTextLevelPanel *TextLevelPanel = nullptr;
    QTabWidget *PageControlText = nullptr;
    QToolButton *ButtonClear = nullptr;
    QLabel *LabelX = nullptr;
    QLabel *LabelY = nullptr;
    QLineEdit *edtName = nullptr;
    QComboBox *ComboBoxFont = nullptr;
    QComboBox *ComboBoxPeriod = nullptr;
    QComboBox *cbPeriodSelectionTimeCost = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *ButtonAlignLeft = nullptr;
    QToolButton *ButtonAlignRight = nullptr;
    QMenu *PopupMenuItems = nullptr;
    QAction *ActionDelete = nullptr;
    QAction *ActionFront = nullptr;
    QAction *ActionBack = nullptr;
    QAction *ActionAlignLeft = nullptr;
    QAction *ActionAlignRight = nullptr;
    QAction *ActionSnapToGrid = nullptr;
    QAction *ActionShowGrid = nullptr;
    std::array<QAction *, 5> ActionGridSize{};

    // The type button of a page by caption; nullptr when none.
    QToolButton *TypeButton(int Page, const QString &Caption) const;
    QToolButton *GetCurrentTypeButton() const { return m_currentTypeButton; }
    // Enables the actions that need a current text.
    void ActionUpdate();
    // The grid-size action of that tag checked alone and the size set.
    void ActionGridSizeExecute(QAction *Action);

signals:
    // The name edit changed (the dialog's OK follows it).
    void nameChanged();

private:
    struct TTypeButton;
    void buildPages();
    void typeButtonPressed(QToolButton *Button);
    void typeButtonClicked(QToolButton *Button);
    void clearTypeButton();
    void drawClick(const QPoint &Point);
    int insertType(const QToolButton *Button) const;
    void periodChanged();
    void timeCostChanged();
    void pageChanged(int Index);
    void selectItem(TTextObject *Item);

    TProblemDomain *m_domain;
    TDefaultRoomTexts *m_roomTextSet = nullptr;
    QToolButton *m_currentTypeButton = nullptr;
    bool m_stickyTypeButton = false;
    bool m_buttonWasDown = false;
    std::vector<QToolButton *> m_typeButtons;
    QWidget *m_periodHost[2] = {nullptr, nullptr};
};

} // namespace kv
