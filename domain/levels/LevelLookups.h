#pragma once
// A walk that asks many levels whether they link one object (the customer's counts): while it
// walks, the object's user ID and the answers for the models the levels name cannot change, so
// TLevel::BaseObjectConnection reads them here once instead of at every level.

#include <QString>

#include <array>
#include <cstdint>

namespace kv {

class TBaseObject;

namespace detail {

class TConnectionWalk {
public:
    // The walk for Obj on this thread until destroyed (walks nest).
    explicit TConnectionWalk(TBaseObject *Obj);
    ~TConnectionWalk();
    TConnectionWalk(const TConnectionWalk &) = delete;
    TConnectionWalk &operator=(const TConnectionWalk &) = delete;

    // The walk of this thread for Obj; nullptr when none.
    static TConnectionWalk *For(const TBaseObject *Obj);

    TBaseObject *Object() const { return m_obj; }
    // Obj's user ID, read at the first call.
    const QString &UserID();
    // The answer kept for Model (its object and key); -2 when none.
    int Answer(const TBaseObject *Model, std::int32_t OID) const;
    void Keep(const TBaseObject *Model, std::int32_t OID, int Answer);

private:
    struct TAnswer {
        const TBaseObject *Model = nullptr;
        std::int32_t OID = 0;
        int Value = -2;
    };
    TBaseObject *m_obj;
    TConnectionWalk *m_outer;
    QString m_userID;
    bool m_userIDRead = false;
    // The models named last: a customer's levels name few.
    std::array<TAnswer, 4> m_answers{};
    std::size_t m_next = 0;
};

// For a count that keeps the levels' model fields apart (the customer's leaf index): true when
// only the two model fields of a level can link Obj (a basis model of no other linked class).
bool ModelOnlyObject(const TBaseObject &Obj);
// How a model field holding Model answers for the walk's object in TLevel::BaseObjectConnection's
// model check: 1 linked, 0 not (a model of the object's class decides), -1 not of the object's
// class, -2 not settled (only the level's full check can answer).
int SettledModelAnswer(const TBaseObject *Model, TConnectionWalk &Walk);

} // namespace detail
} // namespace kv
