/*
 * Supplies the neutral base behaviour of the mappers, their class registration, and the helpers
 * that reach the process's mapper list through the facade. A concrete mapper overrides the
 * operations it serves; the others do nothing or return an empty result. Setting a mapper's object
 * or list class also keeps TClassRegistry in step, and destroying the mapper withdraws both
 * classes. Failures handled in a catch block are turned into text here and passed to the mapper
 * list's log.
 */
#include "domain/core/Proxies.h"

#include "domain/core/BaseObjects.h"
#include "domain/core/PDInterface.h"
#include "platform/typinfo/ClassRegistrations.h"

namespace kv {

KV_IMPLEMENT_CLASS(TProxyBase, TObject, nullptr)
KV_IMPLEMENT_CLASS(TProxyListBase, TObject, nullptr)

// The domain facade keeps the mapper list of the process.
TProxyListBase *ProcessProxyList()
{
    return TPDList::GetInstance()->GetProxyList();
}

void SetProcessProxyList(TProxyListBase *AProxyList)
{
    TPDList::GetInstance()->SetProxyList(AProxyList);
}

QString HandledFailureMessage()
{
    // Rethrows the exception being handled just to sort it by type. Outside a catch block there is
    // nothing to rethrow and the process would terminate.
    try {
        throw;
    } catch (const Exception &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void LogHandledFailure(const QString &Context)
{
    const QString text = Context + QStringLiteral(": ") + HandledFailureMessage();
    try {
        // Without a mapper list the text is dropped. With Context "Load" and the message "disk
        // full" the log receives "Load: disk full".
        if (TProxyListBase *list = ProcessProxyList())
            list->LogFailure(text);
    } catch (...) {
        // The log is the last resort: a failing log cannot be reported anywhere.
    }
}

TProxyBase::TProxyBase(TProxyListBase *AProxyList) : m_proxyList(AProxyList) {}

// The mapper's registrations of its classes end with it.
TProxyBase::~TProxyBase()
{
    // Unregisters whichever class is current, so a mapper that used ServeObjectClass must have
    // switched back to its own class by now.
    SetObjectClass(nullptr);
    SetListClass(nullptr);
}

QString TProxyBase::GetUserIDName() { return QStringLiteral("UserID"); }
TBaseObject *TProxyBase::CreateInstance(std::int32_t) { return nullptr; }
// Clears the caller's string so that earlier content is not taken for a result; Select and
// SelectAllWhere below leave their output arguments untouched.
void TProxyBase::Export(TExportModifyer &, QString &Line) { Line.clear(); }
void TProxyBase::ExtractValue(const QString &, const QString &, QString &Value) { Value.clear(); }
TBaseObject *TProxyBase::FindSubject(std::int32_t) { return nullptr; }
// Obj is moved from, ownership included, so the caller has to store the returned value.
TRefValue TProxyBase::GetAssociation(TRefValue &Obj, TBaseObject *) { return std::move(Obj); }
TBaseObject *TProxyBase::GetEmpty() { return nullptr; }
int TProxyBase::GetFieldSize(const QString &) { return 0; }
int TProxyBase::GetUserIDLength() { return 0; }
bool TProxyBase::Init(TCustomPersistent *) { return true; }
bool TProxyBase::ObjectExists(std::int32_t) { return false; }
void TProxyBase::ChangeOID(TBaseObject *, std::int32_t) {}
void TProxyBase::ChangeUserID(TBaseObject *, const QString &) {}

void TProxyBase::RegisterLoadedUserID(TBaseObject *Obj)
{
    RegisterSubject(Obj);
    // Skipped when RegisterSubject left Obj unregistered. The empty old user ID means there is no
    // earlier key to replace.
    if (Obj->GetRegisteret())
        ChangeUserID(Obj, QString());
}
void TProxyBase::Clear(TBaseObject *) {}
void TProxyBase::DeleteInstance(TCustomPersistent *) {}
void TProxyBase::DeleteItem(TContainerList *, TBaseObject *) {}
void TProxyBase::DestroyInstance(TBaseObject *) {}
void TProxyBase::ExchageUserID(const QString &, QString &) {}
void TProxyBase::Import(TImportModifyer &) {}
void TProxyBase::InsertItem(TContainerList *, TBaseObject *) {}
void TProxyBase::Refresh() {}
void TProxyBase::Select(const QString &, QStringList &) {}
void TProxyBase::SelectAllWhere(const QString &, const QString &, TDataBaseTable &) {}
void TProxyBase::DirectSQLStatement(const QString &) {}
void TProxyBase::Update(TCustomPersistent *) {}

void TProxyBase::UpdateBatch(std::span<TBaseObject *const> Objs)
{
    // Update is virtual, so a mapper that overrides only Update receives batches too, one object
    // at a time. An empty span does nothing, and an exception stops the objects after it.
    for (TBaseObject *obj : Objs)
        Update(obj);
}

void TProxyBase::UpdateItem(TContainerList *, TBaseObject *) {}
void TProxyBase::RegisterSubject(TBaseObject *) {}
void TProxyBase::UnRegisterSubject(TBaseObject *) {}

bool TProxyBase::IsClass(const TClassInfo *AClass) const
{
    // The test runs upwards only: a mapper serving a subclass answers true for its ancestor, but a
    // mapper serving the ancestor answers false for the subclass. A null class on either side
    // gives false.
    return m_objectClass && AClass && m_objectClass->InheritsFrom(AClass);
}

void TProxyBase::SetObjectClass(const TClassInfo *Value)
{
    // Also returns when ServeObjectClass has already put Value in place, in which case nothing is
    // registered here.
    if (Value == m_objectClass)
        return;
    // The old class is withdrawn before the new one is entered; with nullptr as Value only the
    // withdrawal happens.
    if (m_objectClass)
        UnregisterClass(m_objectClass);
    m_objectClass = Value;
    if (Value)
        TClassRegistry::Register(Value);
}

void TProxyBase::SetListClass(const TClassInfo *Value)
{
    // Compared with the list class alone: the two classes are registered and withdrawn
    // independently.
    if (Value == m_listClass)
        return;
    if (m_listClass)
        UnregisterClass(m_listClass);
    m_listClass = Value;
    if (Value)
        TClassRegistry::Register(Value);
}

} // namespace kv
