// The domain door's object clipboard: copy, cut and paste of domain objects as export text, and
// the plain text editing of controls that no observer serves.
#include "app/shell/bases/FormCancel.h"
#include "app/shell/bases/ImportManager.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"

#include "domain/core/BaseObjects.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DomainExceptions.h"
#include "domain/core/ProcessVariables.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextEdit>
#include <QWidget>

namespace kv {

namespace {
const QString kHeader = QStringLiteral("\"ZVROBJECT\"");
const QString kNewObject = QStringLiteral("\"NewObject\"");
// Opens a quoted path and has no closing quote of its own: AddCopyHeader appends the path and the
// quote, and ImportText cuts both off again.
const QString kFile = QStringLiteral("\"FILE:");
// Clipboard text is anyone's: a copy never puts more than the header and SpillLineLimit lines
// there, and nothing reads a spill file larger than these.
constexpr qsizetype kMaxClipboardChars = qsizetype(64) << 20;
// Checked against the file size before anything is read, while kMaxSpillLines can only be checked
// once the text has been split.
constexpr qint64 kMaxSpillBytes = qint64(512) << 20;
constexpr qsizetype kMaxSpillLines = 8'000'000;

// Gives nullptr for a combo box that is not editable, since such a box has no line edit; callers
// then treat it as a control without text.
QLineEdit *lineEditOf(QObject *Control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(Control))
        return edit;
    auto *combo = qobject_cast<QComboBox *>(Control);
    return combo ? combo->lineEdit() : nullptr;
}

bool hasSelectedText(QObject *Control)
{
    if (QLineEdit *edit = lineEditOf(Control))
        return edit->hasSelectedText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(Control))
        return memo->textCursor().hasSelection();
    if (auto *text = qobject_cast<QTextEdit *>(Control))
        return text->textCursor().hasSelection();
    return false;
}

// The control's own copy (0), cut (1) or paste (2).
void textCommand(QObject *Control, int Command)
{
    // Generic because the three editor classes share no base class that declares copy, cut and
    // paste. A control of any other kind falls through the chain below and nothing happens.
    const auto run = [Command](auto *Editor) {
        switch (Command) {
        case 0: Editor->copy(); break;
        case 1: Editor->cut(); break;
        default: Editor->paste(); break;
        }
    };
    if (QLineEdit *edit = lineEditOf(Control))
        run(edit);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(Control))
        run(memo);
    else if (auto *text = qobject_cast<QTextEdit *>(Control))
        run(text);
}

void focusBack(QObject *Control)
{
    // A control that is no widget, or one that is disabled, hidden or refuses focus, leaves the
    // focus where it is.
    auto *widget = qobject_cast<QWidget *>(Control);
    if (widget && widget->isEnabled() && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus();
}

// Sets of these kinds export their members under the wall classes' names.
void fixObjectSetClasses(QStringList &Lines)
{
    static const std::pair<const char *, const char *> kinds[] = {{"\"TInventoryObjectSet\"", "TInventory"},
                                                                  {"\"TCeilingObjectSet\"", "TCeiling"},
                                                                  {"\"TWindowObjectSet\"", "TWindow"},
                                                                  {"\"TOutdoorObjectSet\"", "TOutdoor"},
                                                                  {"\"TSuppTimeObjectSet\"", "TSuppTime"}};
    // The class prefix for the current block. It stays empty for sets that are not in the table,
    // so their wall names are left alone.
    QString prefix;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        // Each marker starts a new block, so the prefix of the previous set must not leak into it.
        // The line after the marker names the set's class; the bounds check covers a text that
        // ends with the marker.
        if (Lines[i].startsWith(kNewObject)) {
            prefix.clear();
            if (i + 1 < Lines.size())
                for (const auto &[set, member] : kinds)
                    if (Lines[i + 1].contains(QLatin1String(set)))
                        prefix = QLatin1String(member);
            ++i; // the set's own line keeps its class
            continue;
        }
        if (!prefix.isEmpty()) {
            // Replaces the five characters after the quote, at the first match in the line. In a
            // "TCeilingObjectSet" block, "TWallX" becomes "TCeilingX"; text without the leading
            // quote is not touched.
            const qsizetype at = Lines[i].indexOf(QStringLiteral("\"TWall"));
            if (at >= 0)
                Lines[i].replace(at + 1, 5, prefix);
        }
    }
}

// The lines of this program's own spill file; empty for any other file or one too large.
QStringList readSpillFile(const QString &Path)
{
    const QFileInfo named(Path);
    const QFileInfo own(TProblemDomain::SpillFilePath());
    // Both files must exist before the paths are compared, because canonicalFilePath is empty for
    // a missing file and two empty paths would match. The size is tested here so that an oversized
    // file is never loaded.
    if (!named.exists() || named.isSymLink() || !own.exists() || named.canonicalFilePath() != own.canonicalFilePath()
        || named.size() > kMaxSpillBytes)
        return {};
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The writer ends every line with a line break, so a plain split would give one empty line too
    // many at the end; SkipEmptyParts drops it.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.size() > kMaxSpillLines ? QStringList() : lines;
}

bool writeSpillFile(const QStringList &Lines)
{
    // The folder must exist and be restricted to its owner before any text is written; if either
    // fails, no file is made and AddCopyHeader empties the copy.
    const QString path = TProblemDomain::SpillFilePath();
    const QString folder = QFileInfo(path).path();
    if (!MakePrivateFolder(folder)
        || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : Lines) {
        file.write(line.toUtf8());
        file.write("\r\n");
    }
    // QSaveFile writes to a temporary file and puts it under the real name only here. A failed
    // write makes commit return false, so the single writes above need no check.
    return file.commit();
}
} // namespace

QString TProblemDomain::SpillFilePath()
{
    // One fixed name per user data folder: each large copy replaces the one before, and
    // readSpillFile accepts no other path.
    return QDir(UserDataFolder()).filePath(QStringLiteral("Clipboard/ZVRTempCopyFile.tmp"));
}

TModifyEvent TProblemDomain::progress()
{
    // The hook holds a bare pointer to this object, so it must not be kept longer than the domain
    // object lives.
    return [this](TObject *Obj, bool &Continue) { ImportProgress(Obj, Continue); };
}

void TProblemDomain::ImportProgress(TObject *Obj, bool &Continue)
{
    // Without a cancel window Continue keeps the value the caller gave it, so such a walk is not
    // stopped from here.
    if (TFormCancel *window = CurrentCancelWindow()) {
        Continue = !window->Cancelled();
        if (Continue)
            window->ShowObject(Obj);
    }
    // The counter runs on from one walk to the next. Events are handled on the call that takes it
    // to 1001, and since other handlers can run at that point, callers must expect the interface
    // to react in the middle of a walk.
    if (++m_progressCounter > 1000) {
        QCoreApplication::processEvents();
        m_progressCounter = 0;
    }
}

bool TProblemDomain::HasSelectedObjects(QObject *Control)
{
    std::vector<TObject *> selected;
    GetCollector()->ObserverGetSelected(Control, &selected);
    return !selected.empty();
}

bool TProblemDomain::CanCopy(QObject *Control)
{
    if (!Control)
        return false;
    // An observer decides alone: a control that has one is never asked for selected text, even
    // when no object is selected.
    if (GetCollector()->ObserverExists(Control))
        return HasSelectedObjects(Control);
    return hasSelectedText(Control);
}

bool TProblemDomain::CanPaste(QObject *Control)
{
    return Control && (GetCollector()->ObserverExists(Control) || !ClipboardPort().Text().isEmpty());
}

QString TProblemDomain::GetClipboardObjectText()
{
    const QString text = ClipboardPort().Text();
    if (text.size() > kMaxClipboardChars || !text.contains(QStringLiteral("\"ZVROBJECT")))
        return {};
    // The header and at most SpillLineLimit lines.
    const qsizetype breaks = text.count(QLatin1Char('\n')) - (text.endsWith(QLatin1Char('\n')) ? 1 : 0);
    // A header and 1000 lines joined together have 1000 breaks and pass; one line more gives 1001
    // and is refused. A final line break is not counted, so it cannot push a full copy over the
    // limit.
    if (breaks > SpillLineLimit)
        return {};
    return text;
}

bool TProblemDomain::CopyToClipboard(QObject *Control) { return copyOrCut(Control, false); }

bool TProblemDomain::CutToClipboard(QObject *Control) { return copyOrCut(Control, true); }

bool TProblemDomain::copyOrCut(QObject *Control, bool Cut)
{
    if (!Control)
        return false;
    if (!GetCollector()->ObserverExists(Control)) {
        textCommand(Control, Cut ? 1 : 0);
        return true;
    }
    SendStatusText(Cut ? ResourceString("Cutting... (Press Esc to cancel)") : ResourceString("Copying... (Press Esc to cancel)"),
                   StatusPanelLoading);
    // Runs on exceptions too. copyCore's own guard has closed the cancel window by then, so the
    // focus goes back after that window is gone.
    const auto done = OnScopeExit([Control] {
        SendStatusText(QString(), StatusPanelLoading);
        focusBack(Control);
    });
    return copyCore(Control, Cut);
}

bool TProblemDomain::copyCore(QObject *Control, bool Cut)
{
    ShowCancelWindow(TFormCancel::cmCopying);
    const auto close = OnScopeExit([] { CloseCancelWindow(); });
    QString text;
    // Once the cut has begun deleting, its objects are gone and only the text brings them back.
    bool deleting = false;
    shell::TObserverText own;
    // An observer may do the whole copy or cut itself. Its text is then taken as it is, with no
    // header added and no undo command recorded here.
    if (Cut ? GetCollector()->ObserverCut(Control, &own) : GetCollector()->ObserverCopy(Control, &own)) {
        text = own.Text;
    } else {
        std::vector<TObject *> selected;
        GetCollector()->ObserverGetSelected(Control, &selected);
        std::vector<int> starts;
        QStringList lines = exportBlocks(selected, true, progress(), &starts);
        // Kept apart because AddCopyHeader may move the lines to the spill file and leave only a
        // header, while the undo command needs the full blocks.
        QStringList blocks = lines;
        AddCopyHeader(lines);
        text = lines.join(QStringLiteral("\r\n"));
        // The text is empty when the export was cancelled or the spill file could not be written;
        // nothing is deleted then, as no copy of the objects would exist.
        if (!text.isEmpty() && Cut && !selected.empty()) {
            std::vector<TBaseObject *> objects;
            for (TObject *o : selected)
                if (auto *obj = dynamic_cast<TBaseObject *>(o))
                    objects.push_back(obj);
            // Read before the deletion, because the objects cannot be asked for their owner
            // afterwards. The undo command uses it.
            TBaseObject *owner = objects.empty() ? nullptr : objects.front()->GetOwner();
            deleting = !objects.empty();
            // With block starts 0, 40 and 90 and a walk cancelled after two objects, begun is 2
            // and the first 90 lines are kept, which are the blocks of those two.
            const int begun = deleteObjects(objects);
            // Only the blocks of the objects the walk reached can be undone.
            if (begun < int(starts.size()))
                blocks = blocks.mid(0, starts[size_t(begun)]);
            GetCommandList().Put(TCommandType::ctDelete, blocks.join(QStringLiteral("\r\n")), owner, Control, false);
        }
    }
    // The window is still open here, as its guard runs only on return. A cancelled copy leaves
    // before the clipboard is touched; a cut that has started deleting goes on to it.
    TFormCancel *window = CurrentCancelWindow();
    if (window && window->Cancelled() && !deleting)
        return false;
    ClipboardPort().SetText(text);
    return !text.isEmpty();
}

QStringList TProblemDomain::exportBlocks(const std::vector<TObject *> &Objects, bool Deep, const TModifyEvent &Progress,
                                         std::vector<int> *BlockStarts)
{
    QStringList result;
    TExportModifyer exporter;
    exporter.SetWithDetails(Deep);
    exporter.SetOnModify(Progress);
    for (TObject *o : Objects) {
        auto *obj = dynamic_cast<TCustomPersistent *>(o);
        if (!obj)
            continue;
        // Recorded before the export, so an object that yields no lines still has an entry, equal
        // to the next one's start. Blocks of 40, 0 and 50 lines give 0, 40, 40.
        if (BlockStarts)
            BlockStarts->push_back(int(result.size()));
        exporter.Add(kNewObject);
        obj->Modify(exporter);
        // An object without data (never stored) exports nothing, not even its marker.
        if (exporter.Count() > 1)
            result += exporter.Lines();
        exporter.Clear();
    }
    // A cancelled walk may have stopped inside an object, so the partial text is thrown away as a
    // whole.
    if (TFormCancel *window = CurrentCancelWindow(); window && window->Cancelled())
        result.clear();
    return result;
}

bool TProblemDomain::BuildCopyText(QStringList &Lines, bool AddHeader, const TModifyEvent &Progress,
                                   const std::vector<TObject *> &Objects)
{
    Lines = exportBlocks(Objects, true, Progress);
    if (AddHeader)
        AddCopyHeader(Lines);
    return !Lines.isEmpty();
}

void TProblemDomain::AddCopyHeader(QStringList &Lines)
{
    if (Lines.isEmpty())
        return;
    QString header = kHeader;
    // 1000 lines stay in the text and become 1001 with the header. With 1001 lines only the header
    // remains, in the form "ZVROBJECT" "FILE:path".
    if (Lines.size() > SpillLineLimit) {
        if (!writeSpillFile(Lines)) {
            Lines.clear();
            return;
        }
        Lines.clear();
        header += QLatin1Char(' ') + kFile + SpillFilePath() + QLatin1Char('"');
    }
    Lines.prepend(header);
}

bool TProblemDomain::PasteFromClipboard(QObject *Control)
{
    if (!Control)
        return false;
    if (!GetCollector()->ObserverExists(Control)) {
        // Recorded before the paste changes the control's text.
        PushSystemCommand();
        textCommand(Control, 2);
        return true;
    }
    SendStatusText(ResourceString("Inserting... (Press Esc to cancel)"), StatusPanelLoading);
    ICollector *collector = GetCollector();
    collector->PauseSynchronization();
    ShowCancelWindow(TFormCancel::cmInserting);
    // Synchronization has to be resumed on every way out, including an import error, or the
    // collector would stay paused.
    const auto done = OnScopeExit([collector, Control] {
        CloseCancelWindow();
        collector->ResumeSynchronization(false);
        focusBack(Control);
        SendStatusText(QString(), StatusPanelLoading);
    });
    bool result = true;
    const QString text = GetClipboardObjectText();
    if (!text.isEmpty())
        result = ImportText(Control, text, {}, collector->ObserverGetOwner(Control));
    if (result) {
        shell::TObserverInstances created;
        created.Instances.assign(m_importedObjects.begin(), m_importedObjects.end());
        collector->ObserverAfterPaste(Control, &created);
    }
    return result;
}

bool TProblemDomain::ImportText(QObject *Control, const QString &Text, TModifyEvent Progress, TBaseObject *Target)
{
    // The cast gives nullptr for a control that is no widget, so the control itself is kept as
    // well; ImportObjects hands that one to the import manager and needs it set beforehand.
    SetTargetControl(qobject_cast<QWidget *>(Control));
    m_targetObject = Control;
    try {
        QStringList lines = Text.split(QStringLiteral("\r\n"));
        // Tested first because a spill header also contains the plain header. A refused spill file
        // leaves no lines, so the import gets empty text.
        if (!lines.isEmpty() && lines.front().contains(kFile)) {
            const QString &first = lines.front();
            // Takes what follows the opening mark and drops the closing quote.
            const QString path = first.mid(first.indexOf(kFile) + kFile.size()).chopped(1);
            lines = readSpillFile(path);
        } else if (!lines.isEmpty() && lines.front().contains(kHeader)) {
            lines.removeFirst();
        }
        fixObjectSetClasses(lines);
        return ImportObjects(lines.join(QStringLiteral("\r\n")), Target, Progress ? std::move(Progress) : progress());
    } catch (const EZVRException &) {
        throw;
    } catch (const EPDError &) {
        throw;
    } catch (const std::exception &e) {
        throw EPDError(ResourceString("Error importing.") + QLatin1Char(' ') + QString::fromUtf8(e.what()));
    }
}

bool TProblemDomain::ImportObjects(const QString &Text, TBaseObject *Target, TModifyEvent Progress)
{
    TImportManager manager(*this, Target, m_targetObject.data(), std::move(Progress));
    // Declared after the manager, so it runs while the manager still exists. It also runs when
    // Import throws, which keeps the objects made up to the error in the list.
    const auto keep = OnScopeExit([this, &manager] { m_importedObjects = manager.Created(); });
    return manager.Import(Text);
}

} // namespace kv
