#include "ThreadCheckWaker.h"

#include <QMetaObject>

#include <cerrno>
#include <system_error>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

ThreadCheckWaker::ThreadCheckWaker()
{
    m_fallback.setSingleShot(true);
    connect(&m_fallback, &QTimer::timeout, this, &ThreadCheckWaker::OnTimerPeriod);
}

ThreadCheckWaker::~ThreadCheckWaker()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    if (m_thread.joinable()) {
        Wake();
        m_thread.join();
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void ThreadCheckWaker::Connect(Idle idle, Check check)
{
    std::lock_guard lock(m_mutex);
    m_idle = std::move(idle);
    m_check = std::move(check);
}

void ThreadCheckWaker::Start(int periodMs)
{
    {
        std::lock_guard lock(m_mutex);
        m_periodMs = periodMs;
        m_active = true;
        ++m_generation;
    }
    if (m_thread.joinable() || StartThread())
        Wake();
    else
        m_fallback.start(periodMs);
}

void ThreadCheckWaker::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_active = false;
        ++m_generation;
    }
    m_fallback.stop();
    if (m_thread.joinable())
        Wake();
}

bool ThreadCheckWaker::IsActive() const
{
    std::lock_guard lock(m_mutex);
    return m_active;
}

bool ThreadCheckWaker::StartThread()
{
    // The thread is made at the first Start: a run that never checks (the command line's
    // import and export) has none.
    if (m_wakeFd < 0)
        m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return false;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    pthread_setname_np(m_thread.native_handle(), "tidewell-check");
    return true;
}

void ThreadCheckWaker::Wake() const
{
    const eventfd_t one = 1;
    // A counter already set wakes the thread all the same.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void ThreadCheckWaker::Run()
{
    for (;;) {
        int timeoutMs = -1;
        quint64 generation = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_quit)
                return;
            if (m_active)
                timeoutMs = m_periodMs;
            generation = m_generation;
        }
        pollfd wake{m_wakeFd, POLLIN, 0};
        const int ready = ::poll(&wake, 1, timeoutMs);
        if (ready != 0) {
            // Start, Stop or the end: take the news and wait anew.
            eventfd_t news = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &news, sizeof news);
            if (ready < 0 && errno != EINTR)
                ::usleep(100'000); // never spin on a broken descriptor
            continue;
        }
        std::unique_lock lock(m_mutex);
        if (m_quit)
            return;
        if (!m_active || generation != m_generation)
            continue;
        if (m_idle && m_idle())
            continue; // nothing to do: the next period begins
        m_active = false; // like a single-shot timer: the check starts the next period
        lock.unlock();
        QMetaObject::invokeMethod(this, [this, generation] { Deliver(generation); },
                                  Qt::QueuedConnection);
    }
}

void ThreadCheckWaker::Deliver(quint64 generation)
{
    Check check;
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return; // started again or stopped since the thread asked
        check = m_check;
    }
    if (check)
        check();
}

void ThreadCheckWaker::OnTimerPeriod()
{
    Idle idle;
    Check check;
    int periodMs = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_active)
            return;
        idle = m_idle;
        check = m_check;
        periodMs = m_periodMs;
    }
    if (idle && idle()) {
        m_fallback.start(periodMs);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_active = false;
        ++m_generation;
    }
    if (check)
        check();
}
