#pragma once
// The plain look of every page of the quality-control windows: a raised back panel, a coloured
// strip down the left side and a caption bar at the top, whose text the derived pages set.

#include <QWidget>

class QFrame;
class QLabel;

namespace kv::quality {

class TFraBasePanel : public QWidget {
    Q_OBJECT
public:
    explicit TFraBasePanel(QWidget *Parent = nullptr);

    QFrame *PanelBack = nullptr;
    QFrame *ShapeLeft = nullptr;
    QLabel *paHeaderBase = nullptr;

protected:
    // The strip keeps to the left edge, the caption bar to the top edge across the width.
    void resizeEvent(QResizeEvent *Event) override;
};

} // namespace kv::quality
