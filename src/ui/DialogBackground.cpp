#include "DialogBackground.h"

#include "Resources.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QWidget>

namespace {
void SetInkOnTexture(QPalette& palette, QPalette::ColorRole role)
{
    palette.setColor(QPalette::Active, role, Qt::black);
    palette.setColor(QPalette::Inactive, role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
}
} // namespace

void DialogBackground::SetUp(QWidget& dialog)
{
    m_bmBackground = ResourceBitmap(IDB_BACKGROUND);
    if (m_bmBackground.isNull())
        return;
    m_brBackground = QBrush(m_bmBackground); // tiles from the surface's top-left corner
    QPalette palette = dialog.palette();
    palette.setBrush(QPalette::Window, m_brBackground);
    // The texture is light whatever the desktop's palette: texts drawn on it stay dark, or a
    // dark theme's white labels vanish into the paper.
    SetInkOnTexture(palette, QPalette::WindowText);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

void DialogBackground::ApplyToTextField(QWidget& field) const
{
    if (m_bmBackground.isNull())
        return;
    QPalette palette = field.palette();
    palette.setBrush(QPalette::Base, m_brBackground);
    SetInkOnTexture(palette, QPalette::Text);
    field.setPalette(palette);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&field))
        area->viewport()->setPalette(palette);
}
