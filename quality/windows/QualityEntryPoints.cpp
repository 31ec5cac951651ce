/*
 * Opens the quality-control window for a host and turns exceptions into message boxes. Modeless
 * and modal calls share the making and filling of the window; a modal call then waits in a local
 * event loop and deletes the window before it returns.
 */
#include "quality/windows/QualityEntryPoints.h"

#include "quality/windows/FrmQualControlManagement.h"
#include "quality/windows/FrmSchemeInspectionProps.h"

#include "domain/core/DomainExceptions.h"
#include "platform/ui/Ports.h"

#include <QEventLoop>
#include <QPointer>

namespace kv::quality {

namespace {

// A function-local static is made at first use, so the maker can be set before other statics of
// the program are ready.
TQualityWindowMaker &maker()
{
    static TQualityWindowMaker m;
    return m;
}

void reportError(const QString &Caption, const QString &Text)
{
    MessageDlgCaption(Caption, Text, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

} // namespace

void SetQualityWindowMaker(TQualityWindowMaker Maker) { maker() = std::move(Maker); }

QWidget *ExecuteQualityControl(TObjectPointers *Customers, bool Modal)
{
    // The pointer clears itself when the window is destroyed, so the deletes below do nothing if
    // it is already gone.
    QPointer<TfrQualControlManagement> window;
    try {
        {
            // The hourglass while the window is made and filled, not while the user works in it.
            const TBusyCursor busy;
            // The scheme page's property settings open their dialog through this door.
            InstallSchemeInspectionPropsDialog();
            window = maker() ? maker()() : new TfrQualControlManagement;
            window->SetCustomers(Customers);
        }
        if (!Modal) {
            window->show();
            return window;
        }
        window->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        QObject::connect(window, &TfrQualControlManagement::Closed, &loop, &QEventLoop::quit);
        // Closing may hide the window or destroy it; without both connections the loop could wait
        // for a signal that no longer comes.
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->show();
        loop.exec();
        delete window;
        return nullptr;
    } catch (const EZVRException &e) {
        reportError(QStringLiteral("Error!"), e.Message());
    } catch (...) {
        reportError(QStringLiteral("Error"), QStringLiteral("An error occurred while showing the Sampling view"));
    }
    if (Modal) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace kv::quality
