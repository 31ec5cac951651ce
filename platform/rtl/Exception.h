#pragma once
// Root of every exception the system raises: a message text and a class name, as the
// outermost handlers show both ("EDBError: ...").

#include <QString>
#include <QByteArray>
#include <exception>

namespace kv {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)) {}
    ~Exception() override = default;

    const QString &Message() const noexcept { return m_message; }
    void SetMessage(const QString &message);

    // Name of the most derived exception class, e.g. "EDBError".
    virtual QString ClassName() const { return QStringLiteral("Exception"); }

    const char *what() const noexcept override;

private:
    QString m_message;
    mutable QByteArray m_what;
};

// Declares an exception class deriving from Base with its class name, in one line.
#define KV_DECLARE_EXCEPTION(Name, Base)                                        \
    class Name : public Base {                                                  \
    public:                                                                     \
        using Base::Base;                                                       \
        QString ClassName() const override { return QStringLiteral(#Name); }    \
    };

} // namespace kv
