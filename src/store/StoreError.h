#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

// A failure of the item store. It keeps the database engine's own text and adds what the
// user needs to act on it: what the program tried, on which file, and what follows from it
// ("Tidewell could not remove the reminder from /home/ann/calendar.dat: attempt to write a
// readonly database. It stays in the file.").
class StoreError : public std::runtime_error {
public:
    // The engine's text alone; the store adds the rest before the error leaves it.
    explicit StoreError(const QString& engineText) : StoreError({}, {}, engineText, {}) {}
    // `action` is what could not be done, worded to go before the file ("remove the reminder
    // from"); an empty `path` names the item store instead of a file.
    StoreError(const QString& action, const QString& path, const QString& engineText,
               const QString& consequence)
        : std::runtime_error(engineText.toStdString()),
          m_action(action),
          m_path(path),
          m_engineText(engineText),
          m_consequence(consequence),
          m_message(Compose())
    {
    }

    const QString& EngineText() const { return m_engineText; }
    const QString& Path() const { return m_path; }
    const QString& Consequence() const { return m_consequence; }
    // The whole text for the user.
    const QString& Message() const { return m_message; }

    // The same failure, told with what it means for the caller.
    StoreError WithConsequence(const QString& consequence) const
    {
        return StoreError(m_action, m_path, m_engineText, consequence);
    }

private:
    QString Compose() const
    {
        if (m_action.isEmpty())
            return m_engineText;
        QString engine = m_engineText.trimmed();
        while (engine.endsWith(QLatin1Char('.')))
            engine.chop(1);
        const QString where = m_path.isEmpty() ? QStringLiteral("the item store") : m_path;
        QString text = QStringLiteral("%1 could not %2 %3: %4.")
                           .arg(QCoreApplication::applicationName(), m_action, where, engine);
        if (!m_consequence.isEmpty())
            text += QLatin1Char(' ') + m_consequence;
        return text;
    }

    QString m_action;
    QString m_path;
    QString m_engineText;
    QString m_consequence;
    QString m_message;
};
