// The report generator's least real form: it prints and previews a job's pages, writes them as a
// PDF file, and lets the user choose a report drawing among the stored ones and its own built-in
// papers (a built-in one is stored when chosen). Report design and system reports are not part of
// it; their entry points answer their empty results.
#include "persistence/libraries/LibraryEntryPoints.h"
#include "platform/reportgen/ReportDrawingStore.h"
#include "platform/reportgen/ReportJob.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kv;
using kv::reportgen::IReportDrawingStore;
using kv::reportgen::IReportJob;
using kv::reportgen::TReportPaper;

namespace {

// The job handed over, or without one the host's current report; nullptr for an object that is
// no job.
IReportJob *jobOf(TObject *Obj) { return Obj ? dynamic_cast<IReportJob *>(Obj) : kv::reportgen::GetCurrentReport(); }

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
        painter.save();
        // The page is in pixels of its own resolution.
        const double scale = double(Resolution) / std::max(1, Job.PictureResolution());
        painter.scale(scale, scale);
        Job.PaintPage(i, painter);
        painter.restore();
    }
    return painter.end();
}

// The papers the generator brings along, for a database without report drawings of those names.
struct TBuiltInPaper {
    const char *Name;
    double Width, Height;
};
constexpr TBuiltInPaper kBuiltInPapers[] = {{"A4", 210, 297}, {"A3", 297, 420}};

std::vector<TReportPaper> offeredPapers(IReportDrawingStore &Store)
{
    std::vector<TReportPaper> papers = Store.Drawings();
    for (const TBuiltInPaper &paper : kBuiltInPapers) {
        const QString name = QString::fromLatin1(paper.Name);
        if (std::none_of(papers.begin(), papers.end(), [&](const TReportPaper &P) { return P.Name.compare(name, Qt::CaseInsensitive) == 0; }))
            papers.push_back({0, name, QSizeF(paper.Width, paper.Height)});
    }
    return papers;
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
Q_DECL_EXPORT TObject *GetReportDrawing()
{
    IReportDrawingStore *store = kv::reportgen::GetReportDrawingStore();
    if (!store)
        return nullptr;
    const std::vector<TReportPaper> papers = offeredPapers(*store);
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("FormReportDrawings"));
    dialog.setWindowTitle(ResourceString("Report Drawings"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lbReportDrawings"));
    for (const TReportPaper &paper : papers)
        list->addItem(ResourceString("%1  (%2 x %3 mm)").arg(paper.Name).arg(qRound(paper.SizeMM.width())).arg(qRound(paper.SizeMM.height())));
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const int row = list->currentRow();
    if (row < 0 || row >= int(papers.size()))
        return nullptr;
    const TReportPaper &chosen = papers[std::size_t(row)];
    return chosen.OID > 0 ? store->Drawing(chosen.OID) : store->Add(chosen.Name, chosen.SizeMM);
}
Q_DECL_EXPORT void PageSetup() {}
Q_DECL_EXPORT TObject *GetDrawingList() { return nullptr; }
}
