/*
 * Runs one step of a walk over the tree: Modify records the subject, asks DoModify whether to go
 * on, then picks the container, list or object action. The walk descends when an object's
 * ModifyChildren or a list's items are handed the same walker again. TDeleteModifyer supplies the
 * actions that delete.
 */
#include "domain/core/TreeModifyers.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/ClassCast.h"

namespace kv {

void TCustomModifyer::Modify(TCustomPersistent *Subject)
{
    m_subject = Subject;
    auto fail = [&](const QString &message) {
        throw EModifyException(QStringLiteral("Error modifying ") + GetModifyerIdent() + QStringLiteral("\n\r") +
                               QStringLiteral(" with message: ") + message + QStringLiteral("\n\r\n\r") +
                               QStringLiteral("Classname: ") + (Subject ? Subject->ClassName() : QString()));
    };
    try {
        if (!DoModify())
            return;
        // The container test comes first: a container that also casts to TBaseList would otherwise
        // go to ModifyList and have its items visited.
        if (ClassCast<TContainerList>(Subject)) {
            ModifyContainer();
        } else if (ClassCast<TBaseList>(Subject)) {
            ModifyList();
        } else if (ModifyObject()) {
            Subject->ModifyChildren(*this);
        }
    } catch (const EModifyException &) {
        // A failure from a deeper visit passes unchanged, so the message names the innermost
        // subject and is not wrapped again at each level.
        throw;
    } catch (const Exception &e) {
        fail(e.Message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
}

bool TCustomModifyer::DoModify()
{
    if (auto *object = ClassCast<TBaseObject>(m_subject)) {
        // OID 0 passes, -1 stops the walk before OnModify is asked.
        if (object->GetOID() < 0)
            return false;
    } else if (auto *list = ClassCast<TBaseList>(m_subject)) {
        if (list->GetCount() == 0)
            return false;
    } else {
        return false;
    }
    return AskOnModify();
}

bool TCustomModifyer::AskOnModify()
{
    bool Continue = true;
    if (m_onModify)
        m_onModify(m_subject, Continue);
    return Continue;
}

bool TDeleteModifyer::ModifyObject()
{
    if (auto *object = ClassCast<TBaseObject>(GetSubject()))
        object->DoDelete(*this);
    return true;
}

void TDeleteModifyer::ModifyList()
{
    // Kept in a local because visiting an item with this walker can change the subject before
    // DeleteAll runs.
    auto *list = static_cast<TBaseList *>(GetSubject());
    for (std::size_t i = 0; i < list->RawItems().size(); ++i)
        list->RawItems()[i]->Modify(*this);
    list->DeleteAll();
}

QString TDeleteModifyer::GetModifyerIdent() const
{
    return QStringLiteral("deleting");
}

void TDeleteModifyer::ModifyContainer()
{
    static_cast<TContainerList *>(GetSubject())->DeleteAll();
}

} // namespace kv
