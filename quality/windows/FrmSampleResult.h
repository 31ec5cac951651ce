#pragma once
// The window in which an inspector types in the results of an inspection by hand, room after room
// and, with a double sample, round after round: INSTA 800 counts, DS 2451 hygiene findings and
// additional-requirement answers, one page per kind the scheme switches on. A room's entries are
// written into its records when the inspector leaves it; finishing on the last room takes the
// inspection's results over.
//
// Ownership: the caller creates, shows and frees the window; the inspection and its rooms stay
// the caller's (the window writes into them through the domain model).

#include "app/shell/bases/FormBase.h"

#include <QString>

#include <array>
#include <vector>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTimeEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class THygienicRoomType;
class TInspection;
class TLevel;
class TSampleLevel;
} // namespace kv

namespace kv::quality {

class TfrSampleResult : public TDialogMainBase {
    Q_OBJECT
public:
    enum TPage { pgInsta, pgHygiene, pgAddReq, pgNIR, PageCount };

    // The window at 548 × 600, round 0, no inspection; Owner owns it when given.
    explicit TfrSampleResult(QWidget *Owner = nullptr);
    ~TfrSampleResult() override;

    // Prepares the window for Inspection (not owned), which has at least one room.
    void SetInspection(TInspection *Inspection);

    // Handlers (public so that the window's road can be driven as the inspector would).
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void btnHelpClick();
    void btnExtraRoomClick();
    void btChangeSchemeClick();
    void btnEnterResultClick();
    void btnDeleteClick();
    void mnuDeleteallemanualinputonthisroomClick();
    void paHeaderBaseDblClick();
    // Escape and the close box ask as Cancel does.
    void reject() override;

    QLabel *paHeaderBase, *lbRecID, *lbSampleRoundText, *lbSampleRoundNo, *PanelExtraRoom;
    QStackedWidget *Notebook1;
    QTabBar *TabControl1;
    QDateEdit *dtpDate;
    QTimeEdit *dtpTime;
    QToolButton *btnExtraRoom;
    QPushButton *btChangeScheme, *btnHelp, *btnBack, *btnNext, *btnCancel;
    // Page "DS/INSTA 800".
    std::array<QLabel *, 3> lbID{}, lbName{};
    std::array<QLabel *, 2> lbArea{};
    QLabel *lbQualityProfile;
    QTableWidget *sgResult;
    // Page "Hygienic".
    QLabel *LabelRoomType, *lbRoomHygienicLevel;
    std::array<QLabel *, 10> lbHygText{}, lbHygLevel{};
    QTableWidget *sgResult2;
    // Page "Additional Requirements".
    QTreeWidget *lvAdditionalRequirementList;
    QPushButton *btnEnterResult, *btnDelete, *btnAddReqHelp;
    QAction *mnuDeleteallemanualinputonthisroom;
    // Page "NIR Inspection".
    QWidget *scNIRList;
    std::array<QPlainTextEdit *, 4> meComment{};

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    struct TCell {
        int Row = 0, Col = 0;
        bool operator==(const TCell &) const = default;
    };
    bool doubleSampling() const;
    bool inspects(TPage Page) const;
    std::vector<TSampleLevel *> rooms() const;
    TSampleLevel *current() const;
    int roomCount() const;
    // The index of the first room of Round after (Step 1) or before (Step -1) From; -1 when none.
    int nextInRound(int From, int Step, int Round) const;
    int lastOfRound(int Round) const;
    bool extraShown() const;
    THygienicRoomType *shownRoomType() const;

    void showHeader();
    void layoutHygiene(THygienicRoomType *Type);
    void fillGrids();
    void recomputeRow(int Row);
    void writeBack();
    void buildLinks();
    void showRoom();
    void setButtons();
    void rebuildTabs();
    void showPage(TPage Page);
    void focusPage();
    void moveInsta(bool Forward);
    void moveHygiene(bool Forward);
    void setHygieneCursor(TCell Cell);
    void finish();
    void setExtraProfileLevels();
    void rebuildRequirementList();
    void requirementSelectionChanged();
    bool instaCellSelectable(int Row, int Col) const;
    bool instaRowRequired(int Row) const;
    bool formKey(QKeyEvent *Key);
    QString cellText(const QTableWidget *Grid, int Row, int Col) const;
    void setCellText(QTableWidget *Grid, int Row, int Col, const QString &Text);

    TInspection *m_inspection = nullptr;
    int m_index = 0, m_roomNumber = 1, m_round = 0;
    std::vector<bool> m_extra;
    std::vector<TPage> m_tabPages;
    std::vector<TCell> m_instaOrder; // the entry cells that Tab walks through, in order
    bool m_roomTypeValid = false;
    int m_filling = 0;
};

} // namespace kv::quality
