#pragma once
// The "Inspection Result Details" page of the quality-control window: the rooms and results of one
// inspected inspection. The window calls SetInspection when such an inspection is selected and
// Rebuild when the page becomes active; the result list (TfaSample) fills the page.
//
// The result list may be floated off the page; once its floating window is hidden it docks back.
//
// Ownership: the inspection belongs to the model; the host owns its result list while docked
// (and takes it back when it is hidden afloat).

#include <QRect>
#include <QWidget>

namespace kv {
class TInspection;
} // namespace kv

namespace kv::quality {

class TfaSample;

class TFraSampleList : public QWidget {
    Q_OBJECT
public:
    explicit TFraSampleList(QWidget *Parent = nullptr);

    // Shows the inspection's rooms and results (nullptr: none).
    virtual void SetInspection(TInspection *Inspection);
    TInspection *GetInspection() const { return m_inspection; }
    // Lays the shown results out again.
    virtual void Rebuild();

    // Takes a floating result list back into the host at its remembered place.
    void DropDock(TfaSample *Source);
    // Makes the result list a floating window of its own.
    void FloatSample();

    TfaSample *FrameSample;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TInspection *m_inspection = nullptr;
    QRect m_dockedGeometry;
};

} // namespace kv::quality
