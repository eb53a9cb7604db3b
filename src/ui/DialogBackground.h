#pragma once

#include <QBrush>
#include <QPixmap>

class QWidget;

// The beige paper texture behind the Add, Check Items, Settings and reminder dialogs. Each
// dialog holds one for its opening: the picture and the brush go with the dialog.
class DialogBackground {
public:
    // Loads the texture and tiles it over the dialog's surface. Static texts, group boxes and
    // check boxes draw on that surface; buttons, edit fields and combo boxes keep the
    // system's colours. Texts on the texture are dark under any palette, since the texture is
    // light under any palette. Without the picture the dialog keeps the system's colours.
    void SetUp(QWidget& dialog);

    // Also paints the texture behind a text field (the reminder popup's), its text dark.
    void ApplyToTextField(QWidget& field) const;

    const QPixmap& Bitmap() const { return m_bmBackground; }
    const QBrush& Brush() const { return m_brBackground; }

private:
    QPixmap m_bmBackground;
    QBrush m_brBackground;
};
