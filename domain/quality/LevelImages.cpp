/*
 * Turns the picture name stored in a level image into a file path and a time, and fills a level's
 * image list from preloaded rows. A link must pass as a plain file name before GetPhoto joins it
 * to the folder, and the resolved path must then still lie inside that folder; GetValidLink builds
 * on that answer. The sampled room is only a reference, so it is cleared when the room goes away.
 * Loading happens inside BeginInit/EndInit brackets, and one replaceable time source serves all
 * images.
 */
#include "domain/quality/LevelImages.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <filesystem>
#include <system_error>

namespace kv {

// ImageLink is the one entry here with a column of its own. The read-only entries are worked out
// on request from the link, the owner or the OID.
KV_IMPLEMENT_CLASS(TLevelImage, TBaseObject, KV_FACTORY(TLevelImage),
                   kv::Published("ImageLink", &TLevelImage::GetImageLink, &TLevelImage::SetImageLink)
                       .StoredIn(TFieldType::ftString, 250).ColumnAt(2),
                   kv::PublishedReadOnly("IDX", &TLevelImage::GetIDX),
                   kv::PublishedReadOnly("Photo", &TLevelImage::GetPhoto),
                   kv::PublishedReadOnly("ValidLink", &TLevelImage::GetValidLink),
                   kv::PublishedReadOnly("DateTime", &TLevelImage::GetDateTimeTemp, TTypeKind::tkDateTime))
KV_IMPLEMENT_CLASS(TLevelImageList, TBaseList, KV_FACTORY(TLevelImageList))

namespace {

// A function-local static exists from the first call on, whatever the order in which other files
// initialise. It stays empty until SetClock fills it, and readers test for that.
std::function<TDateTime()> &clock()
{
    static std::function<TDateTime()> now;
    return now;
}

// Links come from devices and the mobile app: only a plain file name is taken.
bool plainFileName(const QString &Link)
{
    // The colon test also refuses a drive prefix such as "C:a.jpg". Two dots in a row are refused
    // anywhere, so "a..b.jpg" fails as well.
    if (Link.isEmpty() || Link.contains(QLatin1Char('/')) || Link.contains(QLatin1Char('\\')) || Link.contains(QLatin1Char(':'))
        || Link == QLatin1String(".") || Link.contains(QLatin1String("..")))
        return false;
    return !std::filesystem::path(Link.toStdU16String()).is_absolute();
}

// Whether Path lies inside Folder once both are resolved (links followed where they exist).
bool inside(const std::filesystem::path &Folder, const std::filesystem::path &Path)
{
    // weakly_canonical resolves the part that exists and normalises the rest, so a picture that is
    // not there yet can still be judged. A path that cannot be resolved counts as outside.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(Folder, error);
    if (error)
        return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(Path, error);
    if (error)
        return false;
    // The comparison goes by path component, not by character: for the folder /data/img, the file
    // /data/img2/a.jpg differs at "img2" and is refused. The second test keeps the folder itself
    // from counting as a file inside it.
    const auto [end, ignored] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return end == root.end() && file != root;
}

} // namespace

void TLevelImage::SetClock(std::function<TDateTime()> Clock)
{
    clock() = std::move(Clock);
}

QString TLevelImage::GetImageLink() const
{
    EnsureInit();
    return m_imageLink;
}

void TLevelImage::SetImageLink(const QString &Value)
{
    Init();
    if (assignChanged(m_imageLink, Value))
        Update();
}

TBaseObject *TLevelImage::GetSampleLevel() const
{
    EnsureInit();
    return m_sampleLevel;
}

void TLevelImage::SetSampleLevel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_sampleLevel, Value);
}

QString TLevelImage::GetPhoto() const
{
    const QString link = GetImageLink();
    if (!plainFileName(link))
        return {};
    // Without an owning level or a customer the folder stays empty, and the result is the bare
    // link, relative to the current directory.
    QString folder;
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    if (TCustomer *customer = level ? level->GetCustomerLevel() : nullptr)
        folder = customer->ImageFolderLinkLong(TheCurrentDatabasePath, QStringLiteral("[xxx]"));
    const std::filesystem::path base(folder.toStdU16String());
    const std::filesystem::path photo = base / link.toStdU16String();
    // For an empty base both sides get "." in front, so that both are resolved against the current
    // directory.
    if (!inside(base.empty() ? std::filesystem::path(".") : base, base.empty() ? std::filesystem::path(".") / photo : photo))
        return {};
    return QString::fromStdU16String(photo.u16string());
}

bool TLevelImage::GetValidLink() const
{
    const QString photo = GetPhoto();
    std::error_code error;
    // The overload with an error code reports a missing or unreadable file as false instead of
    // throwing. A directory of that name is false too.
    return !photo.isEmpty() && std::filesystem::is_regular_file(std::filesystem::path(photo.toStdU16String()), error);
}

TDateTime TLevelImage::GetDateTimeTemp() const
{
    return GetSampleLevel() ? ExtractDateTimeFromImageName() : 0;
}

TDateTime TLevelImage::ExtractDateTimeFromImageName() const
{
    QString stamp = GetImageLink();
    // Without a "_" lastIndexOf gives -1, so mid(0) keeps the whole name.
    // "IMG_7_1700000000000.jpg" becomes "1700000000000.jpg" here and loses ".jpg" below.
    stamp = stamp.mid(stamp.lastIndexOf(QLatin1Char('_')) + 1);
    // The extension goes from the last dot on, whatever its length.
    if (const int dot = stamp.lastIndexOf(QLatin1Char('.')); dot >= 0)
        stamp.truncate(dot);
    bool ok = false;
    const qint64 milliseconds = stamp.toLongLong(&ok);
    // An empty link or a number too large for 64 bits also ends here, and then two calls may give
    // different times.
    if (!ok)
        return clock() ? clock()() : Now();
    constexpr double UnixEpoch = 25569; // 1 January 1970
    // TDateTime counts days, and a day has 86400000 milliseconds: 1700000000000 gives 25569 +
    // 19675.926 = 45244.926.
    return UnixEpoch + double(milliseconds) / 86400000.0;
}

void TLevelImage::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TLevelImage *>(Source))
        SetSampleLevel(source->GetSampleLevel());
    TBaseObject::AssignTo(Source);
}

void TLevelImage::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The room is being removed by someone else, so the reference is just forgotten, not released.
    if (Partner == m_sampleLevel && Operation == TOperation::opRemove)
        m_sampleLevel = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TLevelImage::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_sampleLevel)
        m_sampleLevel = nullptr;
}

void TLevelImage::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_sampleLevel);
}

// --- TLevelImageList ---------------------------------------------------------------------------------

bool TLevelImageList::LocateByImageLink(const QString &Link)
{
    // The comparison is exact and case-sensitive: "A.jpg" does not find "a.jpg".
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i)->GetImageLink() == Link)
            return true;
    return false;
}

void TLevelImageList::AddLevelImagesFromDBTable()
{
    BeginInit();
    const auto endList = OnScopeExit([this] { EndInit(); });
    TBaseObject *level = OwnerRef();
    TDataBaseTable &table = TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelImages);
    if (level && table.RowCount() > 0) {
        const QString owner = QStringLiteral("OwnerIDX");
        const int cIDX = table.FieldIndexByName(QStringLiteral("IDX"));
        const TRowBinding &properties = table.Binding(TLevelImage::StaticClassInfo());
        // The column may be absent; a negative index then leaves the image without a sampled room.
        const int cSample = table.FieldIndexByName(QStringLiteral("SampleLevelIDX"));
        TProxyListBase *mappers = ProcessProxyList();
        TProxyBase *samples = mappers ? mappers->GetProxyByName(QStringLiteral("TSampleLevel")) : nullptr;
        for (int r = table.FindFirstRow(level->GetOID(), {}, {}, owner); r >= 0;
             r = table.FindNextRow(r, level->GetOID(), {}, {}, owner)) {
            auto *image = static_cast<TLevelImage *>(
                TBaseObject::CreateInstance(TLevelImage::StaticClassInfo(), nullptr, table.GetFieldAsInteger(r, cIDX)));
            image->BeginInit();
            {
                // The guard sits in an inner block, so the image has left its init bracket before
                // it is added to the list, even if loading throws.
                const auto endInit = OnScopeExit([image] { image->EndInit(); });
                image->SetOwnerList(this);
                image->SetOwner(level);
                // Inside the init bracket the setters store without writing.
                properties.Load(table, r, *image);
                const std::int32_t sample = cSample >= 0 ? table.GetFieldAsInteger(r, cSample) : 0;
                if (sample > 0 && samples)
                    image->SetSampleLevel(static_cast<TBaseObject *>(samples->CreateInstance(sample)));
                image->SetLoaded(true);
            }
            Add(image, false);
        }
    }
    // The list also counts as loaded when there is no level or no row: empty is then its valid
    // content.
    SetLoaded(true);
}

} // namespace kv
