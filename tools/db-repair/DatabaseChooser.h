#pragma once
// How the repair window asks for a database folder: the chosen folder, or nothing for Cancel.

#include <QString>

#include <optional>

class QWidget;

namespace kv::dbrepair {

class IDatabaseChooser {
public:
    virtual ~IDatabaseChooser() = default;
    // Asks for a user database (UserMode) or a customer database; Suggestions is the user folder
    // whose databases are offered, Start the folder to begin at (empty: none).
    virtual std::optional<QString> Choose(bool UserMode, const QString &Suggestions, const QString &Start) = 0;
};

// The system's folder dialog.
class TFolderDialogChooser : public IDatabaseChooser {
public:
    explicit TFolderDialogChooser(QWidget *Owner) : m_owner(Owner) {}
    std::optional<QString> Choose(bool UserMode, const QString &Suggestions, const QString &Start) override;

private:
    QWidget *m_owner;
};

} // namespace kv::dbrepair
