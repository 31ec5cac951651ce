#pragma once
// The mappers of the user-database tables DefaultFont, RoomText and DefaultRoomText: the named
// fonts of room texts, the room-text lines and their named sets. The columns are the objects'
// published properties; the hooks move the keys to other rows.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TSystemFontProxy : public TProxyUser {
    KV_CLASS(TSystemFontProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // The style is stored as its bits (2 bold, 4 italic, 8 underline, 16 strike-out). CustomerIDX
    // holds the owner's OID, -1 without owner.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TRoomTextProxy : public TProxyUser {
    KV_CLASS(TRoomTextProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // A positive SystemFontIDX becomes the text's font, loaded by the font mapper on use.
    void GetValues(TCustomPersistent *Obj) override;
    // SystemFontIDX stays unset while the font has no positive OID.
    void SetValues(TCustomPersistent *Obj) override;
};

class TDefaultRoomTextsProxy : public TProxyUser {
    KV_CLASS(TDefaultRoomTextsProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // A list without owner reads the whole table, any other only its owner's rows.
    void DoBeforInitList(TBaseList *List) override;
    // The properties by the generic moves, and the row's own key.
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
