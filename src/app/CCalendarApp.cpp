#include "CCalendarApp.h"

#include "StartupPaths.h"

#include "calendar/CCalendarDlg.h"
#include "platform/DataSources.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

CCalendarApp::CCalendarApp(Platform platform, QString executablePath)
    : m_platform(platform), m_executableFolder(::ExecutableFolder(executablePath))
{
}

void CCalendarApp::RegisterDataSource()
{
    // Done at every start, so that "calendar" always leads to the file beside this executable.
    const QString database = DatabasePath(m_executableFolder);
    const QByteArray attributes =
        BuildAttributeList(QLatin1String(kDataSourceName), database, m_executableFolder);
    if (!m_platform.dataSources.ConfigDataSource(DataSources::ODBC_ADD_DSN,
                                                 QLatin1String(kDriverName), attributes))
        m_platform.messageBox.Show(nullptr, QStringLiteral("SQLConfigDataSource Failed"),
                                   QCoreApplication::applicationName(), MessageBox::Icon::None);
}

bool CCalendarApp::InitInstance()
{
    RegisterDataSource();
    CCalendarDlg calendar(m_platform, m_executableFolder);
    calendar.exec();
    return false;
}
