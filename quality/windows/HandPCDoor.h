#pragma once
// The door from the quality-control pages to the device exchange's manager: the pages write an
// inspection's file again through it and never include the exchange itself. The exchange installs
// its maker; until then no manager is made and a remake is refused.
//
// Ownership: the caller owns the manager that MakeHandPCManeger gives; the inspection belongs to
// the model.

#include "domain/vocabulary/InspectionEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace kv {
class TBaseObject;
class TCustomer;
class TInspection;
class TSamplingSchemeList;
} // namespace kv

namespace kv::quality {

// One sync target as the window's device menus and flows see it.
struct TSyncTargetInfo {
    QString Name;
    TSyncPathType Kind = TSyncPathType::sptNone;
    bool Disabled = false;
    QStringList Groups;
    bool FolderExists = false;
    bool FileSyncEnabled = true;
    // A transfer is waiting (FTP and SFTP targets only).
    bool SyncPending = false;
};

// Shows a device tile while its target works (Shown true) and takes it away again (false).
using TTileHost = std::function<void(QWidget *Tile, bool Shown)>;

class IHandPCManeger {
public:
    virtual ~IHandPCManeger() = default;
    // Writes the inspection's file again under FileName with the sections it was sent with; false
    // on an error, after which the manager has undone the inspection.
    virtual bool RewriteInspectionFile(TInspection *Inspection, const QString &FileName) = 0;
    // The names of the sync targets, in the order of the hidden device list.
    virtual QStringList TargetNames() const { return {}; }
    // An enabled FTP or SFTP target has files waiting for a transfer.
    virtual bool AnySyncPending() const { return false; }

    // --- Sending and synchronising (targets by their index in TargetNames) ---------------------
    virtual QList<TSyncTargetInfo> TargetInfos() const { return {}; }
    // Sends the inspection's file to the target; false (after the manager's message) on failure.
    virtual bool TrySendInspection(TInspection *, int /*Target*/) { return false; }
    // The customer's information file in the target exists and is younger than MaxDays.
    virtual bool CustomerInfoFileIsFresh(TBaseObject *, int /*Target*/, int /*MaxDays*/) const { return true; }
    // Writes the customer's information file, full content, into the target; none by default.
    virtual bool TrySendCustomerInfo(TBaseObject *, int /*Target*/) { return false; }
    virtual void MarkSyncNeeded(int /*Target*/) {}
    virtual void MarkSyncNeededFor(const QString & /*ReferenceName*/) {}
    // Enabled targets with a transfer waiting.
    virtual int PendingSyncCount() const { return 0; }
    virtual bool EvaluateInspectionFiles(TSamplingSchemeList *) { return false; }
    virtual void WithdrawUnusedCustomerInfoFiles() {}
    virtual void WithdrawInspectionFiles(const QList<TInspection *> &) {}
    // Device tiles in use at the moment (a transfer or download is running).
    virtual int DeviceTilesInUse() const { return 0; }
    // Runs the target's transfer with its tile shown through Host, then fetches the photos of
    // Customers; true when the transfer went through.
    virtual bool SynchronizeTarget(int /*Target*/, const TTileHost &, const QList<TCustomer *> & /*Customers*/) { return false; }
    // Fetches photos through the target's tile: those of Inspections when given, else of Customers.
    virtual void DownloadPhotos(int /*Target*/, const TTileHost &, const QList<TCustomer *> &, const QList<TInspection *> &) {}
    // Imports a customer change file; false when nothing was imported.
    virtual bool LoadCustomerChangeFile(const QString & /*FileName*/, bool /*InImportFolder*/) { return false; }
    // The local folder of the target of that name; empty when none has it.
    virtual QString FolderOfReference(const QString &) const { return {}; }
    // The stop flag of the evaluation and the file scans.
    virtual void SetStopRequested(bool) {}
    virtual bool StopRequested() const { return false; }
};

// Makes a manager with Parent as its parent control.
using THandPCManegerMaker = std::function<std::unique_ptr<IHandPCManeger>(QWidget *Parent)>;

// Installs the maker (an empty one removes it).
void SetHandPCManegerMaker(THandPCManegerMaker Maker);
// A manager from the installed maker; nullptr without one.
std::unique_ptr<IHandPCManeger> MakeHandPCManeger(QWidget *Parent);

// Shows the device administration modally over Owner (installed by the exchange).
using TDeviceAdministration = std::function<void(QWidget *Owner)>;
void SetDeviceAdministration(TDeviceAdministration Show);
// False when none is installed.
bool ShowDeviceAdministration(QWidget *Owner);

} // namespace kv::quality
