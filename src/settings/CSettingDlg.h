#pragma once

#include "platform/Platform.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QTime>

#include <memory>
#include <optional>

namespace Ui {
class CSettingDlg;
}

// The window whose face the settings change: OK hides it, and it shows itself again once
// rebuilt with the new settings.
class SettingsTarget {
public:
    virtual void HideUntilRebuilt() = 0;
    virtual void RequestRebuild() = 0;

protected:
    ~SettingsTarget() = default;
};

// The calendar's look (font, text colour, today's colour), "Always On Top", the automatic
// shut-down, starting with the desktop, and the way to the calendar account. OK writes every
// setting and has the calendar rebuild itself; Cancel writes nothing.
class CSettingDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr int kMaxFaceNameChars = 31; // what the font chooser takes

    explicit CSettingDlg(Platform platform, QWidget* parent = nullptr);
    ~CSettingDlg() override;

    static QRect Placement(QSize screen);

    void accept() override { OnOK(); }

    // Whether Calendar Account was left with OK (it keeps itself, whatever this dialog's end).
    bool AccountSaved() const { return m_accountSaved; }
    // The password it could not keep, as no keyring answers.
    const std::optional<QString>& UnkeptPassword() const { return m_unkeptPassword; }

    QString m_strFontName;
    int m_nTextSize = 0;
    int m_crTextColor = 0;
    int m_crTodayColor = 0;
    SettingsTarget* m_pCalendarWnd = nullptr;
    QTime m_timeOff;

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFontColor();
    void OnTodayColor();
    void OnShutDownCheck();
    void OnAccount();
    void OnOK();

    std::unique_ptr<Ui::CSettingDlg> m_ui;
    Platform m_platform;
    DialogBackground m_background;
    bool m_accountSaved = false;
    std::optional<QString> m_unkeptPassword;
};
