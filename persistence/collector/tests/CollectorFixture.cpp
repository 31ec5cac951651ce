#include "persistence/collector/tests/CollectorFixture.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/mapping/ProxyObject.h"
#include "domain/helpers/RegistryHelpers.h"

#include <QDir>

namespace kv::test {

KV_IMPLEMENT_CLASS(TTestRoom, TBaseObject, KV_FACTORY(TTestRoom),
                   kv::Published("UserID", &TTestRoom::GetUserID, &TTestRoom::SetUserID))
KV_IMPLEMENT_CLASS(TTestRoomList, TBaseList, KV_FACTORY(TTestRoomList))
KV_IMPLEMENT_CLASS(TTestBuilding, TBaseObject, KV_FACTORY(TTestBuilding),
                   kv::Published("UserID", &TTestBuilding::GetUserID, &TTestBuilding::SetUserID),
                   kv::Published("Rooms", &TTestBuilding::GetRooms))

TTestRoomList *TTestBuilding::GetRooms() const
{
    if (!m_rooms)
        m_rooms.reset(new TTestRoomList(const_cast<TTestBuilding *>(this)));
    return m_rooms.get();
}

namespace {

// The users of the user database: the user number is the key.
class TTestUserMapper : public TNotAutoOID {
public:
    using TNotAutoOID::TNotAutoOID;
    void SetProperties() override
    {
        SetObjectClass(&TUser::StaticClassInfo());
        SetListClass(&TUserList::StaticClassInfo());
        SetTableName("Users");
        Attributes().AddAttribute("IDX", TFieldType::ftInteger, 0, true);
        Attributes().AddAttribute("Inits", TFieldType::ftString, 10, false, true);
        Attributes().AddAttribute("Text", TFieldType::ftString, 50);
        IncludeOption(TProxyOption::poUserData);
    }
};

class TTestBuildingMapper : public TProxyNotifyer {
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override
    {
        SetObjectClass(&TTestBuilding::StaticClassInfo());
        SetTableName("Buildings");
        Attributes().AddAttribute("IDX", TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute("UserID", TFieldType::ftString, 12, false, true);
    }
};

class TTestRoomMapper : public TProxyNotifyer {
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override
    {
        SetObjectClass(&TTestRoom::StaticClassInfo());
        SetListClass(&TTestRoomList::StaticClassInfo());
        SetOwnerClass(&TTestBuilding::StaticClassInfo());
        SetTableName("Rooms");
        Attributes().AddAttribute("IDX", TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute("UserID", TFieldType::ftString, 12, false, true);
        Attributes().AddItem("BuildingIDX", "Owner", TFieldType::ftInteger)->SetForeinKey(true);
    }
};

class TScriptedSelection : public IDataSelection {
public:
    explicit TScriptedSelection(TSelectionScript &script) : m_script(script) {}
    QString SelectData(const QString &) override { return m_script.Data.isEmpty() ? QString() : m_script.Data.takeFirst(); }
    QString SelectUser(const QString &) override
    {
        return m_script.Users.isEmpty() ? QString() : m_script.Users.takeFirst();
    }

private:
    TSelectionScript &m_script;
};

} // namespace

void CollectorFixture::AddMappers(TProxyList &List)
{
    List.Add(std::make_unique<TTestUserMapper>(&List));
    List.Add(std::make_unique<TTestBuildingMapper>(&List));
    List.Add(std::make_unique<TTestRoomMapper>(&List));
}

void CollectorFixture::SetUp()
{
    ResetProcessState();
    TCollectorFactory::FreeCollector();
    SetPromptPort(&Prompt);
    // The process-state reset forgets how the users library makes the facade's user list.
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glUser, [] { return static_cast<TBaseList *>(new TUserList()); });
    UserPath = QDir::cleanPath(Root.filePath(QStringLiteral("User")));
    DataPath = QDir::cleanPath(Root.filePath(QStringLiteral("Data")));
    {
        // User 7 is stored before anybody logs on.
        TParadoxInterface db;
        TDBInfo userInfo(QStringLiteral("Users"), {}, {});
        TDBInfo dataInfo(QStringLiteral("Customers"), {}, {});
        db.CreateDatabase(UserPath, TDatabaseType::dtUser, &userInfo);
        db.CreateDatabase(DataPath, TDatabaseType::dtData, &dataInfo);
        db.SetUserPath(UserPath);
        TProxyList list(&db, false);
        TTestUserMapper users(&list);
        users.Setup();
        db.VerifyTable(&users, nullptr);
        users.Attributes().ClearValues();
        for (auto [name, value] : {std::pair{"IDX", QVariant(7)}, std::pair{"Inits", QVariant("ABC")}}) {
            TCustomAttribute *a = users.Attributes().AttByName(QString::fromLatin1(name));
            a->SetValue(value);
            a->SetValueChange(true);
        }
        ASSERT_TRUE(db.InsertObject(&users));
        users.SetDataSet(nullptr);
    }
    TProxyList::SetMapperFactory(AddMappers);
    TCollector::SetDataInterfaceFactory([this](TConnectionType) -> std::unique_ptr<TDataInterface> {
        if (MakeBackEnd)
            return MakeBackEnd();
        auto paradox = std::make_unique<TParadoxInterface>();
        paradox->ChangeManagerFactory = [this](const TOnRemoteChange &) {
            return std::make_unique<TRecordingChangeManager>(Changes);
        };
        return paradox;
    });
    for (TConnectionType type : {TConnectionType::ctParadox, TConnectionType::ctSQLServer})
        TDataSelectionFactory::RegisterSelection(type, [this] { return std::make_unique<TScriptedSelection>(Selection); });
    SetRegistryString(regkeys::Base, QStringLiteral("UserDirectory"), UserPath);
}

void CollectorFixture::TearDown()
{
    TCollectorFactory::FreeCollector();
    TCollector::SetDataInterfaceFactory({});
    TProxyList::SetMapperFactory(nullptr);
    for (TConnectionType type : {TConnectionType::ctParadox, TConnectionType::ctSQLServer})
        TDataSelectionFactory::RegisterSelection(type, {});
    SetPromptPort(nullptr);
    ResetProcessState();
}

void CollectorFixture::SetRegistryString(const QString &Key, const QString &Name, const QString &Value, bool Machine)
{
    TCollectorRegistry::WriteString(Key, Name, Value, Machine);
}

void CollectorFixture::SetRegistryInteger(const QString &Key, const QString &Name, int Value, bool Machine)
{
    TCollectorRegistry::WriteInteger(Key, Name, Value, Machine);
}

int CollectorFixture::InsertRow(const QString &Table, const QString &UserID, int BuildingIDX)
{
    TParadoxInterface other;
    other.SetUserPath(UserPath);
    other.SetDataPath(DataPath);
    TProxyList list(&other, false);
    std::unique_ptr<TProxyObject> mapper;
    if (Table == QLatin1String("Rooms"))
        mapper = std::make_unique<TTestRoomMapper>(&list);
    else
        mapper = std::make_unique<TTestBuildingMapper>(&list);
    mapper->Setup();
    other.VerifyTable(mapper.get(), nullptr);
    mapper->Attributes().ClearValues();
    auto set = [&](const char *name, const QVariant &value) {
        TCustomAttribute *a = mapper->Attributes().AttByName(QString::fromLatin1(name));
        a->SetValue(value);
        a->SetValueChange(true);
    };
    set("UserID", UserID);
    if (BuildingIDX >= 0)
        set("BuildingIDX", BuildingIDX);
    EXPECT_TRUE(other.InsertObject(mapper.get()));
    const int key = mapper->Attributes().AttByName(QStringLiteral("IDX"))->GetValue().toInt();
    mapper->SetDataSet(nullptr);
    other.LogOff();
    return key;
}

void CollectorFixture::Connect()
{
    Collector().LogOn(7);
    ASSERT_EQ(Collector().GetUserPath(), UserPath);
    ASSERT_TRUE(Collector().OpenDataDatabase(DataPath));
}

} // namespace kv::test
