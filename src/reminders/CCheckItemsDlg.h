#pragma once

#include "store/CAddRst.h"

#include "platform/Platform.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QDate>

#include <memory>

namespace Ui {
class CCheckItemsDlg;
}
struct TransferOutcome;

// Lists the items of one day: today when it opens, the picked day after each "OK".
class CCheckItemsDlg : public DialogBase {
    Q_OBJECT

public:
    explicit CCheckItemsDlg(Platform platform, QWidget* parent = nullptr);
    ~CCheckItemsDlg() override;

    static QRect Placement(QSize screen);

    // "OK", and Enter: list the picked day's items.
    void OnShowItems();
    void accept() override { OnShowItems(); }
    // "Import...": adds the reminders of a chosen iCalendar file. "Export...": writes every
    // item to one. Each tells what it did in a message box.
    void OnImport();
    void OnExport();

    QDate m_dtDate;

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void FillList(CAddRst& items);
    void TellOutcome(const TransferOutcome& outcome);

    std::unique_ptr<Ui::CCheckItemsDlg> m_ui;
    Platform m_platform;
    CAddRst m_rsItems;
    DialogBackground m_background;
};
