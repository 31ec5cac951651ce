#include "app/program/DigitizerInstall.h"

#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/DigitizerIndicator.h"
#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/engine/EngineState.h"
#include "app/shell/mainwindow/MainForm.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace kv {

namespace {

// The drawing page's digitizer indicator: a picture and "Digitizer", shown while packets reached
// the drawing between two ticks of the status bar's timer (the drawing's packet counter, which
// every tick on the drawing page sets back). It is refreshed when the drawing page comes up.
class TDrawingDigitizerIndicator : public QWidget {
public:
    TDrawingDigitizerIndicator(TMainForm &Form, QWidget *Parent) : QWidget(Parent), m_form(Form)
    {
        setObjectName(QStringLiteral("pnCADDigitizer"));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("imgCADDigitizer"));
        QPixmap active(12, 12);
        active.fill(Qt::transparent);
        QPainter painter(&active);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(20, 110, 30));
        painter.setBrush(QColor(40, 170, 60));
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        painter.end();
        image->setPixmap(active);
        layout->addWidget(image);
        auto *label = new QLabel(ResourceString("Digitizer"), this);
        label->setObjectName(QStringLiteral("lbCADDigitizer"));
        layout->addWidget(label);
        setVisible(false);
    }
    // The status bar's tick, with its conditions: not while controls are filled, only for the
    // active window, and on the drawing page.
    void Tick()
    {
        if (m_form.IsBusy(3) || QApplication::activeWindow() != &m_form || !m_form.IsDrawingActive())
            return;
        TCAD_Digitizer &d = CAD_Engine().Digitizer;
        const bool active = d.PacketCounter != 0;
        d.PacketCounter = 0;
        if (active != m_active) {
            m_active = active;
            Refresh();
        }
    }
    void Refresh() { setVisible(m_active); }

private:
    TMainForm &m_form;
    bool m_active = false;
};

void installDrawingIndicator(TMainForm &Form)
{
    QWidget *page = Form.Page(QStringLiteral("TabSheet_CAD"));
    QWidget *strip = page ? page->findChild<QWidget *>(QStringLiteral("pnCADInfoBar")) : nullptr;
    auto *layout = strip ? qobject_cast<QHBoxLayout *>(strip->layout()) : nullptr;
    if (!layout)
        return;
    auto *indicator = new TDrawingDigitizerIndicator(Form, strip);
    layout->addWidget(indicator);
    QObject::connect(Form.StatusbarTimer(), &QTimer::timeout, indicator, [indicator] { indicator->Tick(); });
    QObject::connect(Form.PageControl_Data(), &QTabWidget::currentChanged, indicator, [&Form, indicator] {
        if (Form.IsDrawingActive())
            indicator->Refresh();
    });
}

} // namespace

void InstallDigitizer(TMainForm &Form)
{
    auto door = std::make_unique<TDigitizerDoor>();
    TDigitizerComPort &port = door->ComPort();
    QObject::connect(&port, &TDigitizerComPort::ReadyRead, &Form,
                     [&Form, &port] { Form.ComPort_DigitizerRxChar(port, int(port.BytesAvailable())); });
    auto *indicator = new TDigitizerIndicator(Form.statusBar());
    Form.statusBar()->addPermanentWidget(indicator);
    indicator->OnDoubleClick = [&Form] {
        if (QAction *settings = Form.MenuAction(QStringLiteral("acDigitizerSettings")))
            settings->trigger();
    };
    door->OnSwitched = [indicator](bool) { indicator->ShowImage(CAD_Engine().Digitizer.OnOffIndicator); };
    // The drivers' packets drive the drawing.
    CAD_DigitizerInput().ProcessPackets = [] { CAD_ProcessDigitizerPackets(); };
    Form.Doors().Digitizer = std::move(door);
    installDrawingIndicator(Form);
}

} // namespace kv
