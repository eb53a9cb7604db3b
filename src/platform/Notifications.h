#pragma once

#include <QList>
#include <QString>

#include <functional>

// Desktop notifications with actions, as a notification server shows them.
class Notifications {
public:
    virtual ~Notifications() = default;

    struct Action {
        QString key;   // what `Ended` reports
        QString label; // what the person reads
    };
    enum class End {
        Action,    // the person chose the action `actionKey`
        Dismissed, // closed by the person
        Expired,   // went away by itself
        Failed,    // the server refused it or did not answer: it never showed
    };
    using Ended = std::function<void(End end, const QString& actionKey)>;

    // True when a notification server runs or can be started.
    virtual bool Available() const = 0;
    // Shows a notification and returns at once; `ended` is called once, later.
    virtual void Show(const QString& summary, const QString& body, const QList<Action>& actions, Ended ended) = 0;
    // Takes back every notification still shown; their `ended` is not called.
    virtual void CloseAll() = 0;
};
