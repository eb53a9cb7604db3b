#pragma once

#include <QString>

// Opens documents and links with the program the desktop has for them.
class Shell {
public:
    virtual ~Shell() = default;
    // A web address, a "mailto:" address or a file path; false when it can't be opened.
    // `maximized` asks for a maximised window where the desktop allows it.
    virtual bool Open(const QString& target, bool maximized = false) = 0;
};
