#pragma once
// The sync devices as the administration window and the synchronisation view show them: tiles the
// user selects like files in a folder view (a click selects one, Ctrl adds or removes one, Shift
// selects a run from the focused entry).
//
// Ownership: the manager owns its targets and its device list; the list owns its entries; an entry
// owns its tile (freed with the entry even after a view has taken it into its layout) and does not
// own its target.

#include "quality/exchange/SyncTargetList.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

namespace kv {

class TFraSyncDevice;
class TSyncDeviceList;
class TSyncDeviceManager;

class TSyncDevice : public QObject {
    Q_OBJECT
public:
    explicit TSyncDevice(TSyncDeviceManager *Manager);
    ~TSyncDevice() override;

    TWinCEData *WinCEData() const { return m_target; }
    void SetWinCEData(TWinCEData *Target) { m_target = Target; }
    // True once the tile exists; before that the value last set.
    bool GetAdded() const;
    void SetAdded(bool Value);
    TSyncDeviceList *List() const { return m_list; }

    // The tile, made on first use.
    TFraSyncDevice *GetFrame();
    // The tile when it has been made; nullptr before.
    TFraSyncDevice *Frame() const { return m_frame; }
    // The entry's position in its list; -1 outside a list.
    int Index() const;
    bool Selected() const { return m_selected; }
    // Stores the state and keeps the list's selected count.
    void SetSelected(bool Value);
    // The normal look, not selected.
    void Deselect();
    // The selection rule for a mouse press (Buttons) with the keys held (Modifiers).
    void Click(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);
    // Deletes the target with its sync folder record and takes the entry out of its list, which
    // frees it: the entry is gone when this returns.
    void Remove();

protected:
    // Makes the tile (without parent) for this entry.
    virtual TFraSyncDevice *CreateFrame();

private:
    friend class TSyncDeviceList;
    TSyncDeviceManager *m_manager;
    TSyncDeviceList *m_list = nullptr;
    TWinCEData *m_target = nullptr;
    QPointer<TFraSyncDevice> m_frame;
    bool m_selected = false;
    bool m_added = false;
};

class TSyncDeviceList {
public:
    explicit TSyncDeviceList(TSyncDeviceManager *Manager) : m_manager(Manager) {}
    ~TSyncDeviceList();
    TSyncDeviceList(const TSyncDeviceList &) = delete;
    TSyncDeviceList &operator=(const TSyncDeviceList &) = delete;

    TSyncDeviceManager *Manager() const { return m_manager; }
    // A new entry for Target: with Sorted before the first entry whose target name is greater
    // (compared by character code), else at the end.
    TSyncDevice *AddDevice(TWinCEData *Target, bool Sorted);
    int Count() const { return int(m_entries.size()); }
    TSyncDevice *Items(int Index) const { return m_entries.at(size_t(Index)).get(); }
    int IndexOf(const TSyncDevice *Entry) const;
    int SelectedCount() const { return m_selectedCount; }
    void DeselectAll();
    TSyncDevice *Focused() const { return m_focused; }
    // Setting none while entries are selected focuses the last selected entry instead.
    void SetFocused(TSyncDevice *Entry);
    // The last selected entry in list order; nullptr when none is.
    TSyncDevice *LastSelected() const;
    // Ctrl-clicks the run from the focused entry to Index (the Shift part of a click).
    void SelectRange(int Index);
    // Takes the entry out and frees it; nothing when the list does not hold it.
    void Delete(TSyncDevice *Entry);

private:
    friend class TSyncDevice;
    TSyncDeviceManager *m_manager;
    std::vector<std::unique_ptr<TSyncDevice>> m_entries;
    TSyncDevice *m_focused = nullptr;
    int m_selectedCount = 0;
};

class TSyncDeviceManager : public QObject {
    Q_OBJECT
public:
    // Targets for the global sync-folder list in its order; Owner is the control the views belong to.
    explicit TSyncDeviceManager(QWidget *Owner = nullptr);
    // Targets made elsewhere, in their order (the manager takes them over).
    TSyncDeviceManager(std::vector<std::unique_ptr<TWinCEData>> Targets, QWidget *Owner = nullptr);
    ~TSyncDeviceManager() override;

    TSyncDeviceList &DeviceList() { return m_devices; }
    TSyncTargetList &Targets() { return *m_targets; }
    TSyncDevice *AddDevice(TWinCEData *Target, bool Sorted) { return m_devices.AddDevice(Target, Sorted); }
    // The local folder of the first target of that name; empty when none has it.
    QString GetFolderOfReference(const QString &Name) const;
    // Takes the entry out of the device list and frees it, when the list holds it.
    void RemoveDevice(TSyncDevice *Entry) { m_devices.Delete(Entry); }

private:
    // The entries go before the targets they show.
    std::unique_ptr<TSyncTargetList> m_targets;
    TSyncDeviceList m_devices{this};
};

} // namespace kv
