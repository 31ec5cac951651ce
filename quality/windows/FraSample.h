#pragma once
// The result list of one inspected inspection: a bar with the counts of accepted, rejected and
// awaited rooms, the position and the navigation, over a scrolling column that shows either one
// room as a full result sheet or every (or every rejected) room as a compact row.
//
// Ownership: the inspection belongs to the model; the result frames belong to the scroll box and
// are replaced at every rebuild.

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace kv {
class TInspection;
} // namespace kv

namespace kv::quality {

class TfaSample : public QWidget {
    Q_OBJECT
public:
    explicit TfaSample(QWidget *Parent = nullptr);

    void SetInspection(TInspection *Inspection);
    TInspection *GetInspection() const { return m_inspection; }
    void Rebuild();
    int CurrentIndex() const { return m_index; }
    // The result frames shown (sheets or rows), top to bottom.
    const std::vector<QWidget *> &ResultFrames() const { return m_frames; }
    int WheelStep() const { return m_wheelStep; }

    void ScrollToNextExecute();
    void ScrollToPreviousExecute();
    void ScrollToNextUpdate();
    void ScrollToPreviousUpdate();
    void FindFirstRejectedRoom();
    void FindNextRejectedRoom();
    void FindPreviousRejectedRoom();
    void SwitchDetailsOrListExecute();
    void sbShowOnlyRejectedClick();

    QWidget *paTop;
    QLabel *stRoomAccepted, *lbAccepted, *stRoomNOTAccepted, *lbRejected, *stRoomPendignTestResults,
        *lbPendingTestResults, *lbCount;
    QToolButton *sbShowRoomDetails, *sbShowListView, *sbShowOnlyRejected, *btnPrevious, *btnNext;
    QAction *ScrollToNext, *ScrollToPrevious;
    QScrollArea *scSample;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool onlyRejected() const;
    int roomCount() const;
    void refreshCounts();
    void refreshPosition();
    void afterMove();
    void makeFrame(QWidget *Frame, int Index, bool AtTop);

    TInspection *m_inspection = nullptr;
    int m_index = 0;
    bool m_pending = false;
    int m_wheelStep = 0;
    std::vector<QWidget *> m_frames;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
};

} // namespace kv::quality
