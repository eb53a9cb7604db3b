#include "DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool DesktopShell::Open(const QString& target, bool /*maximized*/)
{
    // The desktop's handlers take no window state: the viewer opens as it likes.
    if (target.isEmpty())
        return false;
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}
