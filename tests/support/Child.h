#pragma once

#include <gtest/gtest.h>

#include <QWidget>

// A dialog's control by its object name; a test failure when it is not there.
template <typename T>
T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
