#pragma once
// How the repair window asks for a database folder: the chosen folder, or nothing for Cancel.

#include <QString>

#include <optional>

namespace kv::dbrepair {

class IDatabaseChooser {
public:
    virtual ~IDatabaseChooser() = default;
    // Asks for a user database (UserMode) or a customer database; Suggestions is the user folder
    // whose databases are offered, Start the folder to begin at (empty: none).
    virtual std::optional<QString> Choose(bool UserMode, const QString &Suggestions, const QString &Start) = 0;
};

} // namespace kv::dbrepair
