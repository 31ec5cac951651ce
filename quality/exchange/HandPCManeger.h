#pragma once
// The device-exchange manager: the one object through which the quality-control window reaches
// its inspection devices. It never talks to a device; it places files into each target's local
// folder and reads what comes back there, and the target's transfer step moves the files.
//
// Ownership: the manager owns its target list and its sync-device manager (with that list's own
// targets); the inspections and schemes it is handed belong to the model.

#include "platform/rtl/DateUtils.h"
#include "quality/windows/HandPCDoor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kv {

class TBaseObject;
class TCustomer;
class TExchangeFileLines;
class TInspection;
class TSamplingSchemeList;
class TSyncDeviceManager;
class TSyncTargetList;
class TWinCEData;

// Set by the window's stop button, cleared when an evaluation run starts; the customer-information
// clean-up ends as soon as it finds it set.
bool &EvaluationStopRequested();

class THandPCManeger : public quality::IHandPCManeger {
public:
    // Targets for the sync folders of the database.
    explicit THandPCManeger(QWidget *Parent);
    // Targets made elsewhere (the manager takes them over), sorted by name.
    THandPCManeger(std::vector<std::unique_ptr<TWinCEData>> Targets, QWidget *Parent);
    ~THandPCManeger() override;

    TSyncTargetList &Targets() const { return *m_targets; }
    TSyncDeviceManager *GetSyncDeviceManager() const { return m_devices.get(); }
    int UnitSystem() const { return m_unitSystem; }

    // The target at Index; with -1 the only one. None, after an "Error!" message, when there is no
    // target or the choice is open.
    TWinCEData *GetDevice(int Index) const;
    void MarkSyncNeededFor(const QString &ReferenceName) override;
    // The device information window for Target, modal, owned by the parent control.
    void ShowDeviceInfo(TWinCEData *Target) const;

    // "CustomerInfo<UniqueID>-<OID>-<directory code>.CINFO" (".CINFOX" for the change file).
    QString CustomerInfoFileName(const TBaseObject *Customer, bool ChangeFile) const;
    // The customer's information file exists in the target's folder and is younger than MaxDays
    // (any age when MaxDays is negative).
    bool CustomerInfoFileIsFresh(TBaseObject *Customer, TWinCEData *Target, int MaxDays) const;

    // Sends Inspection to Target: draws its rooms, records the target and places its file. False,
    // with nothing changed, when it cannot start or has no rooms to inspect; errors after the
    // drawing undo the inspection and go to the caller.
    bool SendInspection(TInspection *Inspection, TWinCEData *Target);
    // SendInspection with "Error sending inspection!" on an error; false without a target.
    bool TrySendInspection(TInspection *Inspection, TWinCEData *Target);
    // The whole inspection file, ending with "[End]".
    void BuildInspectionFile(TExchangeFileLines &File, TInspection *Inspection);
    // [State], [FileInfo] and [Settings].
    void WriteInspectionHeader(TExchangeFileLines &File, TInspection *Inspection);

    // The customer-information file of Customer into the target's folder, replacing the old one and
    // its withdrawal marker; an empty change file beside it when there is none. Errors go to the
    // caller.
    void WriteCustomerInfoFile(TCustomer *Customer, TWinCEData *Target);
    // WriteCustomerInfoFile with "Error sending customer information file!" on an error; true
    // without a target.
    bool TrySendCustomerInfo(TCustomer *Customer, TWinCEData *Target);
    // The same for the target of that index, as the window sends it.
    bool TrySendCustomerInfo(TBaseObject *Customer, int Target) override;
    // The whole customer-information file; no end line.
    void BuildCustomerInfoFile(TExchangeFileLines &File, TCustomer *Customer);

    // Loads a customer change file (bounded in size) and imports it for the customer its name is
    // keyed to; with TrashAfter the file goes into the trash once imported. A file that cannot be
    // loaded raises its error.
    bool LoadCustomerChangeFile(const QString &FileName, bool TrashAfter) override;
    // Applies the lines of a change file to the levels of Customer (none: the customer of the
    // file's [Customer] ID, else of the first level it selects) and shows the counts. Needs write
    // access to quality inspections; an error of a column ends the import after the counts were
    // shown and goes to the caller.
    bool ImportCustomerChanges(TCustomer *Customer, const QStringList &Lines);

    // Reads every returned inspection file of the enabled targets; true when any was read.
    bool EvaluateInspectionFiles(TSamplingSchemeList *Schemes) override;
    // One returned file into its inspection; true when it was read.
    bool EvaluateInspectionFile(const QString &FileName, TSamplingSchemeList *Schemes);
    // Copies the results of a returned file's lines into Inspection.
    void SetInspectionResults(TInspection *Inspection, const QStringList &Lines);
    // The "CustomerInfoFilename" value among the first 30 lines of an inspection file.
    QString ReadCustomerInfoFileName(const QString &FileName) const;

    // Takes the files of cancelled inspections away: into the trash, or renamed to their
    // withdrawal marker so the transfer step withdraws the device's copies.
    void WithdrawInspectionFiles(const QList<TInspection *> &Inspections) override;
    // Withdraws the customer-information files no inspection file names any more, saving their
    // change files into "[[Import]]" first.
    void WithdrawUnusedCustomerInfoFiles() override;
    void MoveToTrashbin(const QString &FileName) const;
    bool CopyToImportFolder(const QString &FileName) const;

    // The door of the quality-control pages.
    bool RewriteInspectionFile(TInspection *Inspection, const QString &FileName) override;
    QStringList TargetNames() const override;
    bool AnySyncPending() const override;
    QList<quality::TSyncTargetInfo> TargetInfos() const override;
    bool TrySendInspection(TInspection *Inspection, int Target) override;
    bool CustomerInfoFileIsFresh(TBaseObject *Customer, int Target, int MaxDays) const override;
    void MarkSyncNeeded(int Target) override;
    int PendingSyncCount() const override;
    // More than this many tiles in use refuse a further send.
    static constexpr int ManySyncDevices = 7;
    // The devices of the sync-device manager's list: a device stands for a transfer running.
    int SyncDeviceCount() const;
    bool HasManySyncDevices() const { return SyncDeviceCount() > ManySyncDevices; }
    bool HasSyncDevices() const { return SyncDeviceCount() > 0; }
    int DeviceTilesInUse() const override { return SyncDeviceCount(); }
    bool SynchronizeTarget(int Target, const quality::TTileHost &Host, const QList<TCustomer *> &Customers) override;
    void DownloadPhotos(int Target, const quality::TTileHost &Host, const QList<TCustomer *> &Customers,
                        const QList<TInspection *> &Inspections) override;
    QString FolderOfReference(const QString &Name) const override;
    void SetStopRequested(bool Value) override { EvaluationStopRequested() = Value; }
    bool StopRequested() const override { return EvaluationStopRequested(); }

    // What the manager reads as the current time and how it waits between rename attempts
    // (defaults: the clock and a real wait with window messages processed).
    void SetClock(std::function<TDateTime()> Clock) { m_clock = std::move(Clock); }
    void SetWait(std::function<void(int Milliseconds)> Wait) { m_wait = std::move(Wait); }
    // The customer database's folder (default: the collector's).
    void SetDataPath(const QString &Path)
    {
        m_dataPath = Path;
        m_hasDataPath = true;
    }

    // Rename attempts before a withdrawal gives up and leaves the file.
    static constexpr int MarkerRenameAttempts = 20;
    static constexpr int MarkerRenameWaitMs = 500;

private:
    TDateTime now() const;
    QString dataPath() const;
    bool renameToMarker(const QString &FileName, const QString &Marker);
    void indexInspections(TSamplingSchemeList *Schemes);
    TInspection *findInspection(int InspectionID, const QString &UniqueID) const;

    QWidget *m_parent = nullptr;
    std::unique_ptr<TSyncTargetList> m_targets;
    std::unique_ptr<TSyncDeviceManager> m_devices;
    int m_unitSystem = 0;
    std::function<TDateTime()> m_clock;
    std::function<void(int)> m_wait;
    QString m_dataPath;
    bool m_hasDataPath = false;
    TSamplingSchemeList *m_indexed = nullptr;
    QHash<QString, TInspection *> m_inspections;
};

} // namespace kv
