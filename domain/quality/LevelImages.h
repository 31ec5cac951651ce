#pragma once
// Photos of a level, usually taken by an inspector during an inspection and tied to the sampled
// room they were taken on. The picture file lies in the customer's image folder; the object keeps
// only its file name.
//
// Ownership: a level owns its image list (TLevel::GetLevelImageList); the list holds the images,
// which the image mapper's identity map owns. SampleLevel is a reference the image does not own.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

#include <functional>

namespace kv {

class TSampleLevel;

class TLevelImage : public TBaseObject {
    KV_CLASS(TLevelImage)
public:
    using TBaseObject::TBaseObject;

    std::int32_t GetIDX() const { return GetOID(); }
    // The picture's file name in the customer's image folder (as devices report it).
    QString GetImageLink() const;
    // A different text is stored and written.
    void SetImageLink(const QString &Value);
    // The sampled room the photo was taken on; nullptr when none. Not owned.
    TBaseObject *GetSampleLevel() const;
    void SetSampleLevel(TBaseObject *Value);
    // The full path of the picture: the customer's image folder (the database folder without a
    // setting) and the link. Empty for a link that is not a plain file name or leads out of the
    // folder.
    QString GetPhoto() const;
    // The picture file exists (false for a refused link).
    bool GetValidLink() const;
    // When the photo was taken, from its file name; 0 without a sampled room.
    TDateTime GetDateTimeTemp() const;
    // The digits after the link's last "_" up to its extension, as UTC milliseconds since 1970;
    // the clock's now when they are not a number.
    TDateTime ExtractDateTimeFromImageName() const;
    // What reads the current time when a name holds none (nullptr: the system clock).
    static void SetClock(std::function<TDateTime()> Clock);

    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TLevelImage() override = default;

private:
    QString m_imageLink;
    TRef m_sampleLevel;
};

class TLevelImageList : public TBaseList {
    KV_CLASS(TLevelImageList)
public:
    using TBaseList::TBaseList;
    TLevelImage *GetItems(int Index) { return static_cast<TLevelImage *>(GetItem(Index)); }
    // Whether an image has exactly Link as its ImageLink.
    bool LocateByImageLink(const QString &Link);
    // The owning level's rows of the preloaded "LevelImages" scratch table (ordered by owner),
    // each image made through its mapper, its sampled room through the room's mapper for a
    // "SampleLevelIDX" above 0; the list is marked loaded.
    void AddLevelImagesFromDBTable();

protected:
    ~TLevelImageList() override = default;
};

} // namespace kv
