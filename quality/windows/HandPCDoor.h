#pragma once
// The door from the quality-control pages to the device exchange's manager: the pages write an
// inspection's file again through it and never include the exchange itself. The exchange installs
// its maker; until then no manager is made and a remake is refused.
//
// Ownership: the caller owns the manager that MakeHandPCManeger gives; the inspection belongs to
// the model.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace kv {
class TBaseObject;
class TCustomer;
class TInspection;
class TWinCEData;
} // namespace kv

namespace kv::quality {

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

    // Customer information (a manager without device exchange writes and imports nothing and
    // answers false). Writes the customer's information file into the target's folder (an
    // empty change file beside it when there is none); errors go to the caller.
    virtual void WriteCustomerInfoFile(TCustomer *, TWinCEData *) {}
    // WriteCustomerInfoFile with "Error sending customer information file!" on an error; true
    // without a target.
    virtual bool TrySendCustomerInfo(TCustomer *, TWinCEData *) { return false; }
    // The customer's information file in the target's folder is younger than MaxDays days (any
    // age for a negative MaxDays).
    virtual bool CustomerInfoFileIsFresh(TBaseObject *, TWinCEData *, int) const { return false; }
    // Imports a customer change file; with TrashAfter the file goes into the trash once imported.
    virtual bool LoadCustomerChangeFile(const QString &, bool) { return false; }
};

// Makes a manager with Parent as its parent control.
using THandPCManegerMaker = std::function<std::unique_ptr<IHandPCManeger>(QWidget *Parent)>;

// Installs the maker (an empty one removes it).
void SetHandPCManegerMaker(THandPCManegerMaker Maker);
// A manager from the installed maker; nullptr without one.
std::unique_ptr<IHandPCManeger> MakeHandPCManeger(QWidget *Parent);

} // namespace kv::quality
