#include "DialogBackground.h"

#include "Resources.h"

#include <QAbstractScrollArea>
#include <QWidget>

void DialogBackground::SetUp(QWidget& dialog)
{
    m_bmBackground = ResourceBitmap(IDB_BACKGROUND);
    if (m_bmBackground.isNull())
        return;
    m_brBackground = QBrush(m_bmBackground); // tiles from the surface's top-left corner
    QPalette palette = dialog.palette();
    palette.setBrush(QPalette::Window, m_brBackground);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

void DialogBackground::ApplyToTextField(QWidget& field) const
{
    if (m_bmBackground.isNull())
        return;
    QPalette palette = field.palette();
    palette.setBrush(QPalette::Base, m_brBackground);
    field.setPalette(palette);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&field))
        area->viewport()->setPalette(palette);
}
