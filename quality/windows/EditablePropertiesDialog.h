#pragma once
// The door from the scheme page to the dialog in which the room properties editable on the
// hand-held device are chosen. The page knows the dialog only through this interface; whoever
// builds the dialog installs a maker with SetEditablePropertiesDialogMaker (tests install a fake).
//
// The texts exchanged are the lines of a scheme's editable-properties text (EditableProps): one
// "Tab = " line per tab with its ";"-separated property keys, read-only keys in brackets.
//
// Ownership: the maker's caller (the page) owns the dialog for one use and frees it in every case.

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace kv::quality {

class IEditablePropertiesDialog {
public:
    virtual ~IEditablePropertiesDialog() = default;
    // Shows the lines of an editable-properties text (an empty list: one empty tab).
    virtual void LoadList(const QStringList &Lines) = 0;
    // Shows the stored selection No of the user's settings instead (0: the last settings).
    virtual void LoadSelection(int No) = 0;
    // Whether the dialog's profile menu offers "[Last Settings]".
    virtual void SetOfferLastSettings(bool Value) = 0;
    // Runs the dialog modally; true when the user closed it with OK.
    virtual bool Execute() = 0;
    // The chosen properties as the lines of an editable-properties text.
    virtual QStringList Result() const = 0;
};

// Makes a dialog owned by the caller, Owner its parent window; nullptr when none can be made.
using TEditablePropertiesDialogMaker = std::function<std::unique_ptr<IEditablePropertiesDialog>(QWidget *Owner)>;

// The maker in use; empty until one is installed, and the page then offers no editing.
const TEditablePropertiesDialogMaker &EditablePropertiesDialogMaker();
// Installs Maker (an empty one removes it).
void SetEditablePropertiesDialogMaker(TEditablePropertiesDialogMaker Maker);

} // namespace kv::quality
