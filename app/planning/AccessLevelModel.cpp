#include "app/planning/AccessLevelModel.h"

#include "persistence/settings/AccessLevelsSettings.h"

namespace kv {

TAccessLevelModel::TAccessLevelModel(TAccessLevels &Levels, int ActiveLevel) : m_levels(Levels), m_active(ActiveLevel)
{
    Load();
}

void TAccessLevelModel::Load()
{
    for (int a = 0; a < AreaCount; ++a) {
        m_readWrite[size_t(a)] = m_levels.GetArea(a)->GetReadWrite();
        m_noAccess[size_t(a)] = m_levels.GetArea(a)->GetNoAccess();
        for (int g = 1; g <= 3; ++g)
            m_guests[size_t(g - 1)][size_t(a)] = m_levels.GetGuest(g)->GetArea(a);
    }
    for (int l = 1; l <= 9; ++l)
        m_names[size_t(l - 1)] = m_levels.GetAccessLevelName(l);
}

TAccessType TAccessLevelModel::OwnAccess(int Area) const
{
    return m_active == 0 ? TAccessType::atNo : m_levels.GetArea(Area)->GetAccessType(m_active);
}

int TAccessLevelModel::SnapRow(int Height)
{
    for (int r = 1; r <= 10; ++r) {
        const int top = (r - 1) * RowHeight;
        if (Height > top + SnapMargin && Height < top + RowHeight)
            return r;
    }
    return 0;
}

std::optional<int> TAccessLevelModel::MoveFullAccess(int Area, int ProposedHeight)
{
    int &readWrite = m_readWrite.at(size_t(Area));
    if (m_active < readWrite)
        return std::nullopt;
    const int r = SnapRow(ProposedHeight);
    const int value = 10 - r;
    // The green shape never reaches into the red one: a level has one right.
    if (r < 1 || r > 9 || value > m_active || value <= m_noAccess.at(size_t(Area)))
        return std::nullopt;
    readWrite = value;
    return value;
}

std::optional<int> TAccessLevelModel::MoveNoAccess(int Area, int ProposedHeight)
{
    int &noAccess = m_noAccess.at(size_t(Area));
    if (m_active <= noAccess)
        return std::nullopt;
    const int r = SnapRow(ProposedHeight);
    const int value = r - 1;
    if (r < 1 || r > 9 || value + 1 > m_active || value >= m_readWrite.at(size_t(Area)))
        return std::nullopt;
    noAccess = value;
    return value;
}

TAccessType TAccessLevelModel::StepGuest(int Guest, int Area)
{
    TAccessType &value = m_guests.at(size_t(Guest - 1)).at(size_t(Area));
    const TAccessType own = OwnAccess(Area);
    if (int(own) < int(value))
        return value;
    value = value == TAccessType::atNo ? own : TAccessType(int(value) - 1);
    return value;
}

bool TAccessLevelModel::CanSave() const
{
    return m_active != 0 && m_levels.GetSystemSettings()->GetAccessType(m_active) == TAccessType::atReadWrite;
}

bool TAccessLevelModel::Save()
{
    if (!CanSave())
        return false;
    for (int a = 0; a < AreaCount; ++a) {
        m_levels.GetArea(a)->SetReadWrite(std::int8_t(m_readWrite[size_t(a)]));
        m_levels.GetArea(a)->SetNoAccess(std::int8_t(m_noAccess[size_t(a)]));
        for (int g = 1; g <= 3; ++g)
            m_levels.GetGuest(g)->SetArea(a, m_guests[size_t(g - 1)][size_t(a)]);
    }
    m_levels.Save();
    return true;
}

bool TAccessLevelModel::SaveNames(const std::array<QString, 9> &Names)
{
    if (!CanSave())
        return false;
    for (int l = 1; l <= 9; ++l)
        if (CanEditName(l))
            m_levels.SetAccessLevelName(l, Names[size_t(l - 1)].left(15));
    m_levels.Save();
    for (int l = 1; l <= 9; ++l)
        m_names[size_t(l - 1)] = m_levels.GetAccessLevelName(l);
    return true;
}

} // namespace kv
