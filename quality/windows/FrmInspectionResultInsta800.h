#pragma once
// The result sheet of one inspected room: header and acceptance, the INSTA 800 counts and levels
// of the four object groups (failing values in red bold), the hygienic checkpoints, the NIR risk
// points, the additional-requirement results and the room's comment. Read-only but for the
// comment (written into the room at every keystroke) and awaited additional-requirement results,
// which can be entered or reopened here.
//
// Ownership: the room belongs to the model; the sheet owns only its widgets.

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QGridLayout;

namespace kv {
class TSampleLevel;
class TSampleScale;
class TProblemDomain;
} // namespace kv

namespace kv::quality {

// The result symbols in a font that has them.
namespace ResultSymbol {
inline constexpr char16_t Accepted = u'\u2714', Rejected = u'\u2718', Awaiting = u'\u231B', Smile = u'\u263A',
                          Frown = u'\u2639';
} // namespace ResultSymbol
// Makes Label a symbol cell showing Symbol on Background (an invalid colour: no background).
void SetSymbolCell(QLabel *Label, char16_t Symbol, const QColor &Background);
// Fills Panel with the label "Comment:" and the light yellow comment memo, watched by Filter.
QPlainTextEdit *MakeCommentPanel(QWidget *Panel, QObject *Filter);
// A memo without the focus shows a vertical scroll bar from its third line on.
void UpdateCommentScrollBar(QPlainTextEdit *Memo);

class TfrInspResInsta800Item : public QWidget {
    Q_OBJECT
public:
    explicit TfrInspResInsta800Item(QWidget *Parent = nullptr);

    void LoadSampleLevel(TSampleLevel *Room);
    TSampleLevel *SampleLevel() const { return m_room; }
    void SetIndex(int Index);
    int Index() const { return m_index; }
    void SetOnChange(std::function<void()> Handler) { m_onChange = std::move(Handler); }

    void meCommentChange();
    void btEnterAddReqResultClick(int Row);
    void miReopenAdditionalRequirementResultClick();
    // The mouse over a result or acceptance cell of Row.
    void stAddReqAcceptanceMouseMove(int Row);

    QWidget *PanelHeader, *PanelInsta800, *PanelHeaderHygienic, *PanelHygienic, *PanelNIR,
        *PanelAdditionalRequirements, *PanelComment;
    QLabel *stRoomID, *stName, *stArea, *stInspectedDate, *stFloorID, *stFloor, *stBuildingID, *stBuilding,
        *stExtraRoom, *stRoomAccepted, *stRoomNOTAccepted, *stRoomPendignTestResults, *stSampleLevelIndex;
    QLabel *stHygienicLevel, *stHygienicRoomType, *stNIRHeaderProfileTxt, *stWaitingForData;
    std::vector<QLabel *> stNIRImpurity; // 5 header cells
    QPlainTextEdit *meComment = nullptr;
    QMenu *pmnuAdditionalRequirements;
    QAction *miReopenAdditionalRequirementResult;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TAddReqRow {
        QLabel *Text, *Info, *Result, *Acceptance, *Awaiting;
        QPushButton *Enter;
    };
    void buildInsta800();
    void buildHygienic();
    void fillInsta800();
    void markInsta800();
    void fillHygienic();
    void fillNIR();
    void fillAddReq();
    void updateCommentScrollBar();
    QLabel *cell(QWidget *Parent, const QString &Name, const QString &Text = {});

    TSampleLevel *m_room = nullptr;
    int m_index = 0;
    int m_reopenRow = -1;
    std::function<void()> m_onChange;
    TProblemDomain *m_problemDomain;
    QLabel *m_insta[4][14] = {};
    QLabel *m_hyg[10][8] = {};
    QGridLayout *m_nirGrid, *m_addReqGrid;
    std::vector<std::vector<QLabel *>> m_nirRows; // risk point, 5 impurities, acceptance
    std::vector<TAddReqRow> m_addReqRows;
    bool m_loading = false;
};

} // namespace kv::quality
