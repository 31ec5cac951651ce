/*
 * Keeps a link reference as editable text and its resolved form as the edit's tool tip. Each
 * change of the text runs updateHint, which expands the folder references and makes the path
 * canonical; GetLink and OpenLink then read the tool tip, so it is the only store of the resolved
 * link. ChooseFile goes the other way and turns a chosen path back into reference form.
 */
#include "app/masterdata/LinkRefEdit.h"

#include "domain/helpers/ShellHelpers.h"
#include "domain/helpers/ShellWidgets.h"
#include "persistence/collector/Collector.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace kv {

namespace {

// A web address stays as it is; a path is made absolute without "." and ".." parts, so the
// opener sees the file the data means.
QString canonical(const QString &Path)
{
    if (Path.isEmpty())
        return Path;
    const QUrl url(Path);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        return Path;
    // A relative path is resolved against the working directory: with "/data" as that directory,
    // "docs/../a.pdf" becomes "/data/a.pdf".
    return QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
}

} // namespace

TLinkRefEdit::TLinkRefEdit(const QString &Caption, const QString &ImageHint, QWidget *Parent) : QWidget(Parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnCaption = new QLabel(Caption, this);
    edLinkRef = new QLineEdit(this);
    edLinkRef->setObjectName(QStringLiteral("edLinkRef"));
    imLinkRef = new QLabel(this);
    imLinkRef->setObjectName(QStringLiteral("imLinkRef"));
    imLinkRef->setPixmap(style()->standardIcon(QStyle::SP_FileLinkIcon).pixmap(16));
    imLinkRef->setToolTip(ImageHint);
    // QLabel has no click signal, so eventFilter catches the mouse press on the image.
    imLinkRef->installEventFilter(this);
    sbLinkRef = new QToolButton(this);
    sbLinkRef->setObjectName(QStringLiteral("sbLinkRef"));
    sbLinkRef->setText(QStringLiteral("..."));
    layout->addWidget(pnCaption);
    layout->addWidget(edLinkRef, 1);
    layout->addWidget(imLinkRef);
    layout->addWidget(sbLinkRef);
    // The collector is fetched at each call and not kept, so the one current at that moment is
    // used.
    ExpandFolderRefs = [](const QString &Path) { return TCollectorFactory::GetCollector()->ExpandFolderRefs(Path); };
    CollapseFolderRefs = [](const QString &Path, const QString &Previous) {
        return TCollectorFactory::GetCollector()->CollapseDatabaseFolderRefs(Path, Previous);
    };
    SelectFile = [](QLineEdit *Edit, QWidget *Owner) { return SelectFileRefExecute(Edit, Owner); };
    connect(edLinkRef, &QLineEdit::textChanged, this, &TLinkRefEdit::updateHint);
    connect(sbLinkRef, &QToolButton::clicked, this, &TLinkRefEdit::ChooseFile);
}

QString TLinkRefEdit::GetText() const { return edLinkRef->text(); }

void TLinkRefEdit::SetText(const QString &Value)
{
    edLinkRef->setText(Value);
    // QLineEdit sends no textChanged when the text stays the same, so the hint is refreshed here
    // as well, for instance after ExpandFolderRefs was replaced.
    updateHint();
}

QString TLinkRefEdit::GetLink() const { return edLinkRef->toolTip(); }

void TLinkRefEdit::updateHint()
{
    const QString text = edLinkRef->text();
    // With no expander set, the text is made canonical as typed. An empty text clears the hint,
    // and OpenLink then returns false.
    edLinkRef->setToolTip(text.isEmpty() ? QString() : canonical(ExpandFolderRefs ? ExpandFolderRefs(text) : text));
}

bool TLinkRefEdit::OpenLink(bool SelectInExplorer) const
{
    const QString link = GetLink();
    return !link.isEmpty() && ExecuteLink(link, SelectInExplorer);
}

bool TLinkRefEdit::ChooseFile()
{
    // Read before the dialog runs, because the chooser works on the edit itself and the old text
    // would be lost for CollapseFolderRefs.
    const QString previous = edLinkRef->text();
    if (!SelectFile || !SelectFile(edLinkRef, this))
        return false;
    if (CollapseFolderRefs)
        edLinkRef->setText(CollapseFolderRefs(edLinkRef->text(), previous));
    return true;
}

bool TLinkRefEdit::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == imLinkRef && Event->type() == QEvent::MouseButtonPress) {
        OpenLink(static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton);
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv
