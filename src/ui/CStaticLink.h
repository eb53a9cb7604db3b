#pragma once

#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QString>

class QCursor;
class QLabel;
class Shell;

// What a link opens: a web address, a "mailto:" address or a document.
class CLinkTarget : public QString {
public:
    CLinkTarget() = default;
    explicit CLinkTarget(const QString& text) : QString(text) {}
    CLinkTarget& operator=(const QString& text)
    {
        QString::operator=(text);
        return *this;
    }
    virtual ~CLinkTarget() = default;

    // Hands the target to the shell; false for an empty target (the shell is not asked)
    // or when the shell can't open it.
    virtual bool Launch(Shell& shell) const;
};

// Makes a label of a dialog act as a link: blue, red under the pointer, purple once opened,
// with a hand pointer; a click opens its target. Attached to a label that already exists.
class CStaticLink : public QObject {
    Q_OBJECT

public:
    static constexpr QRgb s_crNormal = qRgb(0, 0, 255);
    static constexpr QRgb s_crVisited = qRgb(128, 0, 128);
    static constexpr QRgb s_crHover = qRgb(255, 0, 0);

    explicit CStaticLink(Shell& shell, const QString& target = {});

    // Attaches to the dialog's control number `id`. An empty target is then taken, at the
    // first click, from the string resource numbered like the control, else its own text.
    void SubclassDlgItem(int id, QLabel* control);

    CLinkTarget m_target;
    QRgb Color() const { return m_crText; }
    bool Hover() const { return m_bHover; }

    // The hand pointer, made once and shared by every link.
    static const QCursor& HandCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetColor(QRgb color);
    void OnLButtonDown();

    Shell& m_shell;
    QPointer<QLabel> m_control;
    int m_id = 0;
    QRgb m_crText = s_crNormal;
    bool m_bHover = false;
};
