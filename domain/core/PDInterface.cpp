/*
 * Hands out the process's shared domain objects and takes them down again in a fixed order. Lists,
 * the default customer and scratch tables are made on first request and kept in slots; lists and
 * customer come from factories registered beforehand, so an empty factory yields nullptr. Mapper
 * requests go straight to the installed mapper list. ResetLists empties the slots, after which the
 * next request makes the object anew, while the destructor frees what remains without a mapper
 * list.
 */
#include "domain/core/PDInterface.h"

#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>

#include <algorithm>

namespace kv {

namespace {

using K = TGlobalListKind;

// Freed by every reset: the lists that hold data of the open customer database.
constexpr K kDatabaseLists[] = {
    K::glLevel, K::glBasisSet, K::glCeilingObjectSet, K::glFloorObjectSet, K::glInventoryObjectSet,
    K::glOutdoorObjectSet, K::glSuppTimeObjectSet, K::glWallObjectSet, K::glWindowObjectSet, K::glPersonnel,
    K::glTeam, K::glDefaultRoomTexts, K::glInstruction, K::glPeriodProfile, K::glCalendarProfile,
    K::glProgramCode, K::glSystemGrid,
};
// Freed only with all lists: the program-wide lists that survive a change of database.
constexpr K kProgramLists[] = {
    K::glSectionLayout, K::glProgramKey, K::glSystemFont, K::glVariable, K::glMaterial, K::glInvestment,
    K::glSalary, K::glMasterSystemSheet, K::glResultField, K::glReportDrawing, K::glSyncFolder, K::glUser,
};

} // namespace

void TPDInterface::DoRecalc(TObject *Obj)
{
    // Calling an empty std::function throws std::bad_function_call, so each event is tested before
    // use.
    if (OnNeedRecalc)
        OnNeedRecalc(this, Obj);
}

bool TPDInterface::SearchMatch(TObject *Obj)
{
    return OnSearchMatchEvent ? OnSearchMatchEvent(Obj) : true;
}

QString TPDInterface::SearchFilterAsTextSingleLine()
{
    QString text;
    // The handler writes its answer into text by reference; without a handler the empty string
    // goes back.
    if (OnSearchFilterAsTextSingleLineEvent)
        OnSearchFilterAsTextSingleLineEvent(text);
    return text;
}

QString TPDInterface::SearchFilterAsTextMultiLine()
{
    QString text;
    if (OnSearchFilterAsTextMultiLineEvent)
        OnSearchFilterAsTextMultiLineEvent(text);
    return text;
}

TPDList *TPDList::GetInstance()
{
    // The constructor is private, which rules out std::make_unique. The static is built once, even
    // with concurrent first calls, and its destruction runs ~TPDList.
    static const std::unique_ptr<TPDList> instance(new TPDList);
    return instance.get();
}

TPDList::~TPDList()
{
    // At unload the mappers may be gone already: free everything as not persistent.
    m_proxyList = nullptr;
    if (m_defaultCustomer)
        m_defaultCustomer->SetPersistent(false);
    // Each step gets its own try block: an exception leaving a destructor ends the process, and
    // one failing list must not keep the others from being freed.
    auto quietly = [](auto &&free) {
        try {
            free();
        } catch (...) {
            // Nothing can be reported while the library unloads; the memory is freed all the same.
        }
    };
    quietly([this] { FreeDefaultCustomer(); });
    for (int k = 0; k < GlobalListKindCount; ++k)
        quietly([this, k] { freeList(TGlobalListKind(k)); });
}

TBaseObject *TPDList::NewObject(const TClassInfo &AClass)
{
    TProxyBase *proxy = GetProxy(AClass);
    return proxy ? proxy->CreateInstance(0) : nullptr;
}

TBaseList *TPDList::GetList(TGlobalListKind Kind)
{
    // A reference to the slot, so that the reset below fills the array itself.
    TOwned<TBaseList> &list = m_lists[std::size_t(Kind)];
    if (!list) {
        const TGlobalListFactory &factory = m_factories[std::size_t(Kind)];
        if (!factory)
            return nullptr;
        list.reset(factory());
        // The list is already in its slot when the loader runs, so a loader that asks for the
        // level list gets this one and not a second. The bulk load is considered only in the call
        // that makes the list; a level list made while dbLoadingListFromDbTable is true is not
        // bulk-loaded by later calls.
        if (list && Kind == TGlobalListKind::glLevel && m_levelListLoader &&
            CurrConnectionType == TConnectionType::ctSQLServer && !list->GetLoaded() && !dbLoadingListFromDbTable)
            m_levelListLoader(*list);
    }
    return list.get();
}

TBaseObject *TPDList::GetDefaultCustomer()
{
    if (!m_defaultCustomer && m_defaultCustomerFactory)
        m_defaultCustomer.reset(m_defaultCustomerFactory());
    return m_defaultCustomer.get();
}

TProxyBase *TPDList::GetProxy(const TClassInfo &AClass)
{
    return m_proxyList ? m_proxyList->GetProxy(&AClass) : nullptr;
}

TProxyBase *TPDList::GetProxyByName(const QString &AClassName)
{
    return m_proxyList ? m_proxyList->GetProxyByName(AClassName) : nullptr;
}

ISampleCalc *TPDList::GetSampleCalc()
{
    return m_sampleCalcFactory ? m_sampleCalcFactory() : nullptr;
}

TDataBaseTable &TPDList::GetDataBaseTable(TScratchTable Table)
{
    // The table numbers start at 1 and the array at 0: sctCostInfos (1) uses slot 0,
    // sctWorkPlanSubRelations (12) slot 11. The returned reference is valid until ResetLists drops
    // the tables, so callers must not keep it beyond that.
    std::unique_ptr<TDataBaseTable> &table = m_tables[std::size_t(Table) - 1];
    if (!table)
        table = std::make_unique<TDataBaseTable>();
    return *table;
}

QString TPDList::TranslateText(const QString &Text)
{
    return m_translate ? m_translate(Text) : Text;
}

void TPDList::RegisterObject(TObject *Obj)
{
    // Duplicates are not filtered: an object registered twice needs two UnRegisterObject calls, as
    // each removes the first match only.
    m_registry.push_back(Obj);
}

void TPDList::UnRegisterObject(TObject *Obj)
{
    const auto it = std::find(m_registry.begin(), m_registry.end(), Obj);
    // An object that was never registered is ignored.
    if (it != m_registry.end())
        m_registry.erase(it);
}

void TPDList::freeList(TGlobalListKind Kind)
{
    // Free, not reset: a failing teardown raises, and unique_ptr's reset may not.
    if (TBaseList *list = m_lists[std::size_t(Kind)].release()) {
        // The slot is already empty here, so if Free raises, no dangling pointer stays behind and
        // GetList can make a new list.
        list->SetPersistent(false);
        list->Free();
    }
}

void TPDList::FreeDefaultCustomer()
{
    // Unlike freeList, this leaves the persistent flag as it is; the destructor clears it
    // beforehand.
    if (TBaseObject *customer = m_defaultCustomer.release())
        customer->Free();
}

void TPDList::ResetLists(bool AAll)
{
    SetDestroying(QCoreApplication::closingDown());
    FreeDefaultCustomer();
    // This kind is in neither table above, so it is freed here on every reset, also while the
    // application closes down.
    freeList(TGlobalListKind::glHygienicRoomType);
    // Has the pending object written now, before the lists below are freed.
    if (m_proxyList)
        m_proxyList->Update(nullptr);

    // While the application object is being destroyed, the remaining lists and the scratch tables
    // stay for the destructor.
    if (!GetDestroying()) {
        for (std::unique_ptr<TDataBaseTable> &table : m_tables)
            table.reset();
        bool failed = false;
        auto freeAll = [&](const auto &kinds) {
            for (K kind : kinds) {
                try {
                    freeList(kind);
                } catch (const EZVRException &) {
                    // Leaves ResetLists at once: the lists not yet reached stay in their slots,
                    // and the mapper reset at the end does not run.
                    throw;
                } catch (const std::exception &) {
                    failed = true; // the list is gone; the rest are freed all the same
                }
            }
        };
        // The 17 database lists, the 12 program lists and glHygienicRoomType make up all 30 kinds.
        // A new kind must be added to one of the two tables, or no reset frees it.
        freeAll(kDatabaseLists);
        if (AAll)
            freeAll(kProgramLists);
        if (failed)
            ShowErrorBox(ResourceString("Error destroying all lists"));
    }

    // Comes last, when the lists are gone. During closing down the first argument is false, so the
    // mapper list is not asked to reset its mappers.
    if (m_proxyList)
        m_proxyList->Reset(!GetDestroying(), AAll);
}

void TPDList::SetProxyList(TProxyListBase *AList)
{
    // Assigned first, so when nullptr is installed the customer is freed while GetProxy already
    // answers nullptr. Replacing one mapper list directly by another keeps the customer.
    m_proxyList = AList;
    if (!AList)
        FreeDefaultCustomer();
}

void TPDList::SetListFactory(TGlobalListKind Kind, TGlobalListFactory Factory)
{
    m_factories[std::size_t(Kind)] = std::move(Factory);
}

} // namespace kv
