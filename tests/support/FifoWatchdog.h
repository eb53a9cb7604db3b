#pragma once

#include <QByteArray>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <unistd.h>

// Runs `work` (which reads the FIFO at `fifo`) on a thread and tells whether it came back by
// itself. If it blocks on the FIFO, the FIFO's write end is opened and closed until it goes
// on, so that a test of code that must not read FIFOs fails instead of hanging.
template <typename Work>
bool ReturnsWithoutBlockingOnFifo(const QByteArray& fifo, Work work)
{
    auto run = std::async(std::launch::async, std::move(work));
    if (run.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    return false;
}
