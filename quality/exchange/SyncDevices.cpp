/*
 * Keeps the selectable entries behind the device tiles and applies the click rules to them. The
 * manager holds the targets and one list; the list holds the entries, and an entry makes its tile
 * only when GetFrame asks for it. A mouse press enters at Click, which changes the entry itself
 * and reaches its neighbours through the list. The selected count and the focus live in the list
 * but are also written from the entry, so selection changes have to go through SetSelected to keep
 * the count right.
 */
#include "quality/exchange/SyncDevices.h"

#include "domain/core/PDInterface.h"
#include "platform/rtl/DateUtils.h"
#include "quality/exchange/FrameSyncDevice.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// "SyncDevice", a random number below 1000 added to the whole milliseconds of the date-time value,
// and a second random number below 1000.
QString componentName()
{
    auto *random = QRandomGenerator::global();
    const auto millis = static_cast<qint64>(std::trunc(Now() * 1000.0));
    return QStringLiteral("SyncDevice") + QString::number(millis + qint64(random->bounded(1000))) +
           QString::number(random->bounded(1000));
}

// Masking with these drops flags such as Qt::KeypadModifier, which would otherwise make a plain
// left click differ from Qt::NoModifier.
constexpr Qt::KeyboardModifiers kKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

// --- Entry ---------------------------------------------------------------------------------------

TSyncDevice::TSyncDevice(TSyncDeviceManager *Manager) : m_manager(Manager) {}

TSyncDevice::~TSyncDevice()
{
    if (m_list && m_list->m_focused == this)
        m_list->m_focused = nullptr;
    // The QPointer is null when the tile was already destroyed elsewhere, for instance by a parent
    // widget, so it is not freed twice.
    delete m_frame.data();
}

bool TSyncDevice::GetAdded() const { return m_frame ? true : m_added; }

void TSyncDevice::SetAdded(bool Value)
{
    // A tile answers added whatever it is told.
    if (!m_frame)
        m_added = Value;
}

TFraSyncDevice *TSyncDevice::CreateFrame()
{
    auto *frame = new TFraSyncDevice(nullptr);
    frame->SetDevice(this);
    return frame;
}

TFraSyncDevice *TSyncDevice::GetFrame()
{
    if (!m_frame)
        m_frame = CreateFrame();
    return m_frame;
}

int TSyncDevice::Index() const { return m_list ? m_list->IndexOf(this) : -1; }

void TSyncDevice::SetSelected(bool Value)
{
    // Without this return a repeated call would count the same entry twice in m_selectedCount.
    if (Value == m_selected)
        return;
    m_selected = Value;
    if (m_list)
        m_list->m_selectedCount += Value ? 1 : -1;
}

void TSyncDevice::Deselect()
{
    // A tile not made yet takes the state when it is made.
    if (m_frame)
        m_frame->ShowUnselected();
    SetSelected(false);
}

void TSyncDevice::Click(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    const Qt::KeyboardModifiers keys = Modifiers & kKeys;
    // Ctrl on a selected entry only takes it out. Ctrl alone on an unselected one runs on to the
    // end and adds it, leaving the others as they are.
    if (keys.testFlag(Qt::ControlModifier) && m_selected) {
        Deselect();
        return;
    }
    if (Buttons == Qt::LeftButton && keys == Qt::NoModifier) {
        if (m_list) {
            m_list->DeselectAll();
            m_list->SetFocused(this);
        }
    } else if (keys.testFlag(Qt::ShiftModifier) && m_list) {
        // This entry is part of the run and may flip here; the final SetSelected(true) settles its
        // state.
        m_list->SelectRange(Index());
    }
    if (m_frame)
        m_frame->ShowSelected();
    SetSelected(true);
}

void TSyncDevice::Remove()
{
    // Comes first so that the count is lowered once and SetFocused(nullptr) below cannot choose
    // this entry as the last selected one.
    Deselect();
    if (m_target) {
        TSyncTargetList &targets = m_manager->Targets();
        // A target held by the manager's list is deleted there, record and object; one from
        // elsewhere only loses its record here.
        const int at = targets.IndexOf(m_target);
        if (at >= 0)
            targets.DeleteTarget(at);
        else
            m_target->DeleteTarget();
        m_target = nullptr;
    }
    if (!m_list)
        return;
    if (m_list->m_focused == this)
        m_list->SetFocused(nullptr);
    // Frees this object, so no member may be touched afterwards.
    m_list->Delete(this);
}

// --- List ----------------------------------------------------------------------------------------

TSyncDeviceList::~TSyncDeviceList()
{
    m_focused = nullptr;
    // Each entry's destructor looks at the list; take them out first.
    std::vector<std::unique_ptr<TSyncDevice>> entries = std::move(m_entries);
    for (auto &entry : entries)
        entry->m_list = nullptr;
}

TSyncDevice *TSyncDeviceList::AddDevice(TWinCEData *Target, bool Sorted)
{
    auto entry = std::make_unique<TSyncDevice>(m_manager);
    entry->SetWinCEData(Target);
    auto at = m_entries.end();
    if (Sorted && Target) {
        const QString name = Target->GetName();
        // Entries without a target and equal names are passed over, so a duplicate lands behind
        // the existing one. With "A" and "C" present, "B" goes before "C", while "b" goes to the
        // end because its code is greater.
        at = std::find_if(m_entries.begin(), m_entries.end(), [&name](const auto &e) {
            return e->WinCEData() && QString::compare(e->WinCEData()->GetName(), name, Qt::CaseSensitive) > 0;
        });
    }
    TSyncDevice *made = m_entries.insert(at, std::move(entry))->get();
    made->m_list = this;
    made->setObjectName(componentName());
    return made;
}

int TSyncDeviceList::IndexOf(const TSyncDevice *Entry) const
{
    const auto at = std::find_if(m_entries.begin(), m_entries.end(), [Entry](const auto &e) { return e.get() == Entry; });
    return at == m_entries.end() ? -1 : int(at - m_entries.begin());
}

void TSyncDeviceList::DeselectAll()
{
    for (const auto &entry : m_entries)
        entry->Deselect();
    m_selectedCount = 0;
}

void TSyncDeviceList::SetFocused(TSyncDevice *Entry)
{
    m_focused = Entry ? Entry : LastSelected();
}

TSyncDevice *TSyncDeviceList::LastSelected() const
{
    const auto at = std::find_if(m_entries.rbegin(), m_entries.rend(), [](const auto &e) { return e->Selected(); });
    return at == m_entries.rend() ? nullptr : at->get();
}

void TSyncDeviceList::SelectRange(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    // Without a focus the run starts and ends at Index, so neither loop runs and only the caller's
    // own click counts.
    if (!m_focused)
        m_focused = Items(Index);
    const int f = IndexOf(m_focused);
    // With the focus at 2 and Index 5, entries 3, 4 and 5 are Ctrl-clicked; with Index 3 none is,
    // as Click selects that entry itself.
    if (f + 1 < Index)
        for (int i = f + 1; i <= Index; ++i)
            Items(i)->Click(Qt::ControlModifier);
    else if (Index < f)
        for (int i = f - 1; i >= Index; --i)
            Items(i)->Click(Qt::ControlModifier);
}

void TSyncDeviceList::Delete(TSyncDevice *Entry)
{
    const int at = IndexOf(Entry);
    if (at < 0)
        return;
    // Holds the entry until the function ends, so it stays valid while count, focus and back
    // pointer are put right; its destructor then leaves the list alone.
    std::unique_ptr<TSyncDevice> gone = std::move(m_entries[size_t(at)]);
    m_entries.erase(m_entries.begin() + at);
    if (gone->m_selected)
        --m_selectedCount;
    if (m_focused == gone.get())
        m_focused = nullptr;
    gone->m_list = nullptr;
}

// --- Manager -------------------------------------------------------------------------------------

TSyncDeviceManager::TSyncDeviceManager(QWidget *Owner)
    : QObject(Owner), m_targets(std::make_unique<TSyncTargetList>(TPDList::GetInstance()->GetSyncFolderList(), false))
{
}

TSyncDeviceManager::TSyncDeviceManager(std::vector<std::unique_ptr<TWinCEData>> Targets, QWidget *Owner)
    : QObject(Owner), m_targets(std::make_unique<TSyncTargetList>(std::move(Targets), false))
{
}

TSyncDeviceManager::~TSyncDeviceManager() = default;

QString TSyncDeviceManager::GetFolderOfReference(const QString &Name) const
{
    TWinCEData *target = m_targets->Find(Name);
    return target ? target->LocalFolder() : QString();
}

} // namespace kv
