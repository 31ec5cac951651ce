// The report generator's least real form: it prints and previews a job's pages and writes them as a
// PDF file. Report design, system reports and report drawings are not part of it; their entry
// points answer their empty results.
#include "persistence/libraries/LibraryEntryPoints.h"
#include "platform/reportgen/ReportJob.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

using namespace kv;
using kv::reportgen::IReportJob;

namespace {

IReportJob *jobOf(TObject *Obj) { return Obj ? dynamic_cast<IReportJob *>(Obj) : nullptr; }

// Every page of Job onto Device; the page's paper is set before it is begun.
bool paint(IReportJob &Job, QPagedPaintDevice &Device, int Resolution)
{
    const int pages = Job.PageCount();
    if (pages <= 0)
        return false;
    Device.setPageSize(QPageSize(Job.PageSizeMM(0), QPageSize::Millimeter));
    Device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&Device))
        return false;
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            Device.setPageSize(QPageSize(Job.PageSizeMM(i), QPageSize::Millimeter));
            Device.newPage();
        }
        const QPicture &picture = Job.PagePicture(i);
        painter.save();
        // The picture is in pixels of its own resolution; a QPicture played on a device scales by
        // the ratio of the logical resolutions, which the explicit factor below replaces.
        const double scale = double(Resolution) / std::max(1, Job.PictureResolution());
        painter.scale(scale * picture.logicalDpiX() / double(Device.logicalDpiX()),
                      scale * picture.logicalDpiY() / double(Device.logicalDpiY()));
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    return painter.end();
}

} // namespace

extern "C" {

Q_DECL_EXPORT void InitDll(QCoreApplication *) {}

Q_DECL_EXPORT bool PrintViaPrinter(bool Preview, TObject *Obj, bool)
{
    IReportJob *job = jobOf(Obj);
    if (!job || job->PageCount() <= 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (Preview) {
        QPrintPreviewDialog preview(&printer);
        bool ok = true;
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                         [&](QPrinter *Printer) { ok = paint(*job, *Printer, Printer->resolution()); });
        preview.exec();
        return ok;
    }
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paint(*job, printer, printer.resolution());
}

Q_DECL_EXPORT bool PrintViaFile(bool Preview, TObject *Obj)
{
    IReportJob *job = jobOf(Obj);
    if (Preview || !job || job->TargetFile().isEmpty())
        return false;
    QPdfWriter writer(job->TargetFile());
    writer.setResolution(job->Resolution() > 0 ? job->Resolution() : 300);
    writer.setCreator(QStringLiteral("Kalvora"));
    return paint(*job, writer, writer.resolution());
}

Q_DECL_EXPORT void SaveAliases(const QString &) {}
Q_DECL_EXPORT void Design(TObject *) {}
Q_DECL_EXPORT void UpdateSystemReports() {}
Q_DECL_EXPORT TObject *GetReportDrawing() { return nullptr; }
Q_DECL_EXPORT void PageSetup() {}
Q_DECL_EXPORT TObject *GetDrawingList() { return nullptr; }
}
