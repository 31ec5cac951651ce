#pragma once
// One compact row of the result list: the room's place, name, area and date, its acceptance and
// its comment (written into the room at every keystroke).
//
// Ownership: the room belongs to the model.

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace kv {
class TSampleLevel;
} // namespace kv

namespace kv::quality {

class TfrInspectionResultListView : public QWidget {
    Q_OBJECT
public:
    explicit TfrInspectionResultListView(QWidget *Parent = nullptr);

    void LoadSampleLevel(TSampleLevel *Room);
    TSampleLevel *SampleLevel() const { return m_room; }
    void SetIndex(int Index);
    int Index() const { return m_index; }

    void meCommentChange();

    QWidget *PanelListView, *PanelComment;
    QLabel *stListViewBuildingID, *stListViewBuilding, *stListViewFloorID, *stListViewFloor, *stListViewRoomID,
        *stListViewName, *stListViewArea, *stListViewInspectedDate, *stListViewExtraRoom, *stListViewRoomAccepted,
        *stListViewRoomNOTAccepted, *stListViewRoomPendignTestResults, *stSampleLevelIndex;
    QPlainTextEdit *meComment = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void updateCommentScrollBar();
    TSampleLevel *m_room = nullptr;
    int m_index = 0;
    bool m_loading = false;
};

} // namespace kv::quality
