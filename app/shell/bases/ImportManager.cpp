/*
 * Turns pasted export text into domain objects, one block at a time. Import gathers lines into
 * m_lines until a marker line closes the block, then importBlock has createObject make an object
 * from the header line and lets that object read the gathered lines. These steps share state
 * through members: m_current is the object in hand, null after a cancelled clash; m_madeNew tells
 * whether a failure may delete it; m_answer carries a replace-all answer over to later blocks. An
 * object must be in its list with its user ID set before resolveClash can look for a duplicate.
 */
#include "app/shell/bases/ImportManager.h"

#include "app/shell/bases/FormCancel.h"
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "persistence/collector/ICollector.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <algorithm>

namespace kv {

namespace {
const QString kNewObject = QStringLiteral("\"NewObject\"");

// The class name of an export line: the text between its first two double quotes.
QString classNameOf(const QString &Line)
{
    // In x "TRoom" the quotes stand at 2 and 8, so the five characters from 3 give TRoom. A line
    // with fewer than two quotes gives an empty name.
    const int open = Line.indexOf(QLatin1Char('"'));
    const int close = open < 0 ? -1 : Line.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : Line.mid(open + 1, close - open - 1);
}

// The quoted name must follow a space and start with T, so the marker text by itself does not pass
// as a header.
bool isObjectHeader(const QString &Line) { return Line.contains(QStringLiteral(" \"T")); }
} // namespace

TImportManager::TImportManager(TProblemDomain &Domain, TBaseObject *Target, QObject *Control, TModifyEvent Progress)
    : m_domain(Domain), m_target(Target), m_control(Control)
{
    m_lines.SetOnModify(std::move(Progress));
}

bool TImportManager::Import(const QString &Text)
{
    try {
        // Lines are cut at CR LF only; a bare line feed stays inside its line.
        const QStringList lines = Text.split(QStringLiteral("\r\n"));
        for (const QString &line : lines) {
            if (line.contains(kNewObject) && m_lines.Count() > 0) {
                if (!importBlock())
                    return true;
                continue;
            }
            if (!line.isEmpty())
                m_lines.Add(line);
        }
        // No marker follows the last block, so it is imported here. Its result does not matter, as
        // nothing is left to stop.
        if (m_lines.Count() > 0)
            importBlock();
        return true;
    } catch (const std::exception &e) {
        throw EPDError(ResourceString("Error importing.") + QLatin1Char(' ') + QString::fromUtf8(e.what()));
    }
}

bool TImportManager::importBlock()
{
    ICollector *collector = m_domain.GetCollector();
    // Runs on every way out, exceptions included, so the next block starts with no lines left over
    // from this one.
    const auto reset = OnScopeExit([this] {
        m_current = m_target;
        m_lines.Clear();
    });
    try {
        collector->FlushUpdates();
        m_lines.SetCurrent(0);
        if (!isObjectHeader(m_lines.GetSelected())) {
            m_lines.Delete(0);
            if (!isObjectHeader(m_lines.GetSelected()))
                throw EPDError(ResourceString("Incorrect object header."));
        }
        m_current = m_target;
        if (!createObject())
            return m_answer == 0;
        TBaseObject *obj = m_current;
        {
            // A block whose lines fail leaves no half-read object of its own behind: what it made
            // goes again with what was stored below it. An existing object it was to replace stays
            // as far as it was read.
            const auto dropMade = OnScopeFailure([this, obj] {
                if (!m_madeNew)
                    return;
                try {
                    obj->Delete();
                } catch (const std::exception &) { // the block's own failure is the one to report
                }
            });
            obj->SetImportInProgress(true);
            obj->Update();
            collector->PauseSynchronization();
            {
                // This guard ends before dropMade can run, so synchronization is already resumed
                // when a failed object is deleted.
                const auto resume = OnScopeExit([collector] { collector->ResumeSynchronization(false); });
                obj->Modify(m_lines);
            }
            obj->SetImportInProgress(false);
            obj->Update();
        }
        std::vector<TObject *> selected{obj};
        collector->ObserverSetSelected(m_control, &selected);
        obj->DoAfterImport();
        if (m_domain.AfterImport)
            m_domain.AfterImport(obj);
        // A block that replaced an object an earlier block of this paste made names it once only.
        if (std::find(m_created.begin(), m_created.end(), obj) == m_created.end())
            m_created.push_back(obj);
        return true;
    } catch (const EPDError &) {
        throw;
    } catch (const std::exception &e) {
        throw EPDError(QString::fromUtf8(e.what()));
    }
}

bool TImportManager::createObject()
{
    m_madeNew = false;
    const QString line = m_lines.GetSelected();
    TProxyBase *mapper = m_domain.Facade().GetProxyByName(classNameOf(line));
    // The control's observer may name another class for the pasted one; the mapper of that class
    // then does all the remaining work.
    if (mapper)
        if (const TClassInfo *substitute = m_domain.GetCollector()->ObserverGetClass(m_control, mapper->GetObjectClass()))
            mapper = m_domain.Facade().GetProxy(*substitute);
    if (!mapper)
        return false;
    QString userID;
    mapper->ExtractValue(line, mapper->GetUserIDName(), userID);
    shell::TObserverPasteData question(m_target, line);
    // Asked before anything is created, so a refusal leaves nothing to undo.
    if (!m_domain.GetCollector()->ObserverCanPaste(m_control, &question, false, dynamic_cast<TProxyObject *>(mapper))) {
        MessageDlgCaption(ResourceString("Information!"), ResourceString("Object could not be inserted here!"),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return false;
    }
    TBaseObject *obj = mapper->CreateInstance(0);
    obj->SetLoaded(true);
    if (m_target)
        m_target->AddChild(obj);
    else
        m_domain.AddToGlobalList(obj);
    obj->SetPersistent(false);
    obj->SetUserID(userID);
    obj->SetPersistent(true);
    m_current = obj;
    // Set before the clash check because resolveClash clears it again when an existing object
    // takes the new one's place.
    m_madeNew = true;
    if (obj->GetOwnerList())
        resolveClash(*mapper);
    return m_current != nullptr;
}

void TImportManager::resolveClash(TProxyBase &Mapper)
{
    TBaseObject *obj = m_current;
    TBaseList *list = obj->GetOwnerList();
    const int clash = list->UserIDIndex(obj);
    if (clash < 0)
        return;
    // Fetched before the new object is deleted, since that removal could shift the positions in
    // the list.
    TBaseObject *existing = list->GetItem(clash);
    // Once replace-all was answered, later clashes in this import skip the question and go
    // straight to the replacement.
    if (m_answer != TFormChangeUserID::caReplaceAll) {
        m_answer = 0;
        TFormCancel *window = CurrentCancelWindow();
        if (window)
            window->hide();
        // The window is compared again after the question, because it may have gone or been
        // replaced meanwhile; only the one hidden here is shown.
        const auto showAgain = OnScopeExit([window] {
            if (window && CurrentCancelWindow() == window)
                window->show();
        });
        QString userID = obj->GetUserID();
        m_answer = AskUserIDClash(obj, list, userID);
        switch (m_answer) {
        case TFormChangeUserID::caCancelled:
            obj->Delete();
            m_current = nullptr;
            if (window)
                window->SetCancelled(true);
            return;
        case TFormChangeUserID::caChangeUserID:
            if (userID != obj->GetUserID()) {
                QString line = m_lines.GetSelected();
                // The header line is rewritten too, because Modify is later given these same lines
                // and would otherwise meet the old user ID.
                Mapper.ExchageUserID(userID, line);
                m_lines.SetSelected(line);
                obj->SetUserID(userID);
            }
            return;
        default: break;
        }
    }
    // Replace: the block's lines overwrite the element that was there.
    obj->Delete();
    m_current = existing;
    m_madeNew = false;
}

} // namespace kv
