#pragma once

#include "core/AlarmCheck.h"
#include "store/Item.h"

#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <memory>
#include <vector>

namespace Ui {
class CMissedDlg;
}

// Lists, once at start, the reminders whose minute passed while the program was not
// running; or, `whileAway`, those whose popups went away unseen while the person was away. "Dismiss" ends it with kDismiss; "Keep", Enter, Escape and the close box leave
// the items as they are.
class CMissedDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr int kDismiss = 2;
    static constexpr size_t kMaxListed = kMaxMissedListed;

    // `total`: how many were missed, when `items` are only the oldest of them.
    explicit CMissedDlg(std::vector<Item> items, size_t total = 0, bool whileAway = false,
                        QWidget* parent = nullptr);
    ~CMissedDlg() override;

    static QRect Placement(QSize screen);

    void accept() override { reject(); } // Enter keeps: nothing is deleted by a stray key

protected:
    void OnInitDialog() override;

private:
    std::unique_ptr<Ui::CMissedDlg> m_ui;
    std::vector<Item> m_items;
    DialogBackground m_background;
};
