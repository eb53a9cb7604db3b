#pragma once

#include <QString>

#include <stdexcept>

// A failure of the item store, carrying the database engine's message.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};
