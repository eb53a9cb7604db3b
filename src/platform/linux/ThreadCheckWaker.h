#pragma once

#include "platform/CheckWaker.h"

#include <QObject>
#include <QTimer>

#include <mutex>
#include <thread>

// The periods are waited out on a thread of their own, which asks `idle` and wakes the owner's
// event loop only for a check. An idle program's event loop thus sleeps without a timer: the
// period costs a wake-up of this small thread and what `idle` looks at. The wait is a poll()
// with a timeout, as the clock-moving test tools expect. Without a thread (none could be
// made) a timer on the owner's thread does the same work.
class ThreadCheckWaker final : public QObject, public CheckWaker {
public:
    ThreadCheckWaker();
    ~ThreadCheckWaker() override;

    void Connect(Idle idle, Check check) override;
    void Start(int periodMs) override;
    void Stop() override;
    bool IsActive() const override;

private:
    bool StartThread();
    void Run();
    void Wake() const;
    // On the owner's thread: the check the thread asked for, unless Start or Stop came since.
    void Deliver(quint64 generation);
    // The timer's form of a period's end.
    void OnTimerPeriod();

    mutable std::mutex m_mutex; // guards everything below; held while `idle` runs
    Idle m_idle;
    Check m_check;
    int m_periodMs = 0;
    bool m_active = false;
    bool m_quit = false;
    quint64 m_generation = 0; // moves on at every Start and Stop
    int m_wakeFd = -1;        // an eventfd that ends the thread's current wait
    std::thread m_thread;
    QTimer m_fallback;        // only when no thread could be made
};
