#pragma once
// Walks over the ownership tree: a visitor that visits an object, a list or a container, each
// class deciding in ModifyChildren which of its lists and records belong to the walk. The delete
// walk lives here with the persistent core, which deletes through it; the export, import and count
// walks derive from TCustomModifyer as well.

#include "platform/rtl/Exception.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <functional>

namespace kv {

class TBaseList;
class TContainerList;
class TCustomPersistent;

KV_DECLARE_EXCEPTION(EModifyException, Exception)

// The caller's veto and progress hook: set Continue to false to stop at Instance.
using TModifyEvent = std::function<void(TObject *Instance, bool &Continue)>;

class TCustomModifyer : public TObject {
public:
    TCustomModifyer() = default;
    ~TCustomModifyer() override = default;
    TCustomModifyer(const TCustomModifyer &) = delete;
    TCustomModifyer &operator=(const TCustomModifyer &) = delete;

    // Visits Subject and, as the walk says, its children; any failure other than EModifyException
    // becomes EModifyException "Error modifying <ident>" … "Classname: <class>".
    void Modify(TCustomPersistent *Subject);
    // Continues for an object with OID >= 0 or a list with items, when OnModify agrees.
    virtual bool DoModify();
    // The action on an object; true to visit its children.
    virtual bool ModifyObject() = 0;
    virtual void ModifyList() = 0;
    // The walk's name ("deleting", "exporting", ...).
    virtual QString GetModifyerIdent() const = 0;
    virtual void ModifyContainer() = 0;

    TCustomPersistent *GetSubject() const { return m_subject; }
    const TModifyEvent &GetOnModify() const { return m_onModify; }
    void SetOnModify(TModifyEvent Event) { m_onModify = std::move(Event); }
    bool GetWithDetails() const { return m_withDetails; }
    void SetWithDetails(bool Value) { m_withDetails = Value; }

protected:
    // Asks OnModify about the subject; true when there is none.
    bool AskOnModify();
    // Changes the subject without visiting it (the import walk returns to its list).
    void SetSubject(TCustomPersistent *Value) { m_subject = Value; }

private:
    TCustomPersistent *m_subject = nullptr;
    TModifyEvent m_onModify;
    bool m_withDetails = true;
};

// Deletes the visited objects with their children; a list deletes all its rows at once.
class TDeleteModifyer : public TCustomModifyer {
public:
    // The object becomes {bsDeleting}; true: its children are visited next.
    bool ModifyObject() override;
    // Visits the items, then DeleteAll.
    void ModifyList() override;
    // "deleting"
    QString GetModifyerIdent() const override;
    // Deletes the link rows only.
    void ModifyContainer() override;
};

} // namespace kv
