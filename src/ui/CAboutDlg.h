#pragma once

#include "CStaticLink.h"
#include "DialogBase.h"

#include <memory>

class Shell;
namespace Ui {
class CAboutDlg;
}

// The program's icon, its version, and links to its web page and to its support mail.
class CAboutDlg : public DialogBase {
    Q_OBJECT

public:
    explicit CAboutDlg(Shell& shell, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    static QRect Placement(QSize screen);
    // Build settings (see CMakeLists.txt).
    static QString WebAddress();
    static QString SupportMail();

    CStaticLink m_linkIcon;
    CStaticLink m_linkWeb;
    CStaticLink m_linkMail;

protected:
    void OnInitDialog() override;

private:
    std::unique_ptr<Ui::CAboutDlg> m_ui;
};
