/*
 * Fills an about box from two addresses set at build time and makes its picture and two labels act
 * as links. The constructor builds the form, gives each link its target and then attaches it to
 * its label; the position waits for OnInitDialog, which DialogBase runs just before the first
 * show.
 */
#include "CAboutDlg.h"

#include "WindowPlacement.h"
#include "ui_about.h"

#include "Resources.h"

namespace {
enum { IDC_WEB = 1038, IDC_MAIL = 1039, IDC_ICON = 1042 };
} // namespace

QString CAboutDlg::WebAddress()
{
    return QStringLiteral(TIDEWELL_WEB_ADDRESS);
}

QString CAboutDlg::SupportMail()
{
    return QStringLiteral(TIDEWELL_SUPPORT_MAIL);
}

QRect CAboutDlg::Placement(QSize screen)
{
    // A screen of 1920 by 1080 gives left 830 and top 463; the size counts the frame.
    return {screen.width() / 2 - 130, screen.height() / 2 - 77, 240, 150};
}

CAboutDlg::CAboutDlg(Shell& shell, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_linkIcon(shell),
      m_linkWeb(shell),
      m_linkMail(shell),
      m_ui(std::make_unique<Ui::CAboutDlg>())
{
    m_ui->setupUi(this);
    m_ui->IDC_ICON->setPixmap(ResourceIcon(IDI_TRAY).pixmap(32, 32));
    m_ui->IDC_WEB->setText(WebAddress());
    m_ui->IDC_MAIL->setText(SupportMail());
    connect(m_ui->IDOK, &QPushButton::clicked, this, &QDialog::accept);

    m_linkIcon.m_target = WebAddress();
    m_linkWeb.m_target = WebAddress();
    m_linkMail.m_target = QStringLiteral("mailto:") + SupportMail();
    m_linkIcon.SubclassDlgItem(IDC_ICON, m_ui->IDC_ICON);
    m_linkWeb.SubclassDlgItem(IDC_WEB, m_ui->IDC_WEB);
    m_linkMail.SubclassDlgItem(IDC_MAIL, m_ui->IDC_MAIL);
}

void CAboutDlg::OnInitDialog()
{
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
}

// Defined here because the unique_ptr can delete the form only where its full type is known.
CAboutDlg::~CAboutDlg() = default;
