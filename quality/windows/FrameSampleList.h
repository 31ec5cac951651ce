#pragma once
// The "Inspection Result Details" page of the quality-control window: the rooms and results of one
// inspected inspection. The window calls SetInspection when such an inspection is selected and
// Rebuild when the page becomes active; the result views fill the page.
//
// Ownership: the inspection belongs to the model.

#include <QWidget>

namespace kv {
class TInspection;
} // namespace kv

namespace kv::quality {

class TFraSampleList : public QWidget {
    Q_OBJECT
public:
    explicit TFraSampleList(QWidget *Parent = nullptr);

    // Shows the inspection's rooms and results (nullptr: none).
    virtual void SetInspection(TInspection *Inspection);
    TInspection *GetInspection() const { return m_inspection; }
    // Lays the shown results out again.
    virtual void Rebuild();

private:
    TInspection *m_inspection = nullptr;
};

} // namespace kv::quality
