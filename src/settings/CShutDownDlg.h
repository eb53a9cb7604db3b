#pragma once

#include "core/Countdown.h"

#include "ui/DialogBase.h"

#include <QTimer>

#include <memory>

class Power;
namespace Ui {
class CShutDownDlg;
}

// The last warning before the automatic shut-down: counts 15 seconds down in the middle of
// the screen, then asks for the power-off itself. OK: shut down now (the caller does it);
// Cancel: spare the computer.
class CShutDownDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;

    explicit CShutDownDlg(Power& power, QWidget* parent = nullptr);
    ~CShutDownDlg() override;

    static QRect Placement(QSize screen);

    QString m_strCount;

    // For tests: the tick interval.
    void SetTickInterval(int ms) { m_tickMs = ms; }
    bool Ticking() const { return m_timer.isActive(); }

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void OnTimer();

    std::unique_ptr<Ui::CShutDownDlg> m_ui;
    Power& m_power;
    Countdown m_countdown;
    QTimer m_timer;
    int m_tickMs = kTickMs;
};
