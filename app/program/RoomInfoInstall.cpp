#include "app/program/RoomInfoInstall.h"

#include "app/cad/info/CADInfoForm.h"
#include "app/shell/mainwindow/MainForm.h"
#include "app/shell/mainwindow/PreviewTimeCosts.h"
#include "app/shell/mainwindow/Subsystems.h"

#include <QTabWidget>

namespace kv {

namespace {

// The window's view of the main window and its doors.
class TMainFormInfoHost : public ICADInfoHost {
public:
    explicit TMainFormInfoHost(TMainForm &Form) : m_form(Form) {}
    // None while the main window shuts down: its tree is being emptied.
    TCustomer *CurrentCustomer() override { return m_form.GetShuttingDown() ? nullptr : m_form.GetCurrentCustomer(); }
    bool ShowTrimSeparately() override { return m_form.Doors().RecalcViews->ShowTrimSeparately(); }
    void ShowTrimTimeCosts(bool Separately) override { m_form.Doors().RecalcViews->ShowTrimTimeCosts(Separately); }
    TPeriodType ShownTrimPeriodType() override
    {
        return kv::ShownTrimPeriodType(m_form.Doors().RecalcViews->ShownTrimRounds());
    }
    void RepaintDrawing(bool Force) override { m_form.RepaintDrawing(Force); }
    TWorkPlan *PickWorkPlan(QWidget *Owner, TCustomer *Customer) override
    {
        return m_form.Doors().WorkPlanning->PickWorkPlan(Owner, Customer);
    }

private:
    TMainForm &m_form;
};

} // namespace

void InstallRoomInformation(TMainForm &Form)
{
    auto *info = new TCAD_InfoForm(&Form, std::make_unique<TMainFormInfoHost>(Form));
    // Shown beside the drawing, it leaves the main window active: the drawing keeps the wheel and its keys.
    info->setAttribute(Qt::WA_ShowWithoutActivating);
    // Entering or leaving the Drawing page shows or hides the window, unless the user closed it.
    QObject::connect(Form.PageControl_Data(), &QTabWidget::currentChanged, info, [&Form, info] {
        if (!info->isEnabled())
            return;
        const bool drawing = Form.IsDrawingActive();
        if (drawing && !info->isVisible()) {
            info->show();
            Form.Doors().RecalcViews->RefreshPeriodCaptions();
        } else if (!drawing) {
            info->hide();
        }
    });
    Form.Doors().RecalcViews->RefreshPeriodCaptions();
}

} // namespace kv
