#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on modal dialogs as they come: `act` gets each new modal widget in turn and must
// close it (or leave it for a later step). After `timeoutMs` without a new dialog the driver
// fails the test and closes whatever modal is open, so that a test never hangs.
class ModalDriver {
public:
    using Act = std::function<void(QWidget&, int index)>;

    explicit ModalDriver(Act act, int timeoutMs = 10000)
        : m_act(std::move(act)), m_timeoutMs(timeoutMs)
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
        m_idle.start();
    }
    ~ModalDriver() { m_poll.stop(); }

    int Seen() const { return m_seen; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != m_last && modal->isVisible()) {
            m_last = modal;
            m_idle.restart();
            m_act(*modal, m_seen++);
            return;
        }
        if (!modal)
            m_last = nullptr;
        if (modal && m_idle.elapsed() > m_timeoutMs) {
            ADD_FAILURE() << "a modal dialog stayed open too long: " << modal->windowTitle().toStdString();
            modal->close();
            m_idle.restart();
        }
    }

    Act m_act;
    int m_timeoutMs;
    QTimer m_poll;
    QElapsedTimer m_idle;
    QPointer<QWidget> m_last;
    int m_seen = 0;
};
