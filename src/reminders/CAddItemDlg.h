#pragma once

#include "store/CAddRst.h"

#include "platform/Platform.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QDate>

#include <memory>

namespace Ui {
class CAddItemDlg;
}

// Where the user enters reminders: each "Add" appends one item and clears the form for the
// next; only Cancel, Escape or the close box end the dialog.
class CAddItemDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxDetailsBytes = 254;
    static constexpr const char* kWaveFilter = QT_TR_NOOP("Wave Files(*.wav) (*.wav);;All Files(*.*) (*)");

    explicit CAddItemDlg(Platform platform, QWidget* parent = nullptr);
    ~CAddItemDlg() override;

    static QRect Placement(QSize screen);

    // "Add", and Enter in the title, details or path field.
    void OnOK();
    void accept() override { OnOK(); }

    QString m_strDetails;
    QString m_strHour;
    QString m_strMinute;
    QString m_strTitle;
    QString m_strWavePath;
    QDate m_dtDate;
    int m_nRepeat = 0; // the Repeat list's row: None, Every day, week, month, year

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnBrowse();
    void OnPlaySound();
    void SetPlaySound(bool ticked);
    void ClearForm();

    std::unique_ptr<Ui::CAddItemDlg> m_ui;
    Platform m_platform;
    CAddRst m_rsItems;
    DialogBackground m_background;
    QString m_strLastWavePath; // the file last chosen during this run of the dialog
};
